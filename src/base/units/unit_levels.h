#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// Works out every unit's depth (`level_seq`, 1 at the top) and path code (`level_num`) from the parent
/// links. A path is the parent's and three more digits, which count the siblings in the order of their codes.
///
/// Changes all units or none, and joins an open guard. A loop, more than 999 siblings and more than ten
/// levels are failures, which `SQLErrText` explains like any other.
[[nodiscard]] bool CD_REFRESH_UNIT_LEVEL(Transaction& transaction = sqlca);

/// Holds every unit until the open guard ends, always in the same order. A save that changes units and then
/// numbers them does this first.
[[nodiscard]] bool hold_all_units(Transaction& transaction = sqlca);

} // namespace riri
