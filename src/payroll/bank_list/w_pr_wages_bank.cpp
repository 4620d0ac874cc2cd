/*
 * Builds the bank list for a unit, month, run and account type. `ue_query` checks the choices,
 * hands the arguments to `build_run_report` and then records them in `subject_`, which `ue_print`
 * puts on the printout.
 */
#include "payroll/bank_list/w_pr_wages_bank.h"

#include "base/messages/messages.h"
#include "payroll/item_grid/titled_printout.h"

namespace riri {

w_pr_wages_bank::w_pr_wages_bank()
    : run_report_sheet("银行报盘", {.report = "d_pr_emp_payroll_bank_edit",
                                    .lines = "d_pr_emp_payroll_accounts",
                                    .items = "d_pr_org_payrollbank_item",
                                    .sums = "d_pr_org_payrollbank",
                                    .copied = {{"emp_id", "row_id"},
                                               {"emp_cd", "emp_num"},
                                               {"emp_name", "emp_name"},
                                               {"accounts_num", "accounts_num"}}}) {
    offer_type(rb_1, "A1", "工资");
    offer_type(rb_2, "A2", "奖金");
    dw_accounts_type.SetBorder(false);
    dw_accounts_type.SetScrollBars(false);
    dw_accounts_type.SetTabOrder(50);
    rb_1.SetTabOrder(60);
    rb_2.SetTabOrder(70);
    dw_edit.SetRowFocusIndicator(row_arrow);
    dw_edit.SetHSplitScroll(true);
}

void w_pr_wages_bank::open() {
    run_report_sheet::open();
    // `ue_query` reads the chosen type from row 1, so that row must exist first.
    dw_accounts_type.InsertRow();
}

void w_pr_wages_bank::ue_query() {
    if (!has_unit_and_month())
        return;
    const QString accounts_type_id = dw_accounts_type.GetItem(1, "accounts_type_id").text();
    if (accounts_type_id.isEmpty())
        return show_notice("请选择帐号类别. ");

    // The id selects the rows; this displayed name goes into the headings.
    const QString accounts_type = dw_accounts_type.display_text(1, "accounts_type_id");
    const std::vector<Value> runs{is_unit_id, ii_year, ii_month, is_payroll_type, ii_quarter};
    // The arguments go by position: the lines take the account type between month and payroll
    // type, while items and sums do without it.
    build_run_report({.lines = {is_unit_id, ii_year, ii_month, accounts_type_id, is_payroll_type, ii_quarter},
                      .items = runs,
                      .sums = runs},
                     {is_payroll_name, accounts_type});
    // Kept as text, so that fields changed after the query do not alter what the printout says.
    subject_ = QString("单位：%1    月份：%2    次数：%3    类别：%4    帐号类别：%5")
                   .arg(tv_1.is_item_name, em_1.Text(), em_2.Text(), is_payroll_name, accounts_type);
}

void w_pr_wages_bank::ue_print() {
    preview_item_grid(dw_edit, Title(), subject_);
}

RIRI_WINDOW(w_pr_wages_bank);

} // namespace riri
