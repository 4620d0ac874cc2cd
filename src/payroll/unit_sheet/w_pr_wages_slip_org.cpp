#include "payroll/unit_sheet/w_pr_wages_slip_org.h"

namespace riri {
namespace {

/// Gives the amounts the name's shading. A column to sign in stays white, because that hides its values.
void shade_unit_rows(Definition& sheet) {
    const dw::Object name = *sheet.object(u"emp_name");
    for (dw::Object& cell : sheet.objects)
        if (cell.column > name.column && cell.color != cell.background)
            cell.expressions = name.expressions;
}

} // namespace

w_pr_wages_slip_org::w_pr_wages_slip_org()
    : structure_report_sheet(
          "工资单打印",
          {.report = "d_pr_wages_slip_org_emp",
           .lines = "d_pr_org_payroll_stat_emp_for_slip_org",
           .items = "d_cd_payroll_cfg_item_for_slip",
           .sums = "d_pr_org_payroll_stat_for_slip_org",
           .copied = {{"org_unit_id", "org_unit_id"}, {"emp_id", "row_id"}, {"emp_name", "emp_name"}}}) {
    is_payroll_name = "工资单";
}

void w_pr_wages_slip_org::ue_get_value() {
    structure_report_sheet::ue_get_value();
    dw_edit.modify(shade_unit_rows);
}

RIRI_WINDOW(w_pr_wages_slip_org);

} // namespace riri
