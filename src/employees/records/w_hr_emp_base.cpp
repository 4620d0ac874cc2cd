#include "employees/records/w_hr_emp_base.h"

#include "base/messages/messages.h"
#include "employees/master/employee_names.h"
#include "lookups/column_picker/u_cm_select_treeview.h"

#include <QScopeGuard>

namespace riri {

w_hr_emp_base::w_hr_emp_base(const QString& title, const QString& grid_object, const QString& form_object)
    : w_cm_single_tab(title, grid_object, form_object) {
    lay_out();
    tv_1.steer(*this, [this] {
        is_unit_id = tv_1.is_row_id;
        on_ue_unit_changed();
    });
    dw_2.on_rowfocuschanged.extend(this, &w_hr_emp_base::dw_2_rowfocuschanged);
    dw_form.on_doubleclicked.replace(this, &w_hr_emp_base::dw_form_doubleclicked);
}

void w_hr_emp_base::lay_out() {
    // The employees and their records share whatever height a larger sheet adds.
    constexpr double list_share = 0.5;
    Resize(4334, 2120);
    dw_2.SetPlace({896, 16, 2994, 752, {.grow_x = 1, .grow_y = list_share}});
    dw_2.SetBorder(true);
    dw_2.SetRowFocusIndicator(row_arrow);
    uo_1.Move(2592, 768);
    uo_1.SetAnchors({.move_x = 1, .move_y = list_share});
    tab_single.SetPlace(
        {896, 904, 2994, 1088, {.move_y = list_share, .grow_x = 1, .grow_y = 1 - list_share}});
    dw_1.Hide();
    dw_1.Tag = "同步修改职工基本档案";
    dw_1.Title = "dw_1(同步修改职工基本档案)";
    dw_backup.Hide();
    toolbar.set({{&pb_add, &pb_modify, &pb_delete}, {&pb_save, &pb_restore}, {&pb_exit}});
}

void w_hr_emp_base::open() {
    w_cm_single_tab::open();
    dw_2.Modify("DataWindow.ReadOnly = yes");
}

void w_hr_emp_base::ue_unit_changed() {
    dw_mgrid->Reset();
    if (!is_unit_id.isEmpty())
        dw_2.Retrieve(is_unit_id);
}

void w_hr_emp_base::dw_2_rowfocuschanged() {
    const Value employee = dw_2.GetItem(dw_2.GetRow(), "row_id");
    // The search bar raises this at every key, which must not cost the clerk a change being typed.
    if (is_unit_id.isEmpty() || employee.is_null() || (is_editing() && employee == is_emp_rowid))
        return;
    if (!has_unsaved_changes())
        show_records_of_chosen_employee();
    else if (!std::exchange(asking_to_leave_, true))
        Post([this] { leave_changes_or_turn_back(); });
}

bool w_hr_emp_base::has_unsaved_changes() const {
    return is_editing() && (dw_mform->ModifiedCount() > 0 || dw_mform->has_pending_entry());
}

/// It follows the move, because the search bar takes the list off its row without asking anyone.
void w_hr_emp_base::leave_changes_or_turn_back() {
    const QScopeGuard asked([this] { asking_to_leave_ = false; });
    if (dw_2.GetRow() == 0 || chosen_employee("row_id") == is_emp_rowid)
        return;
    if (confirm(notice_title, "确定要放弃所作的修改吗?"))
        return show_records_of_chosen_employee();
    if (dw_2.find_row("row_id", is_emp_rowid) == 0)
        uo_1.clear();
    dw_2.ScrollToRow(dw_2.find_row("row_id", is_emp_rowid));
    dw_mform->SetFocus();
}

void w_hr_emp_base::show_records_of_chosen_employee() {
    is_emp_rowid = dw_2.GetItem(dw_2.GetRow(), "row_id");
    learn_employee_name(dw_2);
    dw_mgrid->Retrieve(is_emp_rowid);
    // A modification goes on with the new employee's first record, and is locked into that one.
    if (is_editing())
        wf_set_button_status(is_window_status);
}

void w_hr_emp_base::ue_set_button_status(const QString& status) {
    w_cm_single_tab::ue_set_button_status(status);
    dw_2.SetEnabled(status_of(status) != SheetStatus::Add);
    uo_1.SetEnabled(status_of(status) != SheetStatus::Add);
}

Value w_hr_emp_base::chosen_employee(const QString& column) const {
    return employee_list().GetItem(employee_list().GetRow(), column);
}

Value w_hr_emp_base::record_value(const QString& column) const {
    return dw_mform->GetItem(dw_mform->GetRow(), column);
}

void w_hr_emp_base::pb_add_clicked() {
    if (employee_list().GetRow() < 1)
        show_notice("请选择职工!");
    else
        w_cm_single_tab::pb_add_clicked();
}

void w_hr_emp_base::fill_new_row(Row row) {
    learn_employee_name(employee_list());
    dw_mform->SetItem(row, "emp_id", chosen_employee("row_id"));
}

void w_hr_emp_base::dw_form_doubleclicked() {
    if (is_editing())
        gu_select_tree->pick_and_move_on(dw_form);
}

int w_hr_emp_base::ue_detail_save() {
    return is_deleting() || dw_mform->GetRow() == 0 ? 1 : carry_into_employee();
}

int w_hr_emp_base::carry_into_employee() {
    return copy_.columns.isEmpty() ? 1 : change_employee([this] { copy_record(); });
}

int w_hr_emp_base::change_employee(const std::function<void()>& change) {
    const Value employee = record_value("emp_id");
    const QString number = chosen_employee("emp_num").text();
    if (!sqlca.hold_rows("hr_emp", "row_id = :id", {{"id", employee}}) || dw_1.Retrieve(employee) < 0)
        return refuse("检索员工信息表(编号：" + number + ")修改次数失败!");
    if (dw_1.RowCount() == 0)
        return refuse("本系统不存在该员工(编号：" + number + ")!");
    change();
    return dw_1.Update();
}

void w_hr_emp_base::copy_record() {
    if (!copy_.record_date.isEmpty()) {
        const Value date = record_value(copy_.record_date);
        const Value held = dw_1.GetItem(1, copy_.employee_date);
        if (!(held.is_null() || date > held))
            return;
        dw_1.SetItem(1, copy_.employee_date, date);
    }
    for (const QString& column : copy_.columns)
        dw_1.SetItem(1, column, record_value(column));
}

void w_hr_emp_base::after_commit(Change change) {
    if (change != Change::Delete && !copy_.columns.isEmpty())
        refresh_listed_employee();
}

/// Retrieving the whole list would lose the clerk's place in it.
void w_hr_emp_base::refresh_listed_employee() {
    const Value employee = record_value("emp_id");
    if (dw_1.Retrieve(employee) != 1)
        return;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 1; row <= dw_2.row_count(buffer); ++row)
            if (dw_2.GetItem(row, "row_id", buffer) == employee)
                for (int column = 1; column <= dw_2.column_count(); ++column)
                    dw_2.SetItem(row, column, dw_1.GetItem(1, column), buffer);
    dw_2.ResetUpdate();
}

} // namespace riri
