#pragma once

#include "runtime/db/sql_types.h"

namespace riri {

/// The administrator's first password: from RIRI_ADMIN_PASSWORD, or else empty on SQLite and asked for on
/// PostgreSQL. Nothing, after saying why, when there is none that would let the administrator log in.
std::optional<QString> first_admin_password(Dbms dbms);

} // namespace riri
