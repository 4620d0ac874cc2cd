/*
 * Shows a unit's stored amounts as one row per employee and one column per item, and turns them
 * back into one row per amount on saving. Choosing a unit reads three hidden lists, rebuilds the
 * columns from the items and fills the cells. A save passes `check_before_save`, which moves the
 * cells into `dw_mgrid`, and `before_updates`, which looks for rows stored meanwhile by others.
 * Copying, pasting and importing change only `dw_edit`, so they too reach the database through a
 * save.
 */
#include "payroll/standards/w_pr_emp_payroll_grade.h"

#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "framework/datawindow/unseen_rows.h"
#include "payroll/item_grid/titled_printout.h"

namespace riri {

w_pr_emp_payroll_grade::w_pr_emp_payroll_grade() : w_cm_single("职工工资标准", "d_pr_wages_grade_grid_a") {
    toolbar.set({{&pb_modify}, {&pb_save, &pb_restore}, {&pb_import}, {&pb_print, &pb_exit}});
    for (DataWindow* hidden :
         std::initializer_list<DataWindow*>{&dw_mgrid, &dw_item, &dw_emp, &dw_year_value})
        hidden->Hide();
    dw_edit.SetBorder(true);
    dw_edit.SetRowFocusIndicator(row_arrow);
    // Has to be registered before the first unit is chosen, since `rebuild` makes the columns from
    // it.
    iuo_dw_convert.uf_register_dw(dw_item, dw_edit, "item_cd", "name");

    tv_1.steer(*this, [this] { ue_unit_changed(); });
    pb_import.on_clicked.extend([this] { ue_import(); });
    dw_edit.on_ue_post_constructor.extend([this] { dw_edit.uf_setpopmenu(true); });
    dw_edit.on_clicked.extend([this] { choose_import_column(); });
    dw_edit.declare_event("ue_copy_data", [this] { ue_copy_data(); });
    dw_edit.declare_event("ue_copy_all", [this] { ue_copy_all(); });
    dw_edit.declare_event("ue_copy_select", [this] { ue_copy_select(); });
}

void w_pr_emp_payroll_grade::ue_set_button_status(const QString& status) {
    w_cm_single::ue_set_button_status(status);
    wf_set_object_status(pb_import, is_editing());
}

int w_pr_emp_payroll_grade::ue_restore() {
    const int result = w_cm_single::ue_restore();
    // The restored lists have to be laid out in the grid again.
    if (result == 1)
        ue_unit_changed();
    return result;
}

int w_pr_emp_payroll_grade::check_before_save() {
    // After a failed read the grid does not show what is stored, so its cells must not be written
    // back.
    if (!loaded_)
        return refuse("工资标准未能读出，不能保存！");
    // Takes over the cell still being typed in; `ue_set_value` would otherwise store its old
    // amount.
    if (dw_edit.AcceptText() != 1)
        return -1;
    ue_set_value();
    return 1;
}

/// A standard that was missing here may have been stored since, and must not get a second row.
int w_pr_emp_payroll_grade::before_updates() {
    UnseenRows others;
    if (!others.read(dw_mgrid, tv_1.is_row_id))
        return -1;
    for (Row row = 1; row <= others.RowCount(); ++row) {
        // Suppose two clerks open a unit where an employee lacks one amount, and both enter it.
        // The second to save finds the other's row here while its own is still `NewModified`, and
        // is refused rather than inserting the pair again.
        const Row mine =
            dw_mgrid.find_row({"emp_id", "payroll_item_id"},
                              {others.GetItem(row, "emp_id"), others.GetItem(row, "payroll_item_id")});
        if (mine > 0 && dw_mgrid.GetItemStatus(mine) == ItemStatus::NewModified)
            return refuse("已有其它用户保存了本单位的标准，请还原后重新修改。");
    }
    return 1;
}

void w_pr_emp_payroll_grade::ue_print() {
    preview_item_grid(dw_edit, Title(), "单位：" + tv_1.is_item_name);
}

// Both `fill` and `store` go through this one mapping, so that amounts are read from and written
// to the same places.
AmountGrid w_pr_emp_payroll_grade::amounts() {
    return {.grid = dw_edit,
            .items = dw_item,
            .values = dw_mgrid,
            .item_id = "row_id",
            .value_item_id = "payroll_item_id",
            .amount = "item_num"};
}

void w_pr_emp_payroll_grade::ue_unit_changed() {
    const QString unit_id = tv_1.is_row_id;
    // The reads stop at the first failure, which may leave the later lists with the previous
    // unit's rows.
    const bool retrieved =
        dw_mgrid.Retrieve(unit_id) >= 0 && dw_emp.Retrieve(unit_id) >= 0 && dw_item.Retrieve(unit_id) >= 0;
    if (!retrieved)
        dw_item.Reset();
    uo_1.clear();
    // `rebuild` stands first so that it also runs after a failed read, when the item list has been
    // emptied.
    loaded_ = iuo_dw_convert.rebuild() && retrieved;
    // The new unit may lack the column chosen for the import; the clerk then has to choose again.
    if (dw_edit.column_number(is_columnid) == 0)
        is_columnid.clear();
    if (!loaded_)
        return;

    // The employees' rows have to exist before the amounts can be filled in.
    append_rows(dw_edit, dw_emp, {{"emp_id", "row_id"}, {"emp_cd", "emp_num"}, {"emp_name", "name"}});
    amounts().fill(0);
}

void w_pr_emp_payroll_grade::ue_set_value() {
    uo_1.clear();
    dw_edit.Sort();
    amounts().store(AmountGrid::AddRows::ForAllCells);
}

void w_pr_emp_payroll_grade::ue_copy_data() {
    // Without a valid column the amount copied earlier stays.
    if (dw_edit.column_number(is_copy_column) == 0)
        return;
    idc_data = dw_edit.GetItemDecimal(il_currow, is_copy_column);
    if (m_popmenu)
        m_popmenu->allow_paste(true);
}

void w_pr_emp_payroll_grade::paste(bool only_selected) {
    // A null amount ends the loop before the first row, so pasting it changes nothing.
    for (Row row = 1; row <= dw_edit.RowCount() && !idc_data.is_null(); ++row)
        if (!only_selected || dw_edit.IsSelected(row))
            dw_edit.SetItem(row, is_copy_column, idc_data);
}

void w_pr_emp_payroll_grade::choose_import_column() {
    is_columnid = dw_edit.GetColumnName();
    // The heading of a column is the object with its name and "_t".
    const dw::Object* heading = dw_edit.definition().object(QString(is_columnid + "_t"));
    is_columnname = heading ? heading->text : QString();
}

void w_pr_emp_payroll_grade::ue_import() {
    if (!is_editing() || dw_edit.AcceptText() != 1)
        return;
    // The import takes the previous year: on a day in 2025 it reads 2024.
    const int year = Value(gu_app_manager->uf_get_sysdate()).date().year() - 1;
    if (dw_year_value.Retrieve(year, tv_1.is_row_id) < 0)
        return;
    // Only now, as one of the checks counts the rows just retrieved.
    if (const QString obstacle = import_obstacle(); !obstacle.isEmpty())
        return show_notice(obstacle);
    const QString question = QString("系统将导入%1年的工资数据到%2列!").arg(year).arg(is_columnname);
    if (MessageBox(notice_title, question, Icon::Information, Buttons::YesNo) != Answer::Yes)
        return;

    for (Row row = 1; row <= dw_edit.RowCount(); ++row) {
        // `find_row` gives 0 for an employee without a figure; the cell then keeps its amount and
        // the loop goes on after the notice.
        if (const Row found = dw_year_value.find_row("row_id", dw_edit.GetItem(row, "emp_id")))
            dw_edit.SetItem(row, is_columnid, dw_year_value.GetItem(found, "sum_value"));
        else
            show_notice(QString("第%1行%2的工资数据未能成功导入,\r\n确定后系统继续导入未完成的数据!")
                            .arg(row)
                            .arg(dw_edit.GetItem(row, "emp_name").text()));
    }
}

QString w_pr_emp_payroll_grade::import_obstacle() const {
    if (dw_edit.RowCount() == 0)
        return "当前单位没有人员需要导入历史数据!";
    if (dw_year_value.RowCount() == 0)
        return "当前单位没有历史数据!";
    if (is_columnid.isEmpty())
        return "请在导入数据前选择对应的列!";
    return {};
}

RIRI_WINDOW(w_pr_emp_payroll_grade);

} // namespace riri
