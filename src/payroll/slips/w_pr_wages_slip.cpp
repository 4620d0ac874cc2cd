#include "payroll/slips/w_pr_wages_slip.h"

namespace riri {

w_pr_wages_slip::w_pr_wages_slip()
    : structure_report_sheet(
          "工资条打印", {.report = "d_pr_emp_payroll_slip_edit",
                         .lines = "d_pr_org_payroll_stat_emp_for_slip",
                         .items = "d_cd_payroll_cfg_item_for_slip",
                         .sums = "d_pr_org_payroll_stat_for_slip",
                         .copied = {{"emp_id", "row_id"}, {"emp_cd", "emp_num"}, {"emp_name", "emp_name"}}}) {
    em_3.SetTabOrder(60);
    em_3.on_modified.extend([this] { set_report_title(em_3.Text()); });
}

void w_pr_wages_slip::ue_get_value() {
    structure_report_sheet::ue_get_value();
    for (Row row = 1; row <= dw_edit.RowCount(); ++row) {
        dw_edit.SetItem(row, "year", ii_year);
        dw_edit.SetItem(row, "month", ii_month);
    }
}

RIRI_WINDOW(w_pr_wages_slip);

} // namespace riri
