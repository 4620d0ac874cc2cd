// Storing and deleting a run, each in one transaction, and the two wage caps that a run must keep.

#include "base/messages/messages.h"
#include "framework/datawindow/save_transaction.h"
#include "framework/datawindow/unseen_rows.h"
#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {
namespace {

/// Capped for each employee, by their own station wage or else by that of their station.
const QString station_wage_item = "P0101";
/// Capped in total, by the unit's monthly budget.
const QString basic_wage_item = "P0134";

/// "1500.26 元不能大于 1500.25 元 "
QString excess_text(const Value& amount, const Value& limit) {
    return amount.decimal().truncated(2).to_string() + " 元不能大于 " + limit.text() + " 元 ";
}

/// 0 if the run lacks the item. Codes must match exactly here, though a column's name has no case.
int column_of_item(const DataStore& grid, const DataStore& items, const QString& code) {
    return items.find_row("payroll_item_cd", code) > 0 ? grid.column_number(code) : 0;
}

/// By employee, for all those who are stored in the run; null for none. Nothing after a database error.
std::optional<QHash<Value, Value>> read_wage_limits(const Value& run_id) {
    QHash<Value, Value> limits;
    const auto take = [&limits](SqlRow& row) {
        limits.insert(std::move(row[0]), std::move(row[1].is_null() ? row[2] : row[1]));
        return true;
    };
    if (!sqlca.select_each(
            R"(SELECT hr_emp.row_id, hr_emp.station_wage, station.station_month_wage
               FROM hr_emp_payroll
               JOIN hr_emp ON hr_emp.row_id = hr_emp_payroll.emp_id
               LEFT JOIN cd_emp_lov station ON station.row_id = hr_emp.station_id AND station.type_cd = 'STATION'
               WHERE hr_emp_payroll.org_payroll_id = :run)",
            {{"run", run_id}}, take))
        return std::nullopt;
    return limits;
}

} // namespace

bool w_pr_month_payroll::show_whole_run() {
    uo_1.clear();
    if (!grid_is_built_)
        show_notice("薪资项目代码有误，不能计算或保存。", Icon::Exclamation);
    return grid_is_built_;
}

std::vector<u_cm_dw*> w_pr_month_payroll::checked_controls() {
    std::vector<u_cm_dw*> controls = w_cm_master_detail_tab::checked_controls();
    controls.insert(controls.end(), {&dw_edit, &dw_payroll_emp});
    return controls;
}

// A new run's value rows are made from the grid when it is saved, so until then the grid stands for them.
int w_pr_month_payroll::check_before_save() {
    if (!show_whole_run())
        return -1;
    dw_edit.SelectRow(0, false);
    const bool has_amounts = dw_edit.RowCount() > 0 || dw_dgrid1.RowCount() + dw_dgrid1.FilteredCount() > 0;
    return dw_payroll_emp.RowCount() > 0 && (has_amounts || !is_editing()) ? 1 : refuse_empty_details();
}

int w_pr_month_payroll::before_updates() {
    changed_months_.clear();
    if (status() == SheetStatus::Add)
        return take_free_number();
    // The header's version stands for the whole run, so it is raised even if only an amount has changed.
    if (!is_deleting())
        dw_mform->SetItemStatus(dw_mform->GetRow(), 0, Buffer::Primary, ItemStatus::DataModified);
    return hold_open_run();
}

/// Reports choose runs by their numbers, and would pay two runs of one number together.
int w_pr_month_payroll::take_free_number() {
    UnseenRows others;
    if (!others.read(*dw_mgrid, is_unit_id))
        return -1;
    list_is_stale_ = others.RowCount() > 0;
    const Row run = dw_mform->GetRow();
    for (Row other = 1; other <= others.RowCount(); ++other)
        if (const Value taken = others.GetItem(other, "quarter"); taken >= dw_mform->GetItem(run, "quarter"))
            dw_mform->SetItem(run, "quarter", taken.integer() + 1);
    return 1;
}

/// Another clerk may have passed the run since it was read. From here on, they wait for this transaction.
int w_pr_month_payroll::hold_open_run() {
    const SqlArguments run{{"run", master_key()}};
    if (!sqlca.hold_rows("hr_org_payroll", "row_id = :run", run))
        return -1;
    const Lookup state = sqlca.look_up("SELECT closed_flg FROM hr_org_payroll WHERE row_id = :run", run);
    if (state.failed())
        return -1;
    if (run_state::of(state.value) == RunState::Passed)
        return refuse(passed_refusal(is_deleting() ? Change::Delete : Change::Modify));
    const auto stored = month_of_run(master_key());
    if (!stored)
        return -1;
    changed_months_ = *stored;
    return 1;
}

