#include "framework/buttons/toolbar.h"

namespace riri {
namespace {

constexpr int right_margin = 48;

/// The measures along the line in which the buttons stand.
struct Line {
    int start;
    int end;
    int spacing;
    int group_gap;
    int (Control::*extent)() const;

    int length_of(const Toolbar::Group& group) const {
        int length = 0;
        for (const pb_cm_core* button : group)
            length += (button->*extent)() + spacing;
        return length;
    }
};

} // namespace

void Toolbar::set(std::vector<Group> groups) {
    const std::vector<Group> former = std::exchange(groups_, std::move(groups));
    for (pb_cm_core* button : former | std::views::join)
        button->toolbar_ = nullptr;
    for (pb_cm_core* button : groups_ | std::views::join)
        button->toolbar_ = this;
    for (pb_cm_core* button : former | std::views::join)
        if (!button->toolbar_)
            button->Hide();
    arrange();
}

void Toolbar::add(const Group& group) {
    for (pb_cm_core* button : group) {
        remove(*button);
        button->toolbar_ = this;
    }
    groups_.insert(groups_.end() - (groups_.empty() ? 0 : 1), group);
    arrange();
}

void Toolbar::insert_after(const pb_cm_core& neighbour, pb_cm_core& button) {
    remove(button);
    for (Group& group : groups_) {
        if (const auto found = std::ranges::find(group, &neighbour); found != group.end()) {
            group.insert(found + 1, &button);
            button.toolbar_ = this;
            return arrange();
        }
    }
    add({&button});
}

void Toolbar::run_across(int x, int y) {
    row_start_ = Place{x, y};
    arrange();
}

void Toolbar::remove(pb_cm_core& button) {
    button.toolbar_ = nullptr;
    for (Group& group : groups_)
        std::erase(group, &button);
    arrange();
}

void Toolbar::arrange() {
    const Size room = room_();
    const Line line = row_start_ ? Line{row_start_->x, room.width - right_margin, 18, 46, &Control::Width}
                                 : Line{24, room.height - 24, 12, 48, &Control::Height};
    std::vector<Group> shown = groups_;
    int spare = line.end - line.start + line.spacing;
    int gaps = -1;
    for (Group& group : shown) {
        std::erase_if(group, [](const pb_cm_core* button) { return !button->Visible(); });
        spare -= line.length_of(group);
        gaps += !group.empty();
    }
    const int group_gap = std::clamp(spare / std::max(gaps, 1), 0, line.group_gap);

    // A row in the lower half lies under the controls that grow, and so keeps to the bottom edge.
    const Anchors row_anchor = row_start_ && row_start_->y > room.height / 2 ? anchor::bottom : anchor::fixed;
    int position = line.start;
    int tab_order = Control::late_tab_order;
    for (const Group& group : shown) {
        const bool is_at_end = shown.size() > 1 && &group == &shown.back();
        if (is_at_end)
            position = std::max(position, line.end + line.spacing - line.length_of(group));
        for (pb_cm_core* button : group) {
            const int width = button->Width();
            const int height = button->Height();
            const Place in_row{position, row_start_.value_or(Place()).y, width, height,
                               is_at_end ? anchor::right | row_anchor : row_anchor};
            const Place in_column{room.width - right_margin - width, position, width, height,
                                  is_at_end ? anchor::right | anchor::bottom : anchor::right};
            button->PictureButton::SetPlace(row_start_ ? in_row : in_column);
            button->SetTabOrder(tab_order++);
            position += (button->*line.extent)() + line.spacing;
        }
        position += group.empty() ? 0 : group_gap;
    }
}

} // namespace riri
