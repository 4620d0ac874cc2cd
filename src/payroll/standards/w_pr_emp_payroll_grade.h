#pragma once

#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_single.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "payroll/item_grid/amounts.h"
#include "payroll/item_grid/u_cm_dw_convert.h"
#include "payroll/standards/m_pop_copy_data.h"

namespace riri {

/// The standard amounts of a unit's employees, from which each run starts. The clerk edits them in `dw_edit`,
/// with a column per item; a save moves them into the hidden `dw_mgrid`, which has a row per amount.
///
/// A descendant for other people sets the title and the objects of `dw_mgrid`, `dw_item` and `dw_emp`.
class w_pr_emp_payroll_grade : public w_cm_single {
public:
    w_pr_emp_payroll_grade();

    void ue_set_button_status(const QString& status) override;
    int ue_restore() override;
    void ue_print() override;

    // Copying and pasting for a script, or for an `m_popmenu` that it binds to `dw_edit`, where these three
    // are events too. The clerk's right button opens the grid's own menu instead.

    /// Copies the cell in `il_currow` and `is_copy_column`.
    void ue_copy_data();
    void ue_copy_all() { paste(false); }
    void ue_copy_select() { paste(true); }
    RIRI_EVENT(w_pr_emp_payroll_grade, ue_copy_data);
    RIRI_EVENT(w_pr_emp_payroll_grade, ue_copy_all);
    RIRI_EVENT(w_pr_emp_payroll_grade, ue_copy_select);

    Row il_currow = 0;
    QString is_copy_column;
    std::unique_ptr<m_pop_copy_data> m_popmenu;

protected:
    u_cm_dw& list() override { return dw_edit; }
    void start_typing() override { dw_edit.SetFocus(); }
    [[nodiscard]] int check_before_save() override;
    [[nodiscard]] int before_updates() override;

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 860, 1796, anchor::tall}};
    Placed<u_cm_dw_grid> dw_edit{
        this, "dw_edit", {896, 16, 2294, 1652, anchor::fill}, "d_pr_emp_payroll_edit"};
    Placed<u_cm_fastsite> uo_1{
        this, "uo_1", {1906, 1680, 0, 0, anchor::right | anchor::bottom}, dw_edit, "emp_name"};
    Placed<pb_cm_import> pb_import{this, "pb_import"};
    Placed<DataWindow> dw_item{this, "dw_item", {}, "d_pr_wages_item_list_fixed_a"};
    Placed<DataWindow> dw_emp{this, "dw_emp", {}, "d_pr_emp_list_unit_a"};
    Placed<DataWindow> dw_year_value{this, "dw_year_value", {}, "d_pr_year_stat_emp"};

private:
    AmountGrid amounts();
    void ue_unit_changed();
    void ue_set_value();
    void paste(bool only_selected);

    void choose_import_column();
    /// Fills the chosen column with last year's average monthly income.
    void ue_import();
    /// Why there is nothing to import; "" if there is.
    QString import_obstacle() const;

    u_cm_dw_convert iuo_dw_convert;
    /// Whether `dw_edit` shows the unit's stored standards.
    bool loaded_ = false;
    /// The column that an import fills, and its heading.
    QString is_columnid;
    QString is_columnname;
    Value idc_data = 0;
};

} // namespace riri
