#include "bare_driver.h"

namespace riri {

std::unique_ptr<BareDriver> BareDriver::connect(const ConnectionSettings& settings) {
    return settings.dbms == "SQLite" ? connect_sqlite(settings) : connect_postgres(settings);
}

std::string BareDriver::insert_statement(const std::string& table, int columns) {
    std::string sql = "INSERT INTO " + table + " VALUES ($1";
    for (int column = 2; column <= columns; ++column)
        sql += ", $" + std::to_string(column);
    return sql + ')';
}

} // namespace riri
