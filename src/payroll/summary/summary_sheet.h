#pragma once

#include "payroll/report_sheet/report_sheet.h"

namespace riri {

/// A summary of the payroll runs of one type over some months of a year: each item's total for a unit and
/// for those below it down to a chosen depth. A unit's row takes in all the units below it, whether or not
/// they have rows of their own, and counts each person paid in it once.
class summary_sheet : public report_sheet {
protected:
    /// What the statements take for a filter that is off.
    static inline const QString no_filter = "null";

    /// The fields stand on `field_lines` lines of `gb_1`, the run number and the depth on the second.
    summary_sheet(const QString& title, int field_lines);

    struct TypeOffer {
        RadioButton& button;
        QString type;
        QString name;
    };
    /// The payroll types of `rb_1`, which is chosen, and `rb_2`. The title names no kind until a button is
    /// clicked or the title box edited.
    void offer_types(const TypeOffer& first, const TypeOffer& second);

    /// Sums the runs, "null" switching a filter off, if the months are of one year; else sends the clerk to
    /// the last month.
    void summarise(const QString& type, const QString& station, const QString& structure);
    /// What follows the unit and the months in the title of a new summary.
    virtual QString title_ending() const = 0;

    void pb_query_clicked() override;

    /// The last month, which must be of `ii_year`; 0 until the clerk enters it.
    int ii_year_end = 0;
    int ii_month_end = 0;
    /// How many levels below the unit have rows of their own.
    int ii_level = 0;

    Placed<StaticText> st_4{this, "st_4", {1400, field_line(0) + label_drop, 80, 72}, "到"};
    Placed<EditMask> em_3{this, "em_3", {1490, field_line(0), 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_2{this, "st_2", {1150, field_line(1) + label_drop, 290, 72}, "汇总层次："};
    Placed<EditMask> em_level{this, "em_level", {1440, field_line(1), 170, 92}, "0"};
    Placed<RadioButton> rb_1{this, "rb_1", {1660, field_line(1), 240, 92}, "", true};
    Placed<RadioButton> rb_2{this, "rb_2", {1910, field_line(1), 240, 92}};
    Placed<StaticText> st_5{this, "st_5", {2280, field_line(2) + label_drop, 360, 72}, "标题编辑框："};
    Placed<EditMask> em_4{this, "em_4", {2710, field_line(2), 790, 92}};

private:
    void take_range();
    bool stays_within_year();
    void retitle();
    QString unit_and_months() const;
};

} // namespace riri
