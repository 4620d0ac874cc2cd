// A new run, from the unit's current structure, its employees, their standards and their assessment results.

#include "base/datawindow/retrieving.h"
#include "base/messages/messages.h"
#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {

namespace {

std::vector<Value> column_of(const DataStore& rows, const char* column) {
    std::vector<Value> values;
    values.reserve(std::size_t(rows.RowCount()));
    for (Row row = 1; row <= rows.RowCount(); ++row)
        values.push_back(rows.GetItem(row, column));
    return values;
}

/// An item that stands in two current structures is paid once, at its first place.
std::vector<Row> rows_of_distinct_items(const DataStore& structure) {
    std::vector<Row> rows;
    for (Row row = 1; row <= structure.RowCount(); ++row)
        if (structure.find_row("payroll_item_id", structure.GetItem(row, "payroll_item_id")) == row)
            rows.push_back(row);
    return rows;
}

} // namespace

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
    if (!read_standards())
        return -1;
    if (!takes_assessments())
        return 1;
    const std::vector<Value> month{is_unit_id, ii_year, ii_month};
    return retrieve_or_report(dw_assess, month) && retrieve_or_report(dw_assess_item, month) ? 1 : -1;
}

bool w_pr_month_payroll::read_standards() {
    std::vector<Value> items;
    for (const Row row : rows_of_distinct_items(dw_current_item))
        items.push_back(dw_current_item.GetItem(row, "payroll_item_id"));
    new_amounts_.emplace(column_of(dw_emp, "row_id"), items);
    if (new_amounts_->read_rows(dw_payroll_grade, {is_unit_id}, "emp_id", "payroll_item_id", "item_num") >= 0)
        return true;
    new_amounts_.reset();
    show_database_error(dw_payroll_grade.transaction());
    return false;
}

/// The details are empty: they followed the list to its new row.
void w_pr_month_payroll::fill_new_row(Row row) {
    fill_header(row);
    number_runs();
    ue_set_payroll_emp();
    ue_set_item();
    if (takes_assessments())
        ue_get_assess(row);
    ue_rebuild_edit();
    fill_new_grid();
    let_go_of_sources();
}

/// The run holds all it needs now. The standards of a large unit are as many rows as its amounts, and they
/// would stay beside them while the run is worked on and saved; the next add reads them all anew anyway.
void w_pr_month_payroll::let_go_of_sources() {
    for (DataWindow* source : {&dw_current_item, &dw_emp, &dw_payroll_grade, &dw_assess, &dw_assess_item})
        source->Reset();
    new_amounts_.reset();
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

void w_pr_month_payroll::ue_set_item() {
    for (const Row row : rows_of_distinct_items(dw_current_item)) {
        const Row item = dw_item.InsertRow();
        for (const char* column : {"payroll_item_id", "payroll_item_cd", "payroll_item_name", "calc_formula"})
            dw_item.SetItem(item, column, dw_current_item.GetItem(row, column));
    }
}

/// Each cell starts with its employee's standard or, for those assessed, the result that replaces it (it is
/// not added to it); where neither has an amount, with the 0 that a value row starts with. Only the grid is
/// built: the save makes the value rows from it, so that a large run is not held twice while it is worked on.
void w_pr_month_payroll::fill_new_grid() {
    if (!grid_is_built_ || !new_amounts_)
        return;
    CellTable& amounts = *new_amounts_;
    if (takes_assessments())
        amounts.put_rows(dw_assess_item, "emp_id", "payroll_item_id", "item_value");

    std::vector<AppendedColumn> columns;
    for (const auto& [to, from] : {std::pair{"emp_id", "emp_id"}, std::pair{"emp_cd", "hr_emp_emp_num"},
                                   std::pair{"emp_name", "hr_emp_name"}})
        columns.push_back({.column = dw_edit.column_number(to),
                           .store_column = {&dw_payroll_emp, dw_payroll_emp.column_number(from)}});
    // A large run has a million cells, which go over as the table keeps them. A cell that no source gives an
    // amount, as every cell of a calculated item, starts at 0.
    for (Row item = 1; item <= dw_item.RowCount(); ++item)
        if (const int column = dw_edit.column_number(dw_item.GetItem(item, "payroll_item_cd").text()))
            columns.push_back(
                {.column = column, .table_column = {.table = &amounts, .column = item, .otherwise = 0}});
    dw_edit.append_rows(dw_payroll_emp.RowCount(), columns);
    dw_edit.Sort();
    dw_edit.ScrollToRow(1);
}

void w_pr_month_payroll::ue_get_assess(Row run) {
    if (dw_assess.RowCount() == 0)
        show_notice("本月尚未进行考核。");
    for (const char* column : {"start_dt", "end_dt"})
        dw_mform->SetItem(run, column, dw_assess.GetItem(1, column));
}

} // namespace riri
