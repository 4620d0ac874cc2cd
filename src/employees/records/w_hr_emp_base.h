#pragma once

#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// The ancestor of the sheets that keep one kind of record about an employee: the clerk chooses a unit, then
/// one of its employees, and sees that employee's records. Saving a record can carry its values into the
/// employee's own row, in the same transaction.
class w_hr_emp_base : public w_cm_single_tab {
public:
    /// The grid object takes the employee's `row_id` as its argument; see employee_record.toml.
    w_hr_emp_base(const QString& title, const QString& grid_object, const QString& form_object);

    /// `is_unit_id` has changed.
    virtual void ue_unit_changed();
    RIRI_EVENT(w_hr_emp_base, ue_unit_changed);

    void ue_set_button_status(const QString& status) override;
    void ue_cm_shortcut_ctrl_a() override { dw_mform->on_doubleclicked(0, {}); }
    [[nodiscard]] int ue_detail_save() override;

protected:
    /// What an added or modified record gives to its employee. A deletion takes nothing back.
    struct EmployeeCopy {
        /// They have the same names in the record and in `hr_emp`.
        QStringList columns;
        /// If given, the copy is made only when the employee has no such date yet or the record's is later,
        /// and the date goes along. Otherwise the record saved last wins.
        QString record_date = {};
        QString employee_date = {};
    };

    /// These two are for a descendant's constructor.
    void copy_on_save(EmployeeCopy copy) { copy_ = std::move(copy); }
    void switch_off_picker() {
        dw_form.on_doubleclicked.replace([] {});
    }

    void open() override;
    void pb_add_clicked() override;
    void fill_new_row(Row row) override;
    void after_commit(Change change) override;

    /// The list whose current row a new record belongs to.
    virtual const u_cm_dw& employee_list() const { return dw_2; }
    Value chosen_employee(const QString& column) const;
    /// Of the form's current record.
    Value record_value(const QString& column) const;

    /// Runs within the save of an added or modified record. 1 to go on, or -1.
    [[nodiscard]] virtual int carry_into_employee();
    /// Within a save: reads the record's employee into `dw_1`, lets `change` set columns in its only row,
    /// and writes them, without touching the audit columns. 1 or -1.
    [[nodiscard]] int change_employee(const std::function<void()>& change);

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 860, 1976, anchor::tall}};
    Placed<u_cm_dw_grid> dw_2{this, "dw_2", {}, "d_hr_emp_information_grid_argu"};
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {}, dw_2, "name"};
    /// The employee as the database has them now. The list may be hours old, or filtered.
    Placed<u_cm_dw> dw_1{this, "dw_1", {}, "d_hr_emp_master_row"};
    /// Hidden, and filled by no sheet.
    Placed<u_cm_dw> dw_backup{this, "dw_backup", {}};

    /// Empty while the tree's root is selected.
    QString is_unit_id;
    /// The employee whose records were last retrieved.
    Value is_emp_rowid;

private:
    void lay_out();
    void dw_2_rowfocuschanged();
    bool has_unsaved_changes() const;
    void leave_changes_or_turn_back();
    void show_records_of_chosen_employee();
    void dw_form_doubleclicked();
    void copy_record();
    void refresh_listed_employee();

    EmployeeCopy copy_;
    bool asking_to_leave_ = false;
};

} // namespace riri
