#pragma once

#include "setup/row_writer.h"

namespace riri {

inline const QString admin_user = "admin";

/// Writes what a database needs before anybody can log in, and what no screen can write.
/// Returns the id of the one unit, to which the administrator belongs.
QString write_base_rows(RowWriter& rows, const QString& admin_password);

struct NewUser {
    QString code;
    QString name;
    QString password;
    QString group;
    QString unit_id;
};
void write_user(RowWriter& rows, const NewUser& user);

} // namespace riri
