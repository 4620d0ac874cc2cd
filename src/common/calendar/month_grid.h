#pragma once

#include "runtime/ui/datawindow.h"

#include <functional>
#include <utility>
#include <vector>

namespace riri {

/// The month that a DataWindow control shows in `d_cm_calendar`: its title and day numbers, the marks of
/// its day cells, and what lies under the pointer. The drop-down calendar and the date dialog draw with it.
class month_grid {
public:
    enum class Mark {
        /// As the month's own cells look.
        Normal,
        /// The chosen day.
        Selected,
        /// The day under the pointer.
        Pointer,
    };
    using Marks = std::vector<std::pair<QString, Mark>>;

    static constexpr int cell_count = 42;

    explicit month_grid(DataWindow& grid) : grid_(grid) {}

    /// "cell" and the number.
    static QString cell_name(int cell);
    /// The cell that holds the first of the month: its weekday, from Monday 1 to Sunday 7.
    static int first_cell(int year, int month);
    /// 1 for "Jan" and so on, as written; 0 for any other text.
    static int month_number(const QString& abbreviation);
    /// "January" for 1 and so on; "" for any other number.
    static QString month_name(int month);

    void show_title(int year, int month);
    /// Day 1 goes into cell `first`, and the cells before and after the month are emptied.
    void enter_day_numbers(int first, int days);
    /// All in one change of the grid; a later mark of the same cell wins.
    void mark(const Marks& cells);

    /// The name of the object under the pointer; "" over none.
    QString object_at_pointer() const;
    /// The day that an object shows; 0 if it is no cell or an empty one.
    int day_in(const QString& object) const;

    /// Draws with the hourglass up and the grid painted once, when the drawing is done.
    void draw(const std::function<void()>& drawing);
    /// Has the arrow look pressed in the repaint of another month, and raised again after it.
    void step(const QString& arrow, const std::function<void()>& drawing);

private:
    DataWindow& grid_;
};

} // namespace riri
