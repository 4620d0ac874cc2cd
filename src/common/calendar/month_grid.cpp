/*
 * Draws a month into row 1 of a DataWindow and tells which day lies under the pointer. The cell
 * that first_cell works out is what enter_day_numbers needs to put each date under its weekday.
 * Day numbers are written as the grid's data, while the title, marks and arrows change its
 * definition; draw and step wrap a caller's drawing in the repainting it needs.
 */
#include "common/calendar/month_grid.h"

#include "runtime/datawindow/definition.h"
#include "runtime/ui/application.h"

#include <QDate>
#include <QLocale>

namespace riri {
namespace {

constexpr int months_in_year = 12;

} // namespace

QString month_grid::cell_name(int cell) {
    return QString("cell%1").arg(cell);
}

int month_grid::first_cell(int year, int month) {
    return QDate(year, month, 1).dayOfWeek();
}

int month_grid::month_number(const QString& abbreviation) {
    // The C locale keeps the names English whatever the user's language is.
    for (int month = 1; month <= months_in_year; ++month)
        if (QLocale::c().monthName(month, QLocale::ShortFormat) == abbreviation)
            return month;
    return 0;
}

QString month_grid::month_name(int month) {
    return QLocale::c().monthName(month);
}

void month_grid::show_title(int year, int month) {
    grid_.modify(
        [&](Definition& grid) { grid.object(u"st_month")->text = QString("%1年%2月").arg(year).arg(month); });
}

void month_grid::enter_day_numbers(int first, int days) {
    // For a month that begins on a Wednesday, `first` is 3: the count starts at -1 in cell 1 and
    // reaches 1 in cell 3. The longest case, 31 days from cell 7, ends in cell 37 and so fits.
    for (int cell = 1, day = 2 - first; cell <= cell_count; ++cell, ++day)
        grid_.SetItem(1, cell, day >= 1 && day <= days ? QString::number(day) : "");
}

void month_grid::mark(const Marks& cells) {
    grid_.modify([&](Definition& grid) {
        for (const auto& [name, mark] : cells) {
            dw::Object* cell = grid.object(name);
            if (!cell)
                continue;
            cell->opaque = true;
            cell->background = mark == Mark::Normal ? grid.color : dw::color::window;
            cell->border = mark == Mark::Pointer ? dw::Border::Underline : dw::Border::None;
        }
    });
}

QString month_grid::object_at_pointer() const {
    // The answer is the object's name, a tab and the row number; only the name is kept.
    return grid_.GetObjectAtPointer().section('\t', 0, 0);
}

int month_grid::day_in(const QString& object) const {
    return object.startsWith("cell") ? grid_.GetItem(1, object).text().toInt() : 0;
}

void month_grid::draw(const std::function<void()>& drawing) {
    show_hourglass();
    grid_.SetRedraw(false);
    drawing();
    grid_.SetRedraw(true);
}

void month_grid::step(const QString& arrow, const std::function<void()>& drawing) {
    const auto press = [&](dw::Border border) {
        grid_.modify([&](Definition& grid) { grid.object(arrow)->border = border; });
    };
    press(dw::Border::Lowered);
    drawing();
    // Or the pressed look would never reach the screen.
    grid_.paint_now();
    press(dw::Border::Raised);
}

} // namespace riri
