#pragma once

#include "common/calendar/month_grid.h"
#include "runtime/ui/controls.h"

namespace riri {

/// A date field with a month that drops down over its neighbours. It starts on today. Place it without a
/// size, and leave 640 × 720 of its parent for the month.
class u_cm_calendar : public UserObject {
public:
    u_cm_calendar();

    /// The midnight of the date in the field; 1900-01-01 if that is empty.
    DateTime get_date() const;
    /// The field holds no date: it was left empty, or what was typed is none.
    bool is_empty() const { return sle_date.GetData().is_null(); }
    /// Shows the date without raising `ue_modified`. A field that the clerk leaves empty, or with no valid
    /// date, shows this date again.
    void set_date(const Value& date);
    /// The display format in which a picked day is handed to the field.
    void set_date_format(const QString& format) { is_dateformat = format; }

    /// Drops the month down, at the date in the field.
    void max_me();
    void min_me();

    /// 1 for "Jan" and so on; 0 for any other text.
    static int get_month_number(const QString& abbreviation);
    /// "January" for 1 and so on; "" for any other number.
    static QString get_month_string(int month);

    /// Posted when the clerk has typed a valid date or picked a day.
    virtual void ue_modified() {}
    RIRI_EVENT(u_cm_calendar, ue_modified);

    void constructor() override;

private:
    void set_unfolded(bool unfolded);
    void draw_month(QDate chosen);
    void step_month(const QString& arrow, int months);
    void mark_cells();
    /// The number of the cell that holds the first of the month.
    int first_cell() const;
    void follow_pointer();
    void button_released();
    void pick(int day);
    void sle_date_getfocus();
    void sle_date_modified();

    /// The month on show, and its marked day.
    QDate chosen_;
    int hovered_day_ = 0;
    bool visible_dw = false;
    QString is_dateformat;
    /// What the field showed last with a valid date in it, or as `set_date` left it.
    QString shown_;

    // The frames come first, so that the date line and the today line lie on them.
    Placed<StaticText> st_1{this, "st_1", {0, 0, 416, 84}};
    Placed<StaticText> st_3{this, "st_3", {183, 636, 448, 80}};
    Placed<EditMask> sle_date{this, "sle_date", {32, 16, 297, 48}, "yyyy-mm-dd"};
    Placed<DataWindow> dw_cal{this, "dw_cal", {0, 88, 631, 544}, "d_cm_calendar"};
    month_grid month_{dw_cal};
    Placed<StaticText> st_2{this, "st_2", {14, 656, 165, 56}, "今天："};
    Placed<StaticText> st_today{this, "st_today", {192, 652, 421, 56}};
    // It reaches over the right end of the field and covers it there.
    Placed<PictureButton> pb_dropdown{this, "pb_dropdown", {325, 8, 82, 72}};
};

} // namespace riri
