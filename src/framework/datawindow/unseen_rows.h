#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

/// The stored rows that a list of one unit lacks: another clerk has added them since it was read, or a query
/// has left them out. No row version guards against these, so a save that inserts has to look for them.
class UnseenRows : public DataStore {
public:
    /// Call it inside the save's transaction. It holds the unit, so that others who do the same wait and then
    /// find this save's rows. False after a database error.
    [[nodiscard]] bool read(const DataStore& list, const QString& unit_id);
    /// Whether there are any, for a list that must be stored once (a unit's day, a unit's month); nothing
    /// after a database error. Holds the unit as `read` does.
    [[nodiscard]] static std::optional<bool> exist(const DataStore& list, const QString& unit_id);
};

} // namespace riri
