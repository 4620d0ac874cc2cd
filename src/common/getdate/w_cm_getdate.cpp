/*
 * Lets a date be picked from a month of cells and hands the field's text back through `message`.
 * `open` puts the given text into the field and draws its month, releases of the mouse button then
 * step the month or pick a day, and `closequery` leaves the result. The year, month and day
 * members say what is on show, while two cell names remember where the marks are, so these must
 * change along with the marks. Drawing a month or selecting a day leaves the field alone; picking
 * a day writes to it.
 */
#include "common/getdate/w_cm_getdate.h"

#include "common/dates/date_functions.h"
#include "runtime/value/format.h"

namespace riri {
namespace {

// Blue stands in the high byte and red in the low one.
constexpr dw::Color navy = 0x800000;
constexpr dw::Color yellow = 0x00ffff;
constexpr int bold = 700;

} // namespace

w_cm_getdate::w_cm_getdate() : Window(WindowKind::Response) {
    SetTitle("取得日期");
    Resize(663, 832);
    sle_date.SetFont(10, bold, "MS Sans Serif");
    sle_date.SetSpin("1900-1-1~2900-12-31");
    cb_ok.SetDefault(true);
    cb_cancel.SetCancel(true);
    dw_cal.SetScrollBars(false);
    st_3.SetBorder(Border::Lowered);
    st_3.SetBackColor(navy);
    st_3.SetEnabled(false);
    st_today.SetTextColor(yellow);
    // Disabled, it would be greyed rather than yellow.
    st_today.SetBackColor(navy);

    // The flag must be set before `Close`, because `closequery` reads it to choose between the
    // field's text and "CANCEL".
    cb_ok.on_clicked.extend([this] {
        ib_ok = true;
        Close();
    });
    cb_cancel.on_clicked.extend([this] { Close(); });
    cb_today.on_clicked.extend(this, &w_cm_getdate::show_today);
    dw_cal.on_mousemove.extend(this, &w_cm_getdate::ue_mousemove);
    dw_cal.on_lbuttonup.extend(this, &w_cm_getdate::ue_leftbuttonup);
    // The release before it has picked the day already; an empty cell confirms too.
    dw_cal.on_doubleclicked.extend([this](Row, const QString& object) {
        // A double click on an arrow such as "p_next" must not confirm, so the object's name is
        // tested.
        if (object.startsWith("cell"))
            cb_ok.on_clicked();
    });
}

void w_cm_getdate::open() {
    // The field must be filled first, since the start date is read back from it below and not from
    // `message`.
    sle_date.SetText(message.text);
    st_today.SetText(format_value(QDate::currentDate(), u"yyyy年mm月dd日"));
    // A start that is no date shows today, and the field keeps what it was given.
    const Value start = sle_date.GetData();
    init_cal(start.is_null() ? QDate::currentDate() : start.date());
}

int w_cm_getdate::closequery() {
    message.put(ib_ok ? sle_date.Text() : QString("CANCEL"));
    return 0;
}

void w_cm_getdate::init_cal(QDate start) {
    month_.draw([&] {
        ii_nmonth = start.month();
        ii_nyear = start.year();
        ii_nday = start.day();
        month_.show_title(ii_nyear, ii_nmonth);
        // Year and month have to be set before this, and `is_old_column` after it: `cell_of` works
        // from the month on show, and `enter_day_numbers` empties the remembered cell.
        enter_day_numbers(month_grid::first_cell(ii_nyear, ii_nmonth), days_in_month(ii_nmonth, ii_nyear));
        is_old_column = cell_of(ii_nday);
        month_.mark({{is_old_column, month_grid::Mark::Selected}});
    });
}

void w_cm_getdate::draw_month(int year, int month) {
    month_.draw([&] {
        ii_nmonth = month;
        ii_nyear = year;
        // The cut day replaces the chosen one for good: from 31 January to February 2023 it
        // becomes 28, and going on to March it stays 28.
        ii_nday = std::min(ii_nday, days_in_month(ii_nmonth, ii_nyear));
        if (!is_old_column.isEmpty())
            month_.mark({{is_old_column, month_grid::Mark::Normal}});
        month_.show_title(ii_nyear, ii_nmonth);
        enter_day_numbers(month_grid::first_cell(ii_nyear, ii_nmonth), days_in_month(ii_nmonth, ii_nyear));
        is_old_column = cell_of(ii_nday);
        month_.mark({{is_old_column, month_grid::Mark::Selected}});
    });
}

void w_cm_getdate::enter_day_numbers(int first, int days) {
    month_.enter_day_numbers(first, days);
    if (!is_old_column.isEmpty())
        month_.mark({{is_old_column, month_grid::Mark::Normal}});
    // The remembered cell is forgotten with its mark, or the next `choose` would clear a cell that
    // may now show another day.
    is_old_column.clear();
}

int w_cm_getdate::get_month_number(const QString& abbreviation) {
    return month_grid::month_number(abbreviation);
}

QString w_cm_getdate::get_month_string(int month) {
    return month_grid::month_name(month);
}

Value w_cm_getdate::return_sel_date() const {
    return sle_date.GetData();
}

int w_cm_getdate::days_in_month(int month, int year) {
    // The two functions take year and month in opposite order, and as both are int the compiler
    // would not notice a mix-up.
    return gf_cm_days_in_month(year, month);
}

void w_cm_getdate::select_date(int day) {
    const QString cell = cell_of(day);
    // When the cell shows no day, `day_in` gives 0, and both the chosen day and the marks stay as
    // they are.
    if (const int shown = month_.day_in(cell)) {
        ii_nday = shown;
        choose(cell);
    }
}

QString w_cm_getdate::cell_of(int day) const {
    // If day 1 lies in cell 4, day 10 lies in cell 4 + 10 - 1 = 13.
    return month_grid::cell_name(month_grid::first_cell(ii_nyear, ii_nmonth) + day - 1);
}

/// The cell already chosen ends unmarked, while its day stays the chosen one.
void w_cm_getdate::choose(const QString& cell) {
    // The order of the marks matters when the cell is already the chosen one: it is then listed
    // twice, Selected before Normal.
    month_grid::Marks marks{{cell, month_grid::Mark::Selected}};
    if (!is_old_column.isEmpty())
        marks.emplace_back(is_old_column, month_grid::Mark::Normal);
    month_.mark(marks);
    is_old_column = cell;
}

/// The chosen cell keeps the pointer's mark once it has had it.
void w_cm_getdate::ue_mousemove() {
    const QString object = month_.object_at_pointer();
    // Moves within the same cell end here, so the grid is marked again only when the pointer
    // reaches another day.
    if (month_.day_in(object) == 0 || object == is_old_move_object)
        return;
    month_grid::Marks marks;
    // The cell left behind is cleared unless it is the chosen one, whose mark would otherwise be
    // lost.
    if (!is_old_move_object.isEmpty() && is_old_move_object != is_old_column)
        marks.emplace_back(is_old_move_object, month_grid::Mark::Normal);
    marks.emplace_back(object, month_grid::Mark::Pointer);
    is_old_move_object = object;
    month_.mark(marks);
}

void w_cm_getdate::ue_leftbuttonup() {
    const QString object = month_.object_at_pointer();
    if (object == "p_prior")
        step_month(object, -1);
    else if (object == "p_next")
        step_month(object, 1);
    else if (const int day = month_.day_in(object))
        pick(object, day);
}

void w_cm_getdate::step_month(const QString& arrow, int months) {
    // Counting from the first of the month lets QDate carry the year, so December 2024 plus 1 is
    // January 2025, and no short month can alter the date.
    const QDate shown = QDate(ii_nyear, ii_nmonth, 1).addMonths(months);
    month_.step(arrow, [&] { draw_month(shown.year(), shown.month()); });
}

void w_cm_getdate::pick(const QString& cell, int day) {
    ii_nday = day;
    choose(cell);
    sle_date.SetText(format_value(QDate(ii_nyear, ii_nmonth, ii_nday),
                                  is_dateformat.isEmpty() ? u"yyyy-mm-dd" : QStringView(is_dateformat)));
}

void w_cm_getdate::show_today() {
    const QDate today = QDate::currentDate();
    sle_date.SetText(format_value(today, u"yyyy-mm-dd"));
    // The month must be drawn first, because `select_date` looks for the day in the month on show.
    draw_month(today.year(), today.month());
    select_date(today.day());
}

RIRI_WINDOW(w_cm_getdate);

} // namespace riri
