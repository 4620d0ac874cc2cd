// What saving a movement does to the employee, and to the movement that was waiting for it.

#include "employees/movements/w_hr_emp_swap.h"
#include "runtime/db/transaction.h"

namespace riri {

int w_hr_emp_swap::check_before_save() {
    if (dw_form.GetRow() == 0)
        return 1;
    if (type_row() == 0)
        return refuse("流动类型没有对应的流动后职工状态，不能保存!");
    // Choosing a type empties the units and stations, so saving without its rules would unseat the employee.
    run_pending_rules();
    return 1;
}

int w_hr_emp_swap::carry_into_employee() {
    if (status() == SheetStatus::Modify) {
        const std::optional<bool> latest = is_latest_movement();
        if (!latest)
            return -1;
        // Correcting an older movement must not send the employee back to where it led.
        if (!*latest)
            return 1;
    }
    complete_waiting_movement();
    return change_employee([this] { move_employee(); });
}

/// The form has no field in which the clerk could correct a number that turns out to be somebody else's.
void w_hr_emp_swap::after_failure() {
    if (is_new_empnum.isEmpty())
        return;
    const Value holder =
        sqlca.select_value("SELECT row_id FROM hr_emp WHERE emp_num = :number", {{"number", is_new_empnum}});
    if (holder != record_value("emp_id") && !holder.is_null())
        ue_get_empnum();
}

/// Of the form's movement, which has been written. Nothing if the database fails.
std::optional<bool> w_hr_emp_swap::is_latest_movement() const {
    const Lookup latest = sqlca.look_up("SELECT row_id FROM hr_emp_swap WHERE emp_id = :employee "
                                        "ORDER BY swap_dt DESC NULLS LAST, row_id DESC LIMIT 1",
                                        {{"employee", record_value("emp_id")}});
    if (latest.failed())
        return std::nullopt;
    return latest.value == record_value("row_id");
}

void w_hr_emp_swap::move_employee() {
    dw_1.SetItem(1, "org_unit_id", record_value("to_unit_id"));
    dw_1.SetItem(1, "emp_status_id", dw_emp_type_status.GetItem(type_row(), "cd_swap_type_emp_status_id"));
    dw_1.SetItem(1, "emp_type_id", record_value("attrib_02"));
    dw_1.SetItem(1, "station_id", record_value("to_station_id"));
    if (!is_new_empnum.isEmpty())
        dw_1.SetItem(1, "emp_num", is_new_empnum);
}

/// Of several that wait since the same day, none is known to be the right one.
void w_hr_emp_swap::complete_waiting_movement() {
    if (dw_4.RowCount() != 1)
        return;
    for (const char* column : {"to_unit_id", "to_unit_name", "to_station_id", "attrib_02"})
        dw_4.SetItem(1, column, record_value(column));
}

} // namespace riri
