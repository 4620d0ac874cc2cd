/*
 * Keeps the accounts of one unit and one account type in `dw_mgrid`. A choice in the tree or in
 * the type field leads to `ue_parm_changed`, which reads the grid anew for both. Adding reads the
 * unit's employees into the hidden `dw_emp`, lets the picker append rows and stamps them with unit
 * and type; the checks before saving then trim the numbers and refuse second accounts.
 */
#include "payroll/accounts/w_pr_emp_accounts.h"

#include "base/datawindow/dialog_parameters.h"
#include "base/messages/messages.h"
#include "framework/datawindow/trimmed_codes.h"
#include "framework/datawindow/unseen_rows.h"

namespace riri {

w_pr_emp_accounts::w_pr_emp_accounts() : w_cm_single("职工帐号", "d_pr_emp_accounts_grid") {
    Resize(4334, 1940);
    toolbar.arrange();
    set_work_area(896, 144, 2994, 1668);
    dw_emp.Hide();
    dw_accounts_type.SetBorder(false);
    dw_accounts_type.SetScrollBars(false);

    tv_unit.steer(*this, [this] { ue_parm_changed(); });
    dw_accounts_type.on_itemchanged.extend(this, &w_pr_emp_accounts::dw_accounts_type_itemchanged);
    dw_mgrid.on_ue_post_constructor.extend([this] { dw_mgrid.uf_setpopmenu(true); });
}

void w_pr_emp_accounts::open() {
    w_cm_single::open();
    // The type field needs a row before the clerk can choose in it.
    dw_accounts_type.InsertRow();
}

int w_pr_emp_accounts::dw_accounts_type_itemchanged(Row, const QString&, const QString& data) {
    constexpr int drop_entry = 2;
    // A new type would read the grid again and lose the unsaved rows, so the choice is dropped
    // while editing.
    if (is_editing())
        return drop_entry;
    // Taken from `data`, because the row still holds the old value during this event.
    is_accounts_type_id = data;
    ue_parm_changed();
    return 0;
}

void w_pr_emp_accounts::ue_parm_changed() {
    // An earlier query's conditions would hide accounts, and their holders could be added again.
    dw_mgrid.SetSQLSelect(dw_mgrid.is_sqlselect);
    dw_mgrid.il_querycount = 0;
    dw_mgrid.Retrieve(tv_unit.is_row_id, is_accounts_type_id);
}

void w_pr_emp_accounts::ue_add() {
    const Row employees = dw_emp.Retrieve(tv_unit.is_row_id);
    if (employees < 0)
        return;
    if (employees == 0)
        return show_notice("无职工可选!");
    if (is_accounts_type_id.isEmpty())
        return show_notice("请选择帐号类别. ");

    // Counted before the picker appends its rows. With 5 rows and 2 picks, `first_new` is 6 and
    // rows 6 and 7 are stamped; with no pick the loop does not run.
    const Row first_new = dw_mgrid.RowCount() + 1;
    OpenWithParm("w_cm_multi_select", st_cm_multiselect_parm{&dw_emp, "row_id", "emp_num", "name", &dw_mgrid,
                                                             "emp_id", "hr_emp_emp_num", "hr_emp_name"});
    for (Row row = first_new; row <= dw_mgrid.RowCount(); ++row) {
        dw_mgrid.SetItem(row, "org_unit_id", tv_unit.is_row_id);
        dw_mgrid.SetItem(row, "accounts_type_id", is_accounts_type_id);
    }
    wf_set_button_status(SheetStatus::Add);
    if (first_new <= dw_mgrid.RowCount())
        dw_mgrid.ScrollToRow(first_new);
    start_typing();
}

/// The bank takes a number as it stands, and spaces copied in around it would fail or misdirect the transfer.
int w_pr_emp_accounts::check_before_save() {
    trim_codes(dw_mgrid, "accounts_num");
    return 1;
}

/// The picker passes over only those whom the list shows, and the bank would pay into both of two accounts.
int w_pr_emp_accounts::before_updates() {
    if (status() != SheetStatus::Add)
        return 1;
    UnseenRows others;
    // If the other rows cannot be read, the save stops, since a duplicate could not be ruled out.
    if (!others.read(dw_mgrid, tv_unit.is_row_id))
        return -1;
    for (Row row = 1; row <= dw_mgrid.RowCount(); ++row)
        if (dw_mgrid.GetItemStatus(row) == ItemStatus::NewModified &&
            others.find_row("emp_id", dw_mgrid.GetItem(row, "emp_id")) > 0)
            return refuse("职工(" + dw_mgrid.GetItem(row, "hr_emp_name").text() +
                          ")已有该类别的帐号，不能重复添加！");
    return 1;
}

RIRI_WINDOW(w_pr_emp_accounts);

} // namespace riri
