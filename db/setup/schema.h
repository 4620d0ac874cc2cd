#pragma once

#include "runtime/db/sql_types.h"

namespace riri {

/// The statements that create every table, index and view, put together from the files in schema/.
QString schema_script(Dbms dbms);
/// Those of one file, such as "income".
QString schema_script(Dbms dbms, const QString& area);

} // namespace riri
