#pragma once

#include "common/calendar/month_grid.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace riri {

/// The dialog in which the clerk picks a date on a month. It is opened with a date as "yyyy-mm-dd" and
/// hands back the field's text after OK, or "CANCEL"; `gf_cm_getdate` opens it.
class w_cm_getdate : public Window {
public:
    w_cm_getdate();

    /// Shows the month of the date, its day chosen.
    void init_cal(QDate start);
    /// Shows that month and keeps the chosen day, cut to the month's length. The field stays as it is.
    void draw_month(int year, int month);
    /// Day 1 in cell `first`; the chosen day loses its mark.
    void enter_day_numbers(int first, int days);
    /// 1 for "Jan" and so on, as written; 0 for any other text.
    static int get_month_number(const QString& abbreviation);
    /// "January" for 1 and so on; "" for any other number.
    static QString get_month_string(int month);
    /// The date in the field; null if it holds none.
    Value return_sel_date() const;
    /// The display format in which a picked day is written into the field; "" for "yyyy-mm-dd".
    void set_date_format(const QString& format) { is_dateformat = format; }
    static int days_in_month(int month, int year);
    /// Chooses a day of the month on show, without writing it into the field.
    void select_date(int day);

protected:
    void open() override;
    int closequery() override;

private:
    /// The cell that shows a day of the month on show.
    QString cell_of(int day) const;
    /// Marks the cell, and then takes the mark from the one chosen before.
    void choose(const QString& cell);
    void ue_mousemove();
    void ue_leftbuttonup();
    void step_month(const QString& arrow, int months);
    void pick(const QString& cell, int day);
    void show_today();

    int ii_nyear = 0;
    int ii_nmonth = 0;
    int ii_nday = 0;
    /// The cell with the chosen day's mark; "" when none has it.
    QString is_old_column;
    /// The cell that the pointer marked last. Its mark stays when the pointer leaves the days.
    QString is_old_move_object;
    QString is_dateformat;
    bool ib_ok = false;

    // The frame comes first, so that today's date lies on it.
    Placed<StaticText> st_3{this, "st_3", {186, 648, 440, 76}};
    Placed<EditMask> sle_date{this, "sle_date", {14, 12, 420, 80}, "yyyy-mm-dd"};
    Placed<CommandButton> cb_ok{this, "cb_ok", {452, 12, 166, 80}, "好"};
    Placed<DataWindow> dw_cal{this, "dw_cal", {0, 100, 635, 540}, "d_cm_calendar"};
    Placed<CommandButton> cb_today{this, "cb_today", {14, 648, 160, 76}, "今天"};
    /// Never seen: Escape reaches it.
    Placed<CommandButton> cb_cancel{this, "cb_cancel", {2002, 2000, 247, 108}, "&Cancel"};
    Placed<StaticText> st_today{this, "st_today", {194, 658, 424, 56}, "1999年12月31日", Alignment::Center};
    month_grid month_{dw_cal};
};

} // namespace riri
