/*
 * Picks the driver by the name in `dbms`; anything but "SQLite" gets PostgreSQL.
 */
#include "bare_driver.h"

namespace riri {

std::unique_ptr<BareDriver> BareDriver::connect(const ConnectionSettings& settings) {
    return settings.dbms == "SQLite" ? connect_sqlite(settings) : connect_postgres(settings);
}

} // namespace riri
