/*
 * Reads the client's ini file to open database connections and to answer a few questions about the
 * installation. Each function builds its own IniFile from the path it is given, by default
 * gs_ini_file_name. Only connect_database leaves something behind besides the connection: the
 * scramble constant that later password encoding and decoding use.
 */
#include "base/connection/connection_file.h"

#include "base/connection/scramble.h"
#include "runtime/os/ini_file.h"

namespace riri {

QString gs_ini_file_name = "dbconnect.INI";

bool connect_database(Transaction& transaction, const QString& file) {
    const IniFile ini(file);
    const auto setting = [&ini](const char* key) { return ini.text("database", key); };
    // Set before connecting, so it is in force even if the connection fails. Without the key it
    // goes back to 159.
    set_scramble_constant(ini.number("database", "ScrambleConstant", default_scramble_constant));
    return transaction.connect({.dbms = setting("dbms"),
                                .database = setting("database"),
                                .login = setting("logid"),
                                .password = setting("LogPassWord"),
                                .server = setting("servername"),
                                .parameters = setting("dbparm")});
}

bool connect_local_codes(Transaction& transaction, const QString& file) {
    const IniFile ini(file);
    const auto setting = [&ini](const char* key) { return ini.text("LOCALDATA_KOLMS_CD", key, " "); };
    return transaction.connect({.dbms = setting("DBMS"), .parameters = setting("DbParm")});
}

bool wants_local_codes(const QString& file) {
    // The comparison is exact: "yes" or a missing key means no.
    return IniFile(file).text("Application", "CD_CODES_FROM_LOCAL") == "YES";
}

QString company_name(const QString& file) {
    const QString name = configured_company_name(file);
    return name.isEmpty() ? "集团" : name;
}

QString configured_company_name(const QString& file) {
    return IniFile(file).text("Application", "CompanyName");
}

} // namespace riri
