#pragma once

#include "reports/frame/statistics_sheet.h"

namespace riri {

/// A month's movements of a unit's subtree by movement type, under the types' increase and decrease flags,
/// each type with its count since 1 January beside it. The year's counts stand in the hidden `dw_mgrid`,
/// which the statistics merge into the report by type.
class head_count_change_sheet : public statistics_sheet {
public:
    void ue_query() override;

protected:
    /// The objects of the month's and of the year's counts.
    head_count_change_sheet(const QString& title, const QString& month_report, const QString& year_counts);

    Placed<StaticText> st_3{this, "st_3", {776, field_line(1) + label_drop, 290, 72}, "统计时间："};
    Placed<EditMask> em_1{this, "em_1", {1066, field_line(1), 420, 92}, "yyyy年mm月"};

private:
    /// Each type's year count, 0 for a type that the year's counts lack.
    void merge_year_counts(Row year_rows);
};

/// Every movement type, those that change no head count included.
class w_emp_swap_report : public head_count_change_sheet {
public:
    w_emp_swap_report();
};

/// Only the types of arrivals and departures.
class w_emp_swap_report_self : public head_count_change_sheet {
public:
    w_emp_swap_report_self();
};

} // namespace riri
