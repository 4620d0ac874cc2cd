#include "recruitment/staffing_needs/staffing_need_sheet.h"

#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "recruitment/application_dates.h"
#include "runtime/db/transaction.h"
#include "runtime/expression/quoting.h"

namespace riri {

staffing_need_sheet::staffing_need_sheet()
    : w_cm_single_tab("分支机构人才需求信息维护", "d_hr_erc_dept_grid", "d_hr_erc_dept_edit") {
    ib_allowlineedit = true;
    set_work_area(736, 16, 2454, 1796);
    toolbar.set({{&pb_add, &pb_delete, &pb_modify, &pb_restore},
                 {&pb_save},
                 {&pb_1, &pb_query, &pb_print},
                 {&pb_exit}});
    pb_1.Hide();
    dw_1.Hide();
    dw_code.Hide();
    dw_form.uf_addchinesemodecolumn({"dept_per", "reason", "station_text", "dept_text"});

    tv_1.steer(*this, [this] {
        take_unit();
        on_ue_unit_changed();
    });
    pb_1.on_clicked.extend(this, &staffing_need_sheet::pb_1_clicked);
    dw_grid.on_itemchanged.extend([this](Row row, const QString& column, const QString&) {
        apply_applicant_rule(dw_grid, row, column);
        if (column == "dept_per")
            applicant_changed_in_list();
    });
    dw_form.on_itemchanged.extend([this](Row row, const QString& column, const QString&) {
        apply_applicant_rule(dw_form, row, column);
    });
}

void staffing_need_sheet::ue_unit_changed() {
    if (!is_unit_rowid.isEmpty())
        retrieve_needs();
}

/// Reading the needs again would drop what is being typed, as a query would.
void staffing_need_sheet::ue_set_button_status(const QString& status) {
    w_cm_single_tab::ue_set_button_status(status);
    wf_set_object_status(pb_1, !is_editing());
}

void staffing_need_sheet::retrieve_needs() {
    dw_mgrid->Retrieve();
    dw_mgrid->SetFilter("dept_id = " + quoted(need_unit()));
    dw_mgrid->Filter();
}

QDate staffing_need_sheet::applicant_deadline(QDate today) const {
    return one_year_after(today);
}

void staffing_need_sheet::pb_add_clicked() {
    if (is_unit_rowid.isEmpty())
        show_notice("请选择好相应的部门后再添加人员需求信息!");
    else if (unit_has_head_count())
        w_cm_single_tab::pb_add_clicked();
}

/// Only a unit whose head count is known may ask for staff; the needs are not weighed against it. A unit
/// that another user has removed meanwhile has no head count either.
bool staffing_need_sheet::unit_has_head_count() const {
    const Lookup limit =
        sqlca.look_up("SELECT org_limited FROM cd_org_unit WHERE row_id = :unit", {{"unit", is_unit_rowid}});
    if (limit.failed()) {
        show_database_error();
        return false;
    }
    if (limit.value.is_null()) {
        MessageBox("提示", "没有设置本部门定岗定编人数，请设定后再添加");
        return false;
    }
    return true;
}

void staffing_need_sheet::fill_new_row(Row row) {
    const QDate today = gf_cm_get_sysdate().date;
    dw_mform->SetItem(row, "dept_id", need_unit());
    dw_mform->SetItem(row, "dept_date_q", today);
    dw_mform->SetItem(row, "dept_date_s", today);
    dw_mform->AcceptText();
}

/// The applicant's name stamps the need anew. Without a chosen unit the list may still show another's
/// needs, which must not lose their unit.
void staffing_need_sheet::apply_applicant_rule(u_cm_dw& control, Row row, const QString& column) {
    if (column != "dept_per")
        return;
    const QDate today = gf_cm_get_sysdate().date;
    if (!is_unit_rowid.isEmpty())
        control.SetItem(row, "dept_id", need_unit());
    control.SetItem(row, "dept_date_q", today);
    control.SetItem(row, "dept_date_s", applicant_deadline(today));
}

} // namespace riri
