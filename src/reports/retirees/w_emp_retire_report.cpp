#include "reports/frame/statistics_sheet.h"

namespace riri {

/// Retirees of a unit and its sub-units down to a depth, by retiree status.
class w_emp_retire_report : public statistics_sheet {
public:
    w_emp_retire_report()
        : statistics_sheet({.title = "离退休人员统计",
                            .report = "d_hr_emp_retire_report_composite",
                            .plain_report = true,
                            .export_rows = Export::WithTotals}) {}

    void ue_query() override {
        if (!has_unit())
            return;
        // This report takes the depth first.
        dw_report.Retrieve(depth(), is_unit_id);
        set_header("统计单位: " + is_unit_name, "统计日期: " + this_month());
    }
};

RIRI_WINDOW(w_emp_retire_report);

} // namespace riri
