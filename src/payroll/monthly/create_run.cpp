// A new run, from the unit's current structure, its employees, their standards and their assessment results.

#include "base/datawindow/retrieving.h"
#include "base/messages/messages.h"
#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {

/// Reads all that the run is made from, so that a refusal leaves the run on the screen as it was.
int w_pr_month_payroll::ue_preadd() {
    if (ii_year == 0)
        return refuse("请选择月份.");
    if (!retrieve_or_report(dw_current_item, {is_unit_id, is_payroll_tye}))
        return -1;
    if (dw_current_item.RowCount() == 0)
        return refuse("尚未配置薪资结构. ");
    if (!retrieve_or_report(dw_emp, {is_unit_id}))
        return -1;
    if (dw_emp.RowCount() == 0)
        return refuse("本单位无职工. ");
    if (!retrieve_or_report(dw_payroll_grade, {is_unit_id}))
        return -1;
    if (!takes_assessments())
        return 1;
    const std::vector<Value> month{is_unit_id, ii_year, ii_month};
    return retrieve_or_report(dw_assess, month) && retrieve_or_report(dw_assess_item, month) ? 1 : -1;
}

/// The details are empty: they followed the list to its new row.
void w_pr_month_payroll::fill_new_row(Row row) {
    fill_header(row);
    number_runs();
    ue_set_payroll_emp();
    ue_set_item();
    ue_set_emp_payroll();
    ue_get_payroll_grade();
    if (takes_assessments())
        ue_get_assess(row);
    let_go_of_sources();
    ue_rebuild_edit();
    ue_get_value();
}

/// The run holds all it needs now. The standards of a large unit are as many rows as its amounts, and they
/// would stay beside them while the run is worked on and saved; the next add reads them all anew anyway.
void w_pr_month_payroll::let_go_of_sources() {
    for (DataWindow* source : {&dw_current_item, &dw_emp, &dw_payroll_grade, &dw_assess, &dw_assess_item})
        source->Reset();
}

void w_pr_month_payroll::fill_header(Row run) {
    dw_mform->SetItem(run, "payroll_cfg_id", dw_current_item.GetItem(1, "payroll_cfg_id"));
    dw_mform->SetItem(run, "org_unit_id", is_unit_id);
    dw_mform->SetItem(run, "type_cd", is_payroll_tye);
    dw_mform->SetItem(run, "year", ii_year);
    dw_mform->SetItem(run, "month", ii_month);
    dw_mform->SetItem(run, "closed_flg", run_state::letter(RunState::Created));
}

/// A run that keeps its number is not touched, so that whoever is working on it can still save.
void w_pr_month_payroll::number_runs() {
    for (Row run = 1; run <= dw_mform->RowCount(); ++run)
        if (dw_mform->GetItem(run, "quarter") != run)
            dw_mform->SetItem(run, "quarter", run);
}

void w_pr_month_payroll::ue_set_payroll_emp() {
    append_rows(dw_payroll_emp, dw_emp,
                {{"emp_id", "row_id"},
                 {"hr_emp_emp_num", "emp_num"},
                 {"hr_emp_name", "name"},
                 {"attrib_01", "emp_type_id"},
                 {"attrib_02", "station_id"}});
}

/// An item that stands in two current structures is paid once.
void w_pr_month_payroll::ue_set_item() {
    for (Row row = 1; row <= dw_current_item.RowCount(); ++row) {
        if (dw_current_item.find_row("payroll_item_id", dw_current_item.GetItem(row, "payroll_item_id")) !=
            row)
            continue;
        const Row item = dw_item.InsertRow();
        for (const char* column : {"payroll_item_id", "payroll_item_cd", "payroll_item_name", "calc_formula"})
            dw_item.SetItem(item, column, dw_current_item.GetItem(row, column));
    }
}

void w_pr_month_payroll::ue_set_emp_payroll() {
    std::vector<Value> item_ids;
    for (Row item = 1; item <= dw_item.RowCount(); ++item)
        item_ids.push_back(dw_item.GetItem(item, "payroll_item_id"));

    const int employee_column = dw_dgrid1.column_number("emp_id");
    const int item_column = dw_dgrid1.column_number("payroll_item_id");
    for (Row employee = 1; employee <= dw_payroll_emp.RowCount(); ++employee) {
        const Value employee_id = dw_payroll_emp.GetItem(employee, "emp_id");
        for (const Value& item_id : item_ids) {
            const Row row = dw_dgrid1.InsertRow();
            dw_dgrid1.SetItem(row, employee_column, employee_id);
            dw_dgrid1.SetItem(row, item_column, item_id);
        }
    }
}

void w_pr_month_payroll::ue_get_payroll_grade() {
    take_amounts(dw_dgrid1, dw_payroll_grade, "item_num");
}

/// A result replaces the standard; it is not added to it.
void w_pr_month_payroll::ue_get_assess(Row run) {
    if (dw_assess.RowCount() == 0)
        show_notice("本月尚未进行考核。");
    for (const char* column : {"start_dt", "end_dt"})
        dw_mform->SetItem(run, column, dw_assess.GetItem(1, column));
    take_amounts(dw_dgrid1, dw_assess_item, "item_value");
}

} // namespace riri
