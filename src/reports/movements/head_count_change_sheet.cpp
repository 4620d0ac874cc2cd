/*
 * Counts a month's staff movements by type and sets the count for the year so far beside each. The
 * query retrieves two reports with the same arguments, the year's into the hidden grid and the
 * month's into the visible control, then joins them by movement type. The two windows at the end
 * differ in their title and their pair of report objects.
 */
#include "reports/movements/head_count_change_sheet.h"

#include "base/messages/messages.h"
#include "runtime/expression/quoting.h"
#include "runtime/value/format.h"

namespace riri {

// The depth's controls get the names `st_4` and `em_2` because this class uses the frame's default
// names, `st_3` and `em_1`, for the month.
head_count_change_sheet::head_count_change_sheet(const QString& title, const QString& month_report,
                                                 const QString& year_counts)
    : statistics_sheet({.title = title,
                        .report = month_report,
                        .plain_report = true,
                        .depth_label = "st_4",
                        .depth_field = "em_2",
                        .conditions_caption = "统计条件"},
                       2) {
    st_3.SetEnabled(false);
    em_1.SetSpin();
    em_1.SetTabOrder(10);
    // Moves the depth from the first line of fields, where the base puts it, to the second, right
    // of the month.
    st_depth.SetPlace({1560, field_line(1) + label_drop, 290, 72});
    em_depth.SetPlace({1850, field_line(1), 170, 92});
    dw_mgrid.SetDataObject(year_counts);
    dw_mgrid.Title = "流动台帐(月)";
}

void head_count_change_sheet::ue_query() {
    const int level = depth();
    const Value month = em_1.GetData();
    if (!has_unit())
        return;
    if (month.is_null()) {
        show_notice("请确定统计时间!");
        em_1.SetFocus();
        return;
    }
    // Both texts go in without a caption, unlike in the standard query.
    set_header(is_unit_name, format_value(month, u"yyyy年mm月"));
    const Value first_day = DateTime{month.date()};
    // The year's counts must be in the grid before the merge, and their number bounds its search.
    const Row year_rows = dw_mgrid.Retrieve(first_day, is_unit_id, level);
    dw_report.Retrieve(first_day, is_unit_id, level);
    merge_year_counts(year_rows);
}

void head_count_change_sheet::merge_year_counts(Row year_rows) {
    // Goes by the month's rows, so a type found in the year's counts alone adds no line. A type
    // whose `year_total` is 12 gets 12, and one that is missing there gets 0.
    for (Row row = 1; row <= dw_report.RowCount(); ++row) {
        const QString type = quoted(dw_report.GetItem(row, "cd_swap_type_row_id"));
        const Row found = dw_mgrid.Find("cd_swap_type_row_id = " + type, 1, year_rows);
        dw_report.SetItem(row, "year_sum", found > 0 ? dw_mgrid.GetItem(found, "year_total") : Value(0));
    }
}

w_emp_swap_report::w_emp_swap_report()
    : head_count_change_sheet("职工人数变动情况──全部统计", "d_hr_emp_swap_report",
                              "d_hr_emp_swap_report_year") {}

w_emp_swap_report_self::w_emp_swap_report_self()
    : head_count_change_sheet("职工人数变动情况──部分统计", "d_hr_emp_swap_report_self",
                              "d_hr_emp_swap_report_year_self") {}

RIRI_WINDOW(w_emp_swap_report);
RIRI_WINDOW(w_emp_swap_report_self);

} // namespace riri
