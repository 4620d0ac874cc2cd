#pragma once

#include "base/payroll/payroll_figures.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_master_detail_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "payroll/item_grid/amounts.h"
#include "payroll/item_grid/u_cm_dw_convert.h"
#include "payroll/monthly/run_state.h"
#include "runtime/datawindow/cell_table.h"
#include "runtime/ui/controls/edits.h"

namespace riri {

/// The monthly payroll: creates, calculates, saves and audits the runs of one unit, payroll type and month.
///
/// The clerk works in `dw_edit`, a row per employee and a column per item. That is a working copy of the
/// value rows in `dw_dgrid1`, which receive its amounts only when the run is saved.
///
/// A sheet for another kind of run sets its title and the three `is_` variables that name the kind, and may
/// give `dw_form`, `dw_emp` and `dw_payroll_grade` other objects with the same columns and arguments.
class w_pr_month_payroll : public w_cm_master_detail_tab {
public:
    w_pr_month_payroll();

    virtual void ue_calc();
    virtual void ue_audit();
    RIRI_EVENT(w_pr_month_payroll, ue_calc);
    RIRI_EVENT(w_pr_month_payroll, ue_audit);

    void ue_postopen() override;
    void ue_set_button_status(const QString& status) override;
    [[nodiscard]] int ue_preadd() override;
    [[nodiscard]] int ue_premodify() override;
    [[nodiscard]] int ue_predelete() override;
    [[nodiscard]] int ue_detail_save() override;
    [[nodiscard]] int ue_delete_all_detail() override;
    void ue_print() override;

protected:
    int tab_single_selectionchanging(int oldindex, int newindex) override;
    void start_typing() override;

    void load_details(Row row) override;
    /// Reads the employees, amounts and items of `is_org_payroll_id`, or empties them for none, and shows
    /// them.
    virtual void ue_org_payroll_changed();
    void wf_org_payroll_changed() { ue_org_payroll_changed(); }
    void discard_changes() override;
    void fill_new_row(Row row) override;

    std::vector<u_cm_dw*> checked_controls() override;
    [[nodiscard]] int check_before_save() override;
    [[nodiscard]] int before_updates() override;
    [[nodiscard]] int after_updates() override;
    void after_commit(Change change) override;

    QString is_payroll_tye = "A1";
    /// What the refusals call a run.
    QString is_payroll_name = "本月工资";
    /// "A" pays those in service, who are also assessed; "B" pays retirees.
    QString is_status_flg = "A";

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 1000, 1796, anchor::tall}};
    Placed<StaticText> st_1{this, "st_1", {1040, 34, 300, 76}, "工资月份："};
    Placed<EditMask> em_month{this, "em_month", {1340, 24, 460, 92}, "yyyy年mm月"};
    Placed<u_cm_dw_grid> dw_edit{
        this, "dw_edit", {1036, 632, 2154, 1044, anchor::fill}, "d_pr_emp_payroll_edit"};
    Placed<u_cm_fastsite> uo_1{
        this, "uo_1", {1906, 1686, 0, 0, anchor::right | anchor::bottom}, dw_edit, "emp_name"};
    Placed<pb_cm_start> pb_calc{this, "pb_calc"};
    Placed<pb_cm_audit> pb_audit{this, "pb_audit"};

    // The current run, beside its value rows.
    Placed<u_cm_dw_grid> dw_payroll_emp{this, "dw_payroll_emp", {}, "d_pr_emp_payroll_grid"};
    Placed<DataWindow> dw_item{this, "dw_item", {}, "d_pr_wages_item_orgpayroll"};

    // What a new run is made from.
    Placed<DataWindow> dw_current_item{this, "dw_current_item", {}, "d_cd_payroll_cfg_item_current"};
    Placed<DataWindow> dw_emp{this, "dw_emp", {}, "d_pr_emp_list_unit_a"};
    Placed<DataWindow> dw_payroll_grade{this, "dw_payroll_grade", {}, "d_pr_wages_grade_amounts_a"};
    Placed<DataWindow> dw_assess{this, "dw_assess", {}, "d_aa_org_assess_for_payroll"};
    Placed<DataWindow> dw_assess_item{this, "dw_assess_item", {}, "d_aa_review_item_for_payroll"};

private:
    void arrange_controls_of_run();
    /// Those that hold rows for the scripts alone.
    void hide_row_holders();
    bool is_passed() const;
    QString passed_refusal(Change change) const;

    // load_run.cpp
    void take_month();
    void ue_parm_changed();
    /// Stays on the current run.
    void reload_list();
    void ue_rebuild_edit();
    void ue_get_value();
    AmountGrid amounts();

    // create_run.cpp
    bool takes_assessments() const { return is_status_flg == "A"; }
    void ue_set_payroll_emp();
    void ue_set_item();
    /// The period and a notice of a month without an assessment; `fill_new_grid` takes its results.
    void ue_get_assess(Row run);
    /// Into `new_amounts_`. False, after telling why, if they could not be read.
    [[nodiscard]] bool read_standards();
    void fill_new_grid();
    void fill_header(Row run);
    void number_runs();
    void let_go_of_sources();

    // save_run.cpp
    /// Shows every employee again. False, after telling why, if the grid could not be built.
    [[nodiscard]] bool show_whole_run();
    [[nodiscard]] int take_free_number();
    [[nodiscard]] int hold_open_run();
    [[nodiscard]] int refresh_income();
    [[nodiscard]] int check_station_wages();
    [[nodiscard]] int check_unit_budget();

    u_cm_dw_convert iuo_dw_convert;
    /// The amounts of a new run, for the employees of `dw_emp` and the items that `dw_item` is then given, in
    /// their order, taken in as their sources are read: the standards, and then the results that replace
    /// them. A large unit has as many standards as the run has amounts, so they are kept no longer than the
    /// add, and more compactly than as the rows of a store.
    std::optional<CellTable> new_amounts_;
    /// False if an item's code cannot name a column. The grid is then empty.
    bool grid_is_built_ = true;
    /// A save has found runs of the month that the list lacks.
    bool list_is_stale_ = false;
    /// The months whose summed income the save changes: that of the run as it was stored, and as it is.
    std::vector<PayrollMonth> changed_months_;

    QString is_unit_id;
    /// 0 while no month is chosen.
    int ii_year = 0;
    int ii_month = 0;
    /// The run that was last loaded; empty for none, and for one that has yet to be saved.
    QString is_org_payroll_id;
};

} // namespace riri
