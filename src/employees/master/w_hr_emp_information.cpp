/*
 * Joins a tree of units to the grid and form of their employees, and takes an employee's record
 * from the start of an add to the commit. Choosing a unit stores its id in `is_unit_rowid`, on
 * which the grid's retrieval, the vacancy check and a new row all depend. A save passes the wage
 * check; once it is committed, the waiting picture is stored and the shared names are compared.
 * The flag that allows reading stored photographs goes off when an add begins, and both the commit
 * and the discarding of changes must turn it on again.
 */
#include "employees/master/w_hr_emp_information.h"

#include "base/messages/messages.h"
#include "base/shared_data/share_datastore.h"
#include "employees/master/employee_names.h"
#include "lookups/column_picker/u_cm_select_treeview.h"
#include "runtime/expression/quoting.h"

namespace riri {

w_hr_emp_information::w_hr_emp_information()
    : w_hr_emp_information("职工基本信息档案维护", "d_hr_emp_information_grid_argu",
                           "d_hr_emp_informatiion_form") {}

w_hr_emp_information::w_hr_emp_information(const QString& title, const QString& grid_object,
                                           const QString& form_object)
    : w_cm_single_tab(title, grid_object, form_object) {
    lay_out();
    dw_photo.uf_setautosetrowidvalue(true);

    tv_1.steer(*this, [this] {
        // Must be copied before the event, whose handler retrieves by `is_unit_rowid`.
        is_unit_rowid = tv_1.is_row_id;
        on_ue_unit_changed();
    });
    dw_form.on_doubleclicked.extend([this] {
        if (is_editing())
            gu_select_tree->pick_and_move_on(dw_form);
    });
    add_identity_card_check(dw_form);
    dw_form.on_itemfocuschanged.extend([this](Row row, const QString& column) {
        if (column == "station_id")
            offer_stations_of_category(row);
    });
    // A station is offered by its category, so one chosen under the former category is emptied.
    dw_form.on_itemchanged.extend([this](Row row, const QString& column, const QString&) {
        if (column == "emp_type_id")
            dw_form.SetItem(row, "station_id", "");
    });
    p_1.on_rbuttondown.extend(this, &w_hr_emp_information::p_1_rbuttondown);
    p_2.on_rbuttondown.extend(this, &w_hr_emp_information::p_2_rbuttondown);
    p_2.on_doubleclicked.extend(this, &w_hr_emp_information::p_2_doubleclicked);
}

/// Larger than other sheets, so that the whole form shows at once.
void w_hr_emp_information::lay_out() {
    Resize(5200, 2220);
    set_work_area(896, 16, 3860, 2076);
    pb_query.Hide();
    pb_print.Hide();
    dw_photo.Hide();

    // The grid gives up the height of the search bar, which takes its place below. With a grid at
    // 100, 1000 high, and a bar of 80, the list ends at 1020, the grid becomes 920 high and the
    // bar fills 1020 to 1100.
    const int list_bottom = dw_grid.Y() + dw_grid.Height() - uo_1.Height();
    dw_grid.Resize(dw_grid.Width(), list_bottom - dw_grid.Y());
    uo_1.SetPlace({dw_grid.X(), list_bottom, uo_1.Width(), uo_1.Height(), anchor::bottom});

    for (Picture* picture : {&p_1, &p_2}) {
        picture->SetPlace({3400, 36, 370, 420});
        picture->SetBorder(Border::Box);
    }
    show_empty_frame();
}

// On the tree's root nothing is retrieved, and the grid keeps the rows it had.
void w_hr_emp_information::ue_unit_changed() {
    if (!is_unit_rowid.isEmpty())
        dw_mgrid->Retrieve(is_unit_rowid);
}

void w_hr_emp_information::pb_add_clicked() {
    if (is_unit_rowid.isEmpty())
        show_notice("请选择好相应的组织后再添加职工档案!");
    else if (unit_has_vacancy()) {
        // Goes off before the ancestor's part, so that opening the page for the new row reads no
        // stored photograph.
        ib_findpicture = false;
        w_cm_single_tab::pb_add_clicked();
    }
}

/// Tells the clerk if it has not. Everybody in the unit counts, retired or not.
bool w_hr_emp_information::unit_has_vacancy() const {
    // Gives the places left: a limit of 10 with 9 employees leaves 1 and allows the add, with 10
    // it leaves 0 and refuses. A null limit makes the difference null, which gets a message of its
    // own.
    const Lookup vacancies =
        sqlca.look_up("SELECT org_limited - (SELECT count(*) FROM hr_emp WHERE org_unit_id = :unit) "
                      "FROM cd_org_unit WHERE row_id = :unit",
                      {{"unit", is_unit_rowid}});
    if (vacancies.value > 0)
        return true;

    if (vacancies.failed())
        show_database_error();
    else if (vacancies.found() && vacancies.value.is_null())
        MessageBox("提示", "没有设置本部门定岗定编人数，请设定后再添加");
    else
        MessageBox("提示", "本部门定岗定编人数已满，若想继续增加，请与有关部门联系");
    return false;
}

void w_hr_emp_information::fill_new_row(Row row) {
    dw_mform->SetItem(row, "org_unit_id", is_unit_rowid);
    // Otherwise the photograph of the employee shown before would stand beside the new row.
    show_empty_frame();
}

void w_hr_emp_information::offer_stations_of_category(Row row) {
    const Value category = dw_form.GetItem(row, "emp_type_id");
    if (category.is_empty()) {
        show_notice("请先选择{岗位分类}！");
        dw_form.SetColumn("emp_type_id");
    } else {
        gu_share_datastore->uf_filter_datastore("dddw_emp_station_notshare",
                                                "lov_type_id = " + quoted(category.text()));
    }
}

int w_hr_emp_information::ue_detail_save() {
    return check_station_wages(*dw_mform, wage_check);
}

void w_hr_emp_information::after_commit(Change change) {
    wf_findpicture(true);
    // The form cannot leave its row during an edit, so this is the one the picture was loaded for.
    if (const Row row = dw_mform->GetRow(); change != Change::Delete && row > 0) {
        store_photograph(dw_mform->GetItem(row, "row_id"));
        learn_employee_name(*dw_mform);
    }
}

void w_hr_emp_information::discard_changes() {
    w_cm_single_tab::discard_changes();
    // A picture loaded during the abandoned edit would otherwise be stored by the next save.
    i_pic.clear();
    wf_findpicture(true);
}

RIRI_WINDOW(w_hr_emp_information);

} // namespace riri
