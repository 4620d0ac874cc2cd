#pragma once

#include "framework/buttons/pb_cm_core.h"

#include <optional>

namespace riri {

/// Lines up a sheet's buttons, in a column at its right edge or in a row. They stand in groups, with a gap
/// between two groups and the last one at the far end. Hidden buttons take no room, so a sheet only says
/// which it has, and gives them no place:
///
///     Placed<pb_cm_export> pb_export{this, "pb_export"};
///
///     pb_query.Hide();
///     toolbar.insert_after(pb_print, pb_export);
class Toolbar {
public:
    using Group = std::vector<pb_cm_core*>;

    /// `room` tells the size for which the sheet's controls are designed.
    explicit Toolbar(std::function<Size()> room) : room_(std::move(room)) {}
    Toolbar(const Toolbar&) = delete;

    /// Replaces all the groups. A button that is left out is hidden.
    void set(std::vector<Group> groups);
    /// A further group, before the last one. Buttons that were in another group leave that.
    void add(const Group& group);
    void insert_after(const pb_cm_core& neighbour, pb_cm_core& button);
    /// Makes it a row that starts there and ends at the sheet's right edge.
    void run_across(int x, int y);

    /// Needed only after the sheet's size has changed.
    void arrange();

private:
    friend class pb_cm_core;
    void remove(pb_cm_core& button);

    std::function<Size()> room_;
    std::vector<Group> groups_;
    std::optional<Place> row_start_;
};

} // namespace riri
