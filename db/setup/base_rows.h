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

/// Gives every module of the menu that the database has no row for its row, and grants it to the
/// administrators alone, so that a module added by a later version or lost from the table is closed to the
/// other users. Joins the open guard.
[[nodiscard]] bool add_missing_modules(Transaction& database);

} // namespace riri
