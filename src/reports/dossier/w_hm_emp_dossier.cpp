/*
 * Narrows down from unit to employee to kind of record, each choice feeding the next. Choosing a
 * unit in the tree fills the employee list, and the list's current row sets the employee. The tab
 * decides which grid `dw_mgrid` points to. A change of row or of page ends in
 * `retrieve_page_shown`, which loads that one grid from the stored employee id, so the employee
 * stays chosen while the clerk turns pages. Printing uses the same pointer and so takes the page
 * on view.
 */
#include "base/datawindow/printing.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/sheets/data_tab.h"
#include "framework/sheets/w_cm_sheet.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/db/transaction.h"
#include "runtime/expression/quoting.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// RGB 128, 0, 0.
constexpr dw::Color dark_red = 0x000080;

/// The employee dossier: the clerk chooses a unit, one of its employees and one of thirteen kinds of record,
/// and reads or prints that employee's records of that kind. Nothing here is written.
class w_hm_emp_dossier : public w_cm_sheet {
public:
    w_hm_emp_dossier() : w_cm_sheet("职工档案报表") {
        Resize(3630, 1952);
        tab_1.SetMultiLine(true);
        gb_1.SetTextColor(dark_red);
        pb_exit.Move(3246, 44);
        pb_print.Move(3246, 212);
        tab_1.SetPlace({791, 660, 2770, 1160, anchor::fill});
        // The lambda captures the pointer by value, because it runs after the loop variable is
        // gone.
        for (u_cm_dw_grid* grid : page_grids)
            grid->on_ue_post_constructor.extend([grid] { grid->uf_setselectedcurrentrow(false); });

        tv_1.on_selectionchanged.extend(this, &w_hm_emp_dossier::tv_1_selectionchanged);
        dw_1.on_rowfocuschanged.extend(this, &w_hm_emp_dossier::dw_1_rowfocuschanged);
        tab_1.on_selectionchanged.extend([this](int, int newindex) { tab_1_selectionchanged(newindex); });
        // Stands after the tab's handler is attached, so that an event raised here is not missed.
        tab_1.announce_first_page();
        // Posting queues the event until the click has been dealt with, so the sheet is not closed
        // from inside its own button's handler.
        pb_exit.on_clicked.extend([this] { on_ue_exit.post(); });
        pb_print.on_clicked.extend([this] { on_ue_print.post(); });
    }

    void ue_print() override { gf_cm_dw_printpreview(*dw_mgrid); }

protected:
    void open() override {
        w_cm_sheet::open();
        // The list serves only to choose an employee, so typing in it is switched off.
        dw_1.Modify(" DataWindow.ReadOnly = YES ");
    }

private:
    void tv_1_selectionchanged() {
        // Id and name are stored before the retrieve, which can change the current row and so lead
        // to `retrieve_page_shown`, where the name is written on the page.
        is_unit_id = tv_1.is_row_id;
        is_unit_name = tv_1.is_item_name;
        dw_1.SetTransObject(sqlca);
        dw_1.Retrieve(is_unit_id);
    }

    /// A retrieve that leaves the list empty reports row 0, so the page shown empties too.
    void dw_1_rowfocuschanged(Row currentrow) {
        // Row numbers start at 1. The id selects the records, while the name is only shown.
        is_emp_id = currentrow < 1 ? QString() : dw_1.GetItem(currentrow, "row_id").text();
        is_emp_name = currentrow < 1 ? QString() : dw_1.GetItem(currentrow, "name").text();
        retrieve_page_shown();
    }

    void tab_1_selectionchanged(int newindex) {
        // Pages count from 1 and the vector from 0: page 1 gives `dw_grid10`, page 2 `dw_grid1`
        // and page 13 `dw_grid13`. An index outside that range keeps the previous grid, which is
        // then read again.
        if (newindex >= 1 && newindex <= std::ssize(page_grids))
            dw_mgrid = page_grids[newindex - 1];
        retrieve_page_shown();
    }