/// The employees go first, so that one query finds their limits, and the many amounts only if the caps hold.
int w_pr_month_payroll::ue_detail_save() {
    if (is_deleting())
        return 1;
    link_to_master(dw_payroll_emp);
    if (send_changes(dw_payroll_emp) != 1 || check_station_wages() != 1 || check_unit_budget() != 1)
        return -1;
    // A new run has a value row for each employee and item, although the grid is all it has until now. The
    // rows are made linked, which spares a large run another pass over them.
    AmountGrid linked = amounts();
    linked.appended_with = {{is_field, master_key()}};
    linked.store(is_org_payroll_id.isEmpty() ? AmountGrid::AddRows::ForAllCells
                                             : AmountGrid::AddRows::ForFilledCells);
    return w_cm_master_detail_tab::ue_detail_save();
}

int w_pr_month_payroll::check_station_wages() {
    const int column = column_of_item(dw_edit, dw_item, station_wage_item);
    if (column == 0)
        return 1;
    const auto limits = read_wage_limits(master_key());
    if (!limits)
        return -1;

    const int employee = dw_edit.column_number("emp_id");
    for (Row row = 1, last = dw_edit.RowCount(); row <= last; ++row) {
        const Value wage = dw_edit.GetItem(row, column);
        if (wage.is_null())
            continue;
        const Value whose = dw_edit.GetItem(row, employee);
        const auto limit = limits->constFind(whose);
        if (limit == limits->cend() || !(wage > *limit))
            continue;
        // The name is read only for the refusal, in the same transaction as the limits.
        const Value name =
            sqlca.select_value("SELECT name FROM hr_emp WHERE row_id = :employee", {{"employee", whose}});
        dw_edit.SelectRow(row, true);
        dw_edit.report_cell("员工(" + name.text() + ")的标准岗资" + excess_text(wage, *limit) +
                                ",请修改该员工的数据!",
                            row, dw_edit.column_name(column));
        return -1;
    }
    return 1;
}

int w_pr_month_payroll::check_unit_budget() {
    const int column = column_of_item(dw_edit, dw_item, basic_wage_item);
    Value total = 0;
    for (Row row = 1; column > 0 && row <= dw_edit.RowCount(); ++row)
        total = total + Value(dw_edit.GetItem(row, column).decimal());

    const Lookup budget =
        sqlca.look_up("SELECT month_station FROM cd_org_unit WHERE row_id = :unit", {{"unit", is_unit_id}});
    if (budget.failed())
        return -1;
    if (total > budget.value)
        return refuse("该部门月度基本工资总额" + excess_text(total, budget.value) + ",请修改数据!");
    return 1;
}

/// Whatever it was before, a run that has been changed waits for its audit. What fails here fails in the
/// database, and the clerk is told its cause as at any other moment of the save.
int w_pr_month_payroll::after_updates() {
    const bool marked = is_deleting() ||
                        sqlca.execute("UPDATE hr_org_payroll SET closed_flg = :state WHERE row_id = :run",
                                      {{"state", run_state::letter(RunState::Saved)}, {"run", master_key()}});
    return marked && refresh_income() == 1 ? 1 : -1;
}

/// The reports read the income summed by month, which must never differ from the stored amounts.
int w_pr_month_payroll::refresh_income() {
    const auto saved = month_of_run(master_key());
    if (!saved)
        return -1;
    changed_months_.insert(changed_months_.end(), saved->begin(), saved->end());
    return refresh_payroll_months(changed_months_) ? 1 : -1;
}

void w_pr_month_payroll::after_commit(Change change) {
    if (change != Change::Delete) {
        is_org_payroll_id = master_key().text();
        dw_mform->SetItem(dw_mform->GetRow(), "closed_flg", run_state::letter(RunState::Saved));
        dw_mform->ResetUpdate();
    }
    if (std::exchange(list_is_stale_, false))
        reload_list();
    MessageBox("提示", "保存成功");
}

/// By the run's id and not row by row, so that rows which another clerk has added since go too. The amounts
/// go first, since they refer to the employees' lines.
int w_pr_month_payroll::ue_delete_all_detail() {
    for (const QString table : {"hr_emp_payroll_item", "hr_emp_payroll"})
        if (!sqlca.execute("DELETE FROM " + table + " WHERE org_payroll_id = :run", {{"run", master_key()}}))
            return -1;
    return 1;
}

} // namespace riri
