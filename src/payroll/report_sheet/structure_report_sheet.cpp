/*
 * Offers the structures of the chosen unit and period anew whenever either changes, and builds the
 * report for the one picked when the clerk queries.
 */
#include "payroll/report_sheet/structure_report_sheet.h"

namespace riri {

structure_report_sheet::structure_report_sheet(const QString& title, Objects objects)
    : run_report_sheet(title, std::move(objects)) {
    is_payroll_type = "A";
    dw_select.SetTabOrder(50);
    dw_edit.on_ue_post_constructor.extend([this] { dw_edit.uf_setselectedcurrentrow(false); });
}

void structure_report_sheet::ue_parm_changed() {
    dw_select.offer(is_unit_id, ii_year, ii_month, ii_quarter, is_payroll_type);
}

void structure_report_sheet::ue_query() {
    if (!has_unit_and_month())
        return;
    // Kept from the query, because `offer` clears the drop-down while `run_kind` still needs the
    // reported structure.
    is_payroll_cfg_id = dw_select.chosen_id();
    if (!is_payroll_cfg_id.isEmpty())
        is_payroll_name = dw_select.chosen_name();

    // The arguments go by position: structure first, then run number.
    const std::vector<Value> runs{is_unit_id, ii_year, ii_month, is_payroll_cfg_id, ii_quarter};
    if (build_run_report({.lines = runs, .items = {is_payroll_cfg_id}, .sums = runs}, {is_payroll_name}))
        set_report_title(QString("%1年%2月份").arg(ii_year).arg(ii_month) + is_payroll_name);
}

} // namespace riri
