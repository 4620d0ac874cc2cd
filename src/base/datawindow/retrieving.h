#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

/// Tells the clerk of a failure, which a store without a screen does not.
[[nodiscard]] bool retrieve_or_report(DataStore& list, std::vector<Value> arguments);

} // namespace riri
