/*
 * Shows four yearly income reports, one to a tab page, all retrieved with the chosen unit and
 * year. The second page takes a further step: its query also fetches the year before into the
 * hidden `dw_21` and copies that year's averages into the visible rows, so that both years stand
 * side by side.
 */
#include "common/dates/date_functions.h"
#include "reports/income/income_sheet.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// A year's payroll income of a unit's subtree: each employee's pay by month, each unit's income per head
/// against the previous year's, and cross-tabs by employee type per month and per unit.
class w_pr_report_year_stat_emp : public income_sheet {
public:
    w_pr_report_year_stat_emp() : income_sheet("工资收入年报表", fields_height) {
        st_1.SetEnabled(false);
        em_1.SetSpin();
        em_1.SetAutoSkip(true);
        pb_1.Move(1740, 16);
        pb_2.Move(1740 + pb_1.Width() + 18, 16);
        // The order must match that of the tab pages, since the base finds the current report by
        // page number. `dw_21` is left out because it only supplies figures to `dw_2`.
        for (u_cm_dw_form* report : {&dw_1, &dw_2, &dw_3, &dw_4})
            place_report(*report);
        dw_21.Hide();
        // The field holds a year alone, so the month of the pair is dropped.
        em_1.on_modified.extend([this] { ii_year = year_and_month(em_1.GetData()).first; });
    }

    void ue_query() override {
        if (!idw_current)
            return;
        idw_current->Retrieve(is_unit_id, ii_year);
        // The other pages are complete after the one retrieval.
        if (ii_tabpage != 2)
            return;
        set_title(*idw_current, is_unit_name + QString("各单位%1年工资收入汇总表").arg(ii_year));
        const Row rows = idw_current->RowCount();
        // Both controls use the same report object, so last year's figure is the `this_avg` of a
        // run one year earlier. For 2024, `dw_21` is filled for 2023, and its `this_avg` goes into
        // `last_avg` of the row with the same `row_id`.
        dw_21.Retrieve(is_unit_id, ii_year - 1);
        copy_by_unit(dw_21, dw_2, rows, {{"this_avg", "last_avg"}});
        // Needed after the copy, so that the group figures take in the new `last_avg` values.
        dw_2.GroupCalc();
    }

private:
    static constexpr int fields_height = 100;

    int ii_year = 0;

    Placed<StaticText> st_1{this, "st_1", {fields_left + 20, 30, 460, 72}, "请选择统计年份："};
    Placed<EditMask> em_1{this, "em_1", {fields_left + 480, 16, 420, 92}, "yyyy年"};

    Placed<TabPage> tabpage_1{&tab_1, "tabpage_1", {}, "职工工资年汇总台帐", "Form!"};
    Placed<TabPage> tabpage_2{&tab_1, "tabpage_2", {}, "部门工资收入汇总表", "Report!"};
    Placed<TabPage> tabpage_3{&tab_1, "tabpage_3", {}, "部门工资收入分类月统计表", "DosEdit!"};
    Placed<TabPage> tabpage_4{&tab_1, "tabpage_4", {}, "部门工资收入分类统计表", "RunReport5!"};
    Placed<u_cm_dw_form> dw_1{&tabpage_1, "dw_1", {}, "d_pr_report_year_stat_header"};
    Placed<u_cm_dw_form> dw_2{&tabpage_2, "dw_2", {}, "d_pr_report_year_stat_org"};
    Placed<u_cm_dw_form> dw_21{&tabpage_2, "dw_21", {}, "d_pr_report_year_stat_org"};
    Placed<u_cm_dw_form> dw_3{&tabpage_3, "dw_3", {}, "d_pr_report_year_stat_emptype"};
    Placed<u_cm_dw_form> dw_4{&tabpage_4, "dw_4", {}, "d_pr_report_year_stat_org_type"};
};

RIRI_WINDOW(w_pr_report_year_stat_emp);

} // namespace riri
