/*
 * A date field that unfolds into a month grid and folds back to one line. The field's text,
 * chosen_ and shown_ carry the state: max_me reads the field into chosen_ and draws that month,
 * the arrows move chosen_ alone, and pick writes it back to the field. shown_ keeps the last
 * accepted text, so that a cleared or invalid entry can be put back. Typing and picking post
 * ue_modified, while set_date does not. Folding and unfolding both go through set_unfolded, which
 * keeps visible_dw, the button picture, the parts and the size in step.
 */
#include "common/calendar/u_cm_calendar.h"

#include "runtime/value/format.h"

namespace riri {
namespace {

constexpr Size designed_size{421, 88};
constexpr Size folded_size{420, 88};
constexpr Size unfolded_size{640, 720};
// Colours hold blue in the highest byte and red in the lowest, so 0x800000 is a dark blue and
// 0x00ffff is red plus green.
constexpr dw::Color navy = 0x800000;
constexpr dw::Color yellow = 0x00ffff;
constexpr dw::Color cream = 0xf0fbff;
constexpr int normal_weight = 400;

} // namespace

u_cm_calendar::u_cm_calendar() {
    st_1.SetBorder(Border::Lowered);
    st_1.SetBackColor(cream);
    st_3.SetBorder(Border::Lowered);
    st_3.SetBackColor(navy);
    sle_date.SetBorder(Border::None);
    sle_date.SetTextColor(dw::color::window_text);
    sle_date.SetBackColor(cream);
    sle_date.SetTabOrder(20);
    dw_cal.SetTabOrder(10);
    dw_cal.SetScrollBars(false);
    st_2.SetTextColor(dw::color::window_text);
    st_2.SetBackColor(dw::color::button_face);
    st_today.SetTextColor(yellow);
    st_today.SetBackColor(navy);
    pb_dropdown.SetTabOrder(0);
    // This hides the month parts and also resizes to folded_size, so the designed size has to be
    // set after it; later folds give a width of 420.
    min_me();
    Resize(designed_size.width, designed_size.height);

    sle_date.on_modified.extend(this, &u_cm_calendar::sle_date_modified);
    sle_date.on_getfocus.extend(this, &u_cm_calendar::sle_date_getfocus);
    sle_date.on_losefocus.extend([this] { min_me(); });
    pb_dropdown.on_clicked.extend([this] { visible_dw ? min_me() : max_me(); });
    dw_cal.on_losefocus.extend([this] { min_me(); });
    dw_cal.on_mousemove.extend(this, &u_cm_calendar::follow_pointer);
    dw_cal.on_lbuttonup.extend(this, &u_cm_calendar::button_released);
}

void u_cm_calendar::constructor() {
    const QDate today = QDate::currentDate();
    set_date(today);
    st_today.SetText(format_value(today, u"yyyy年mm月dd日"));
}

DateTime u_cm_calendar::get_date() const {
    return {sle_date.GetData().date()};
}

void u_cm_calendar::set_date(const Value& date) {
    shown_ = format_value(date, u"yyyy-mm-dd");
    sle_date.SetText(shown_);
}

/// Nothing makes the cell bold again, whatever days it shows later.
void u_cm_calendar::sle_date_getfocus() {
    if (visible_dw)
        min_me();
    // chosen_ stays invalid until a month has been drawn for the first time, and then there is no
    // cell to change.
    if (!chosen_.isValid())
        return;
    // With the first of the month in cell 4, day 10 is in cell 4 + 10 - 1 = 13.
    const QString chosen_cell = month_grid::cell_name(first_cell() + chosen_.day() - 1);
    dw_cal.modify([&](Definition& grid) { grid.object(chosen_cell)->font.weight = normal_weight; });
}

/// An empty field would read as 1900-01-01, and a sheet would list or sum the records since then.
void u_cm_calendar::sle_date_modified() {
    if (sle_date.GetData().is_null()) {
        sle_date.SetText(shown_);
        return;
    }
    shown_ = sle_date.Text();
    on_ue_modified.post();
}

void u_cm_calendar::max_me() {
    // The month is drawn while still hidden. An empty field reads as 1900-01-01 and so opens
    // January 1900.
    draw_month(get_date().date);
    set_unfolded(true);
    BringToTop();
    // The grid needs the focus, because losing it is what folds the month when the clerk goes
    // elsewhere.
    dw_cal.SetFocus();
}

void u_cm_calendar::min_me() {
    set_unfolded(false);
}

int u_cm_calendar::get_month_number(const QString& abbreviation) {
    return month_grid::month_number(abbreviation);
}

QString u_cm_calendar::get_month_string(int month) {
    return month_grid::month_name(month);
}

void u_cm_calendar::set_unfolded(bool unfolded) {
    visible_dw = unfolded;
    pb_dropdown.SetPictureName(unfolded ? "res\\upme.bmp" : "res\\downme.bmp");
    for (Control* part : std::initializer_list<Control*>{&dw_cal, &st_2, &st_3, &st_today})
        part->SetVisible(unfolded);
    const Size size = unfolded ? unfolded_size : folded_size;
    Resize(size.width, size.height);
}

void u_cm_calendar::draw_month(QDate chosen) {
    // first_cell() works from chosen_, so this comes before the cells are filled. The hovered day
    // belonged to the month shown before and is dropped.
    chosen_ = chosen;
    hovered_day_ = 0;
    month_.show_title(chosen.year(), chosen.month());
    month_.enter_day_numbers(first_cell(), chosen.daysInMonth());
    mark_cells();
}

int u_cm_calendar::first_cell() const {
    return month_grid::first_cell(chosen_.year(), chosen_.month());
}

void u_cm_calendar::mark_cells() {
    month_grid::Marks marks;
    for (int cell = 1; cell <= month_grid::cell_count; ++cell) {
        const int day = cell - first_cell() + 1;
        // Without the test for > 0, an unset hover would match the cell just before the first:
        // with the first in cell 4, cell 3 gives day 0. A hovered day takes precedence over the
        // chosen one.
        const bool hovered = hovered_day_ > 0 && day == hovered_day_;
        using enum month_grid::Mark;
        marks.emplace_back(month_grid::cell_name(cell), hovered                ? Pointer
                                                        : day == chosen_.day() ? Selected
                                                                               : Normal);
    }
    month_.mark(marks);
}

void u_cm_calendar::step_month(const QString& arrow, int months) {
    // addMonths shortens a day that the new month lacks: January 31 goes to the last of February,
    // and a step back then gives that day in January, not the 31st. The field keeps its text until
    // a day is picked.
    month_.step(arrow, [&] { month_.draw([&] { draw_month(chosen_.addMonths(months)); }); });
}

void u_cm_calendar::follow_pointer() {
    const int day = month_.day_in(month_.object_at_pointer());
    // The exchange stores the new day and yields the old one, so the cells are marked again only
    // when the pointer reaches another day. Off the days, the last hover stays.
    if (day > 0 && std::exchange(hovered_day_, day) != day)
        mark_cells();
}

void u_cm_calendar::button_released() {
    const QString object = month_.object_at_pointer();
    if (object.isEmpty())
        min_me();
    else if (object == "p_prior")
        step_month(object, -1);
    else if (object == "p_next")
        step_month(object, 1);
    else if (const int day = month_.day_in(object))
        pick(day);
}

void u_cm_calendar::pick(int day) {
    chosen_.setDate(chosen_.year(), chosen_.month(), day);
    sle_date.SetText(format_value(chosen_, is_dateformat.isEmpty() ? "yyyy-mm-dd" : is_dateformat));
    // Read back from the field, so that shown_ holds the text as the field displays it, whatever
    // format is_dateformat gave.
    shown_ = sle_date.Text();
    min_me();
    on_ue_modified.post();
}

} // namespace riri
