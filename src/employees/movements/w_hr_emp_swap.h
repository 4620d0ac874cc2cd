#pragma once

#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// Movements: arrivals, leavings and transfers. Saving one moves the employee.
///
/// A transfer within the group may take two steps. The unit that is left records a movement without a
/// receiving unit, after which the employee has no unit and is listed under the tree's root. The receiving
/// unit records the arrival from that list, which also completes the first movement.
class w_hr_emp_swap : public w_hr_emp_base {
public:
    w_hr_emp_swap();

    void ue_unit_changed() override;
    void ue_set_button_status(const QString& status) override;

protected:
    void open() override;
    void close() override;
    const u_cm_dw& employee_list() const override { return shows_pending_transfers() ? dw_3 : dw_2; }
    void fill_new_row(Row row) override;
    void after_commit(Change change) override;

    // apply_movement.cpp
    [[nodiscard]] int check_before_save() override;
    [[nodiscard]] int carry_into_employee() override;
    void after_failure() override;

private:
    /// Where the employee of the form's movement stands before it.
    struct Origin {
        Value unit_id;
        Value emp_type_id;
        Value station_id;
        Value emp_num;
    };
    /// The form's four columns for the time before a movement, or after it.
    struct Side;

    bool shows_pending_transfers() const { return is_unit_id.isEmpty(); }
    void start_movement(Origin origin);
    void start_modification();
    void end_movement();
    void list_employees_again();
    /// The row of the form's type in `dw_emp_type_status`; 0 for no type, or one that leads to no status.
    Row type_row() const;

    // form_rules.cpp
    void dw_form_itemchanged(Row row, const QString& column, const QString& data);
    void dw_form_itemfocuschanged(Row row, const QString& column);
    void dw_form_buttonclicked();
    void run_pending_rules();
    void apply_group_rules(const Value& direction);
    void apply_outside_rules(const Value& direction);
    void fill_from_origin(const Side& side);
    void set_protected(const QStringList& columns, bool protect);
    void show_unit_button(bool shown);
    void ue_get_empnum();
    void name_receiving_unit(const Value& unit_id);
    Value full_name_of(const Value& unit_id);
    void offer_stations_of(const QString& emp_type_id);

    // apply_movement.cpp
    std::optional<bool> is_latest_movement() const;
    void move_employee();
    void complete_waiting_movement();

    /// The pending transfers, which take the place of the unit's employees while the root is selected.
    Placed<u_cm_dw_grid> dw_3{this, "dw_3", dw_2.place(), "d_hr_emp_information_grid_swap"};
    Placed<u_cm_fastsite> uo_2{this, "uo_2", uo_1.place(), dw_3, "name"};
    Placed<DataWindow> dw_emp_type_status{this, "dw_emp_type_status", {}, "d_emp_swap_type_status"};
    Placed<DataWindow> dw_unit{this, "dw_unit", {}, "d_org_unit_v"};
    /// The movement that waits for the arrival being added; empty at all other times.
    Placed<u_cm_dw> dw_4{this, "dw_4", {}, "d_hr_emp_swap_modify"};

    Origin origin_;
    /// Empty unless the form's movement gives the employee another number.
    QString is_new_empnum;
    /// From the choice of a type until its rules have run.
    bool rules_pending_ = false;
};

} // namespace riri