    /// The page names the unit and the employee whose records it holds, on paper too.
    void retrieve_page_shown() {
        // Only the page shown is read. The other grids keep what they last held until their page
        // is chosen, which reads them anew for the current employee.
        dw_mgrid->Retrieve(is_emp_id);
        // Quoting keeps the name a single text value inside the expression given to `Modify`.
        dw_mgrid->Modify("t_unit_name.text=" + quoted(is_unit_name));
        dw_mgrid->Modify("t_emp_name.text=" + quoted(is_emp_name));
    }

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {23, 24, 750, 1796, anchor::tall}};
    Placed<GroupBox> gb_1{this, "gb_1", {786, 0, 2414, 660, anchor::wide}, "部门内职工"};
    Placed<pb_cm_exit> pb_exit{this, "pb_exit"};
    Placed<pb_cm_print> pb_print{this, "pb_print"};
    Placed<u_cm_dw_grid> dw_1{this, "dw_1", {823, 52, 2341, 464, anchor::wide}, "d_hr_emp_people_grid"};
    Placed<DataTab> tab_1{this, "tab_1"};
    // The numbers in the names are not positions: this page comes first, and `tabpage_11` follows
    // `tabpage_9`. Each page holds the grid of its own number, and a page added or moved needs the
    // same change in `page_grids`.
    Placed<TabPage> tabpage_10{&tab_1, "tabpage_10", {}, "基本信息"};
    Placed<TabPage> tabpage_1{&tab_1, "tabpage_1", {}, "学历档案"};
    Placed<TabPage> tabpage_2{&tab_1, "tabpage_2", {}, "履历档案"};
    Placed<TabPage> tabpage_3{&tab_1, "tabpage_3", {}, "社会关系"};
    Placed<TabPage> tabpage_4{&tab_1, "tabpage_4", {}, "职务档案"};
    Placed<TabPage> tabpage_5{&tab_1, "tabpage_5", {}, "职称档案"};
    Placed<TabPage> tabpage_6{&tab_1, "tabpage_6", {}, "流动台帐"};
    Placed<TabPage> tabpage_7{&tab_1, "tabpage_7", {}, "奖惩档案"};
    Placed<TabPage> tabpage_8{&tab_1, "tabpage_8", {}, "合同档案"};
    Placed<TabPage> tabpage_9{&tab_1, "tabpage_9", {}, "出国档案"};
    Placed<TabPage> tabpage_11{&tab_1, "tabpage_11", {}, "培训档案"};
    Placed<TabPage> tabpage_12{&tab_1, "tabpage_12", {}, "工资档案"};
    Placed<TabPage> tabpage_13{&tab_1, "tabpage_13", {}, "其它档案"};
    Placed<u_cm_dw_grid> dw_grid10{&tabpage_10, "dw_grid10", {}, "d_hr_emp_informatiion_report"};
    Placed<u_cm_dw_grid> dw_grid1{&tabpage_1, "dw_grid1", {}, "d_hr_emp_education_rep"};
    Placed<u_cm_dw_grid> dw_grid2{&tabpage_2, "dw_grid2", {}, "d_hr_emp_resume_rep_grid"};
    Placed<u_cm_dw_grid> dw_grid3{&tabpage_3, "dw_grid3", {}, "d_hr_emp_relation_rep"};
    Placed<u_cm_dw_grid> dw_grid4{&tabpage_4, "dw_grid4", {}, "d_hr_emp_postn_rep"};
    Placed<u_cm_dw_grid> dw_grid5{&tabpage_5, "dw_grid5", {}, "d_hr_emp_duty_rep"};
    Placed<u_cm_dw_grid> dw_grid6{&tabpage_6, "dw_grid6", {}, "d_hm_report_emp_swap_grid"};
    Placed<u_cm_dw_grid> dw_grid7{&tabpage_7, "dw_grid7", {}, "d_hm_emp_ep"};
    Placed<u_cm_dw_grid> dw_grid8{&tabpage_8, "dw_grid8", {}, "d_hr_emp_contract_rep"};
    Placed<u_cm_dw_grid> dw_grid9{&tabpage_9, "dw_grid9", {}, "d_hm_emp_abroad"};
    Placed<u_cm_dw_grid> dw_grid11{&tabpage_11, "dw_grid11", {}, "d_tr_emp_train"};
    Placed<u_cm_dw_grid> dw_grid12{&tabpage_12, "dw_grid12", {}, "d_hr_emp_payroll_rep"};
    Placed<u_cm_dw_grid> dw_grid13{&tabpage_13, "dw_grid13", {}, "d_hr_emp_variation_rep"};
    // Takes `dw_1` and its column "name", so it must stay declared after that list.
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {1883, 520}, dw_1, "name"};

    /// In the order of the pages.
    const std::vector<u_cm_dw_grid*> page_grids{&dw_grid10, &dw_grid1,  &dw_grid2, &dw_grid3, &dw_grid4,
                                                &dw_grid5,  &dw_grid6,  &dw_grid7, &dw_grid8, &dw_grid9,
                                                &dw_grid11, &dw_grid12, &dw_grid13};

    /// Empty for the tree's root.
    QString is_unit_id;
    // Taken from the tree together with `is_unit_id`, and written on each page when it is read.
    QString is_unit_name;
    /// Empty while the list has no current row.
    QString is_emp_id;
    // Set together with `is_emp_id` and emptied with it, so a page without records does not keep
    // the previous employee's name.
    QString is_emp_name;
    /// The grid of the page shown, which is retrieved and printed.
    u_cm_dw_grid* dw_mgrid = &dw_grid10;
};

RIRI_WINDOW(w_hm_emp_dossier);

} // namespace riri
