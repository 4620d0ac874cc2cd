// The movement sheet's two lists, and the beginning and end of a movement's entry.

#include "employees/movements/w_hr_emp_swap.h"

namespace riri {

w_hr_emp_swap::w_hr_emp_swap() : w_hr_emp_base("职工流动档案", "d_hr_emp_swap_grid", "d_hr_emp_swap_form") {
    toolbar.set(
        {{&pb_add, &pb_modify, &pb_delete}, {&pb_save, &pb_restore}, {&pb_query}, {&pb_print, &pb_exit}});
    pb_query.Show();
    pb_print.Show();
    dw_3.SetBorder(true);
    dw_3.SetRowFocusIndicator(row_arrow);
    // Rows that are there before the grid starts marking its current one would show no mark.
    dw_3.on_ue_post_constructor.extend([this] { dw_3.Retrieve(); });
    dw_emp_type_status.Hide();
    dw_emp_type_status.Title = "职工流动类型、流动后状态、增减标志";
    dw_unit.Hide();
    dw_unit.SetEnabled(false);
    dw_unit.Title = "单位";
    dw_4.Hide();
    dw_4.Title = "仅在集团内增员状态使用";
    // Though hidden, it takes part in the save, so that completing the waiting movement is stored
    // along with the arrival.
    join_save(dw_4);

    dw_form.uf_addchinesemodecolumn({"comments", "reason_desc"});
    dw_form.on_itemchanged.extend(this, &w_hr_emp_swap::dw_form_itemchanged);
    dw_form.on_itemfocuschanged.extend(this, &w_hr_emp_swap::dw_form_itemfocuschanged);
    dw_form.on_buttonclicked.extend(this, &w_hr_emp_swap::dw_form_buttonclicked);
}

void w_hr_emp_swap::open() {
    w_hr_emp_base::open();
    dw_3.Modify("DataWindow.ReadOnly = yes");
    // `type_row` searches these rows, and the rules and the save both depend on it.
    dw_emp_type_status.Retrieve();
}

void w_hr_emp_swap::close() {
    end_movement();
    w_hr_emp_base::close();
}

// The two lists, each with its own search bar, share one place, so exactly one pair is visible.
// The test is the same as in `employee_list`, which keeps the visible list and the one in use
// alike.
void w_hr_emp_swap::ue_unit_changed() {
    const bool pending = shows_pending_transfers();
    dw_3.SetVisible(pending);
    uo_2.SetVisible(pending);
    dw_2.SetVisible(!pending);
    uo_1.SetVisible(!pending);
    w_hr_emp_base::ue_unit_changed();
}

void w_hr_emp_swap::ue_set_button_status(const QString& status) {
    w_hr_emp_base::ue_set_button_status(status);
    // An arrival being added took its origin and its waiting movement from the row selected here,
    // so the selection must not move until it is finished.
    dw_3.SetEnabled(status_of(status) != SheetStatus::Add);
    uo_2.SetEnabled(status_of(status) != SheetStatus::Add);
    // An add is not started here but in `fill_new_row`, where the new row is at hand.
    if (status_of(status) == SheetStatus::Modify)
        start_modification();
    else if (status_of(status) == SheetStatus::Browse)
        end_movement();
}

void w_hr_emp_swap::fill_new_row(Row row) {
    w_hr_emp_base::fill_new_row(row);
    // A pending transfer brings its origin from the movement that is waiting, as the employee has
    // no unit. Otherwise the origin is the unit selected in the tree, with the employee's present
    // category, station and number.
    if (shows_pending_transfers()) {
        start_movement({chosen_employee("from_unit_id"), chosen_employee("from_emptype_id"),
                        chosen_employee("from_station_id"), chosen_employee("emp_num")});
        // Must follow `start_movement`, which resets `dw_4` by way of `end_movement`.
        dw_4.Retrieve(chosen_employee("row_id"));
    } else {
        start_movement({is_unit_id, chosen_employee("emp_type_id"), chosen_employee("station_id"),
                        chosen_employee("emp_num")});
    }
}

/// Also runs when the clerk turns to another employee in the middle of a modification.
void w_hr_emp_swap::start_modification() {
    dw_1.Retrieve(record_value("emp_id"));
    start_movement({dw_1.GetItem(1, "org_unit_id"), dw_1.GetItem(1, "emp_type_id"),
                    dw_1.GetItem(1, "station_id"), dw_1.GetItem(1, "emp_num")});
}

void w_hr_emp_swap::start_movement(Origin origin) {
    // Clears the number and the pending rules of the movement before, so that neither carries over
    // to this employee.
    end_movement();
    origin_ = std::move(origin);
}

void w_hr_emp_swap::end_movement() {
    rules_pending_ = false;
    is_new_empnum.clear();
    dw_4.Reset();
    // An empty category lifts the filter, so the next movement begins with every station on offer.
    offer_stations_of({});
}

Row w_hr_emp_swap::type_row() const {
    return dw_emp_type_status.find_row("cd_swap_type_row_id", record_value("swap_type_id"));
}

// Any saved movement can add a pending transfer or settle one, so that list is read again
// whichever is visible. The unit's own employees are listed again only while they are shown.
void w_hr_emp_swap::after_commit(Change) {
    dw_3.Retrieve();
    if (!shows_pending_transfers())
        list_employees_again();
}

/// Stays with the employee, unless the movement has taken them out of the unit.
void w_hr_emp_swap::list_employees_again() {
    // Copied first, because listing the employees again can change `is_emp_rowid`.
    const Value employee = is_emp_rowid;
    on_ue_unit_changed();
    if (const Row row = dw_2.find_row("row_id", employee); row > 0)
        dw_2.ScrollToRow(row);
}

RIRI_WINDOW(w_hr_emp_swap);

} // namespace riri
