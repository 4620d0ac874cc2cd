/*
 * Keeps applications in a list and a form that follow the same entry rules: both send their
 * changes to `dw_itemchanged`, which fills a row from an employee number or works out the age from
 * a birth date. These changes stay in the row until it is saved, and `check_before_save` completes
 * new rows just before that. `pb_flg_clicked` takes another path and updates the table directly in
 * a transaction of its own.
 */
#include "recruitment/applicants/w_hr_hire_person.h"

#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "lookups/column_picker/u_cm_select_treeview.h"
#include "recruitment/applicants/group_headings.h"
#include "recruitment/application_dates.h"
#include "runtime/db/transaction.h"
#include "runtime/ui/dialogs.h"
#include "runtime/value/dates.h"

namespace riri {

namespace {

/// Age as a difference of calendar years; none without a birth date.
Value age_on(QDate today, const Value& birthday) {
    // Only the years count: a birth date of 31 December 2000 gives 24 on 1 January 2024.
    if (birthday.is_null())
        return {};
    return today.year() - birthday.date().year();
}

} // namespace

w_hr_hire_person::w_hr_hire_person()
    : w_cm_single_tab("人员应聘信息维护", "d_hr_erc_information_grid_person",
                      "d_hr_erc_information_edit_person") {
    ib_allowlineedit = true;
    toolbar.set({{&pb_add, &pb_delete, &pb_modify, &pb_restore},
                 {&pb_save},
                 {&pb_query, &pb_print},
                 {&pb_flg},
                 {&pb_exit}});
    // Hidden, but `dw_1` is still needed: `fill_from_employee` reads the employee through it.
    tv_1.Hide();
    dw_1.Hide();
    pb_1.Hide();
    name_the_group(dw_grid);
    name_the_group(dw_form);

    // The id is copied before the event is raised, because `ue_unit_changed` reads
    // `is_unit_rowid`.
    tv_1.steer(*this, [this] {
        is_unit_rowid = tv_1.is_row_id;
        on_ue_unit_changed();
    });
    pb_1.on_clicked.extend([this] { dw_mgrid->Retrieve(); });
    pb_flg.on_clicked.extend(this, &w_hr_hire_person::pb_flg_clicked);
    dw_grid.on_itemchanged.extend([this](Row row, const QString& column, const QString& data) {
        return dw_itemchanged(dw_grid, row, column, data);
    });
    dw_form.on_itemchanged.extend([this](Row row, const QString& column, const QString& data) {
        return dw_itemchanged(dw_form, row, column, data);
    });
    dw_form.on_doubleclicked.extend([this] {
        // Picking changes the form's current entry, so outside editing a double click does nothing
        // here.
        if (is_editing())
            gu_select_tree->pick_and_move_on(dw_form);
    });
}

void w_hr_hire_person::ue_unit_changed() {
    if (!is_unit_rowid.isEmpty())
        dw_mgrid->Retrieve(is_unit_rowid);
}

int w_hr_hire_person::dw_itemchanged(u_cm_dw& control, Row row, const QString& column, const QString& data) {
    if (column == "emp_id")
        return fill_from_employee(control, row, data);
    if (column == "birthday") {
        // Text that is no date becomes a null birthday and so empties the age, instead of leaving
        // one that belongs to the previous date.
        const std::optional<QDate> birthday = parse_date(data);
        control.SetItem(row, "age", age_on(gf_cm_get_sysdate().date, birthday ? Value(*birthday) : Value()));
    }
    return 0;
}

/// The employee keeps nationality, education, political status and post as entries of the code table; an
/// application keeps their codes, which its lists show by name.
int w_hr_hire_person::fill_from_employee(u_cm_dw& control, Row row, const QString& number) {
    // Below 1 covers both an unknown number and a negative error result. This check and the next
    // one come before the first `SetItem`, so a refused number leaves the other columns of the row
    // untouched.
    if (dw_1.Retrieve(number) < 1) {
        MessageBox("提示", "不存在该员工，请重新输入!");
        return 1;
    }
    const auto employee = [this](const char* column) { return dw_1.GetItem(1, column); };
    const auto codes =
        sqlca.select_one("SELECT (SELECT item_cd FROM cd_emp_lov WHERE row_id = :nationality), "
                         "(SELECT item_cd FROM cd_emp_lov WHERE row_id = :education), "
                         "(SELECT item_cd FROM cd_emp_lov WHERE row_id = :polity), "
                         "(SELECT item_cd FROM cd_emp_lov WHERE row_id = :station)",
                         {{"nationality", employee("nationality_id")},
                          {"education", employee("education_id")},
                          {"polity", employee("polity_id")},
                          {"station", employee("station_id")}});
    if (!codes) {
        show_database_error();
        return 1;
    }
    // Read once, so that the age and both application dates rest on the same day.
    const QDate today = gf_cm_get_sysdate().date;
    control.SetItem(row, "name", employee("name"));
    control.SetItem(row, "sex_flg", employee("sex_flg"));
    control.SetItem(row, "nationality_id", (*codes)[0]);
    control.SetItem(row, "birthday", employee("birth_dt"));
    control.SetItem(row, "age", age_on(today, employee("birth_dt")));
    control.SetItem(row, "idcard_num", employee("idcard_num"));
    control.SetItem(row, "education_id", (*codes)[1]);
    control.SetItem(row, "polity_id", (*codes)[2]);
    control.SetItem(row, "register_addr", employee("register_addr"));
    control.SetItem(row, "attrib_05", employee("station_dt"));
    control.SetItem(row, "old_dept", employee("org_unit_id"));
    control.SetItem(row, "station_id", (*codes)[3]);
    control.SetItem(row, "sq_qdt", today);
    control.SetItem(row, "sq_sdt", one_year_after(today));
    control.SetItem(row, "flag", "0");
    // "0" is the value that `pb_flg_clicked` later turns into '1'.
    control.SetItem(row, "succeed_flag", "0");
    return 0;
}

/// An application typed without an employee number would otherwise never be listed again.
int w_hr_hire_person::check_before_save() {
    for (Row row = 1; row <= dw_mform->RowCount(); ++row) {
        const ItemStatus status = dw_mform->GetItemStatus(row);
        // Only new rows are completed, and only where the flag is null. A row filled from an
        // employee number already has "0", and a stored row keeps what it has.
        if ((status == ItemStatus::New || status == ItemStatus::NewModified) &&
            dw_mform->GetItem(row, "succeed_flag").is_null())
            dw_mform->SetItem(row, "succeed_flag", "0");
    }
    return w_cm_single_tab::check_before_save();
}

/// Marks at once, whatever is unsaved, every application of the number; what is shown stays until the next
/// query.
void w_hr_hire_person::pb_flg_clicked() {
    const Row row = dw_mgrid->GetRow();
    if (row < 1)
        return;
    const Value number = dw_mgrid->GetItem(row, "emp_id");
    // In SQL a comparison with null is never true, so the update could match no row.
    if (number.is_null())
        return;
    bool marked = false;
    {
        // The inner block ends the guard before the message opens, so no transaction stays open
        // while the clerk reads it.
        TransactionGuard transaction(sqlca);
        // The order of the conditions matters: the commit is reached only if the statement ran and
        // changed at least one row. If any of the three fails, the failure message is shown.
        marked = sqlca.execute("UPDATE er_rec_person SET succeed_flag = '1' WHERE emp_id = :number",
                               {{"number", number}}) &&
                 sqlca.SQLNRows > 0 && transaction.commit();
    }
    MessageBox("系统提示", marked ? "应聘成功!" : "更新应聘结果失败!");
}

RIRI_WINDOW(w_hr_hire_person);

} // namespace riri
