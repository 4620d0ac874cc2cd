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

/// Adds the base rows that a later version brought or that were lost from the database. Every module of the
/// menu that has no row gets one, granted to the administrators alone, so that it is closed to the other
/// users; the values of the fixed lists and the pickers that are missing are written as a new database gets
/// them. Joins the open guard.
[[nodiscard]] bool add_missing_base_rows(Transaction& database);

} // namespace riri
