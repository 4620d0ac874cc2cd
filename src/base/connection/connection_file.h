#pragma once

#include "runtime/db/transaction.h"

// The connection file is the client's only local configuration. An administrator writes its settings.
namespace riri {

/// "dbconnect.INI", in the working folder.
extern QString gs_ini_file_name;

/// Connects to the database of the section "database", and adopts that database's scramble constant.
[[nodiscard]] bool connect_database(Transaction& transaction, const QString& file = gs_ini_file_name);

/// Connects to the workstation's own copy of the code tables, if the file names one.
[[nodiscard]] bool connect_local_codes(Transaction& transaction, const QString& file = gs_ini_file_name);
/// Whether the shared lookups should be read from that copy, provided it could be connected.
bool wants_local_codes(const QString& file = gs_ini_file_name);
/// The group's name, for the texts that speak of it; "集团" where the file gives none.
QString company_name(const QString& file = gs_ini_file_name);
/// The group's name as the file gives it, "" where it gives none.
QString configured_company_name(const QString& file = gs_ini_file_name);

} // namespace riri
