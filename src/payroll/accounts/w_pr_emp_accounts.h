#pragma once

#include "framework/sheets/w_cm_single.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// The bank accounts of one type that a unit's employees are paid into.
///
/// A descendant for other people sets the title and the object of `dw_emp`.
class w_pr_emp_accounts : public w_cm_single {
public:
    w_pr_emp_accounts();

    /// Appends a row for each employee whom the clerk picks.
    void ue_add() override;

protected:
    void open() override;
    [[nodiscard]] int check_before_save() override;
    [[nodiscard]] int before_updates() override;

    Placed<u_cm_org_unit_treeview> tv_unit{this, "tv_unit", {18, 16, 860, 1796, anchor::tall}};
    Placed<StaticText> st_2{this, "st_2", {896, 48, 380, 72}, "选择帐号类别:"};
    Placed<DataWindow> dw_accounts_type{
        this, "dw_accounts_type", {1284, 28, 668, 100}, "d_pr_accounts_type_select"};
    Placed<DataWindow> dw_emp{this, "dw_emp", {}, "d_pr_emp_list_unit_a"};

private:
    int dw_accounts_type_itemchanged(Row row, const QString& column, const QString& data);
    void ue_parm_changed();

    QString is_accounts_type_id;
};

} // namespace riri
