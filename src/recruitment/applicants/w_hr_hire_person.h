#pragma once

#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// The group's own employees applying for posts: an application is filled from the employee master by the
/// employee's number, and "结果" marks every application of that number successful, so that it is no longer
/// listed.
class w_hr_hire_person : public w_cm_single_tab {
public:
    w_hr_hire_person();

    /// Lists the pending applications once a unit is chosen; the tree is hidden, so none ever is.
    virtual void ue_unit_changed();
    RIRI_EVENT(w_hr_hire_person, ue_unit_changed);

protected:
    [[nodiscard]] int check_before_save() override;

    virtual void pb_flg_clicked();

private:
    /// 1 refuses the entry.
    int dw_itemchanged(u_cm_dw& control, Row row, const QString& column, const QString& data);
    int fill_from_employee(u_cm_dw& control, Row row, const QString& number);

    Placed<pb_cm_core> pb_flg{this, "pb_flg", {}, "结果", "res\\price.bmp"};
    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {23, 20, 741, 1892, anchor::tall}};
    /// The employee an application names.
    Placed<u_cm_dw> dw_1{this, "dw_1", {}, "d_hr_erc_informaiton_retrieve_person"};
    Placed<pb_cm_core> pb_1{this, "pb_1", {}, "检索", "res\\price.bmp"};

    QString is_unit_rowid;
};

} // namespace riri
