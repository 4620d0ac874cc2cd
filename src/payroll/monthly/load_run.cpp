// From a unit and a month to their runs, and from a run to the edit grid.

#include "base/datawindow/retrieving.h"
#include "base/messages/messages.h"
#include "common/dates/date_functions.h"
#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {

void w_pr_month_payroll::take_month() {
    std::tie(ii_year, ii_month) = year_and_month(em_month.GetData());
    ue_parm_changed();
}

void w_pr_month_payroll::ue_parm_changed() {
    dw_mgrid->Retrieve(is_unit_id, is_payroll_tye, ii_year, ii_month);
}

/// The list is read again as well, because what failed may have been another clerk's change to the run.
void w_pr_month_payroll::discard_changes() {
    w_cm_master_detail_tab::discard_changes();
    reload_list();
}

void w_pr_month_payroll::reload_list() {
    const QString run_id = is_org_payroll_id;
    ue_parm_changed();
    dw_mgrid->SetRow(dw_mgrid->find_row(is_id_field, run_id));
}

void w_pr_month_payroll::load_details(Row row) {
    is_org_payroll_id = dw_mgrid->GetItem(row, is_id_field).text();
    wf_org_payroll_changed();
}

void w_pr_month_payroll::ue_org_payroll_changed() {
    const bool loaded = !is_org_payroll_id.isEmpty() && dw_payroll_emp.Retrieve(is_org_payroll_id) >= 0 &&
                        dw_dgrid1.Retrieve(is_org_payroll_id) >= 0 &&
                        retrieve_or_report(dw_item, {is_org_payroll_id});
    // A part of a run must not pass for the whole: it could be saved without its caps.
    if (!loaded) {
        dw_payroll_emp.Reset();
        dw_dgrid1.Reset();
        dw_item.Reset();
    }
    // The amounts are at hand, where the database would have to read them all again.
    for (Row item = dw_item.RowCount(); item >= 1; --item)
        if (dw_dgrid1.find_row("payroll_item_id", dw_item.GetItem(item, "payroll_item_id")) == 0)
            dw_item.RowsDiscard(item, item);
    ue_rebuild_edit();
    ue_get_value();
}

void w_pr_month_payroll::ue_rebuild_edit() {
    uo_1.clear();
    grid_is_built_ = iuo_dw_convert.rebuild();
}

void w_pr_month_payroll::ue_get_value() {
    if (!grid_is_built_)
        return;
    append_rows(dw_edit, dw_payroll_emp,
                {{"emp_id", "emp_id"}, {"emp_cd", "hr_emp_emp_num"}, {"emp_name", "hr_emp_name"}});
    dw_edit.Sort();
    amounts().fill();
    dw_edit.ScrollToRow(1);
}

AmountGrid w_pr_month_payroll::amounts() {
    return {.grid = dw_edit,
            .items = dw_item,
            .values = dw_dgrid1,
            .item_id = "payroll_item_id",
            .item_code = "payroll_item_cd",
            .value_item_id = "payroll_item_id"};
}

} // namespace riri
