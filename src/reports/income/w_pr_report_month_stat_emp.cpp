/*
 * Shows two income reports on two tab pages, both driven by month fields whose values are kept in
 * the `ii_` members. On the first page the query fills `dw_1`, then fetches a second result into
 * the hidden `dw_11` and copies its figures across by unit. On the second page it goes to
 * `ue_query_tab2`, which checks the filters and the range before it retrieves the averages into
 * `dw_2`. The fields that serve the averages alone are enabled as the pages change.
 */
#include "base/messages/messages.h"
#include "common/dates/date_functions.h"
#include "lookups/lists/choosers.h"
#include "reports/income/income_sheet.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// The month's payroll income of a unit's subtree beside that from January to the month, and the average
/// income over some months of a year down to a depth, perhaps of one employee type or one station.
class w_pr_report_month_stat_emp : public income_sheet {
public:
    w_pr_report_month_stat_emp() : income_sheet("工资收入月报表", fields_height) {
        gb_1.SetPlace({fields_left, 16, 3250 - fields_left, fields_height});
        // The group box ends at 3250 and the buttons start at 3590 - 320 = 3270, one above the
        // other to its right.
        pb_1.Move(fields_right - 320, 24);
        pb_2.Move(fields_right - 320, 24 + pb_1.Height() + 12);
        em_1.SetSpin();
        em_3.SetSpin();
        em_level.SetSpin("1~5");
        // Placed in page order, so that page 1 finds `dw_1` and page 2 finds `dw_2`. The hidden
        // `dw_11` sits on the first page too but must stay out of this list, or it would take a
        // page number.
        place_report(dw_1);
        place_report(dw_2);
        dw_2.SetHSplitScroll(true);
        dw_11.Title = "当月工资汇总";
        dw_11.Hide();

        // The queries read these members and not the fields, so a field's new value counts once
        // its modified event has run.
        em_1.on_modified.extend([this] { std::tie(ii_year, ii_month) = year_and_month(em_1.GetData()); });
        em_3.on_modified.extend(
            [this] { std::tie(ii_year_end, ii_month_end) = year_and_month(em_3.GetData()); });
        em_level.on_modified.extend([this] { ii_level = static_cast<int>(em_level.GetData().integer()); });
    }

    void ue_query() override {
        // The second page needs more arguments than the common retrieval below passes.
        if (ii_tabpage == 2)
            return ue_query_tab2();
        if (!idw_current)
            return;
        idw_current->Retrieve(is_unit_id, ii_year, ii_month);
        if (ii_tabpage != 1)
            return;
        set_title(*idw_current,
                  is_unit_name + QString("各单位%1年%2月工资收入汇总表").arg(ii_year).arg(ii_month));
        // Taken after the retrieval, since it bounds the search for matching units in
        // `copy_by_unit`.
        const Row rows = idw_current->RowCount();
        dw_11.Retrieve(is_unit_id, ii_year, ii_month);
        // Overwrites the two columns in the rows whose `row_id` also occurs in `dw_11`; the other
        // rows keep what the first retrieval gave them.
        copy_by_unit(dw_11, *idw_current, rows, {{"emp_count", "emp_count"}, {"payroll", "payroll"}});
        // The copied figures arrived after the retrieval, so the groups are calculated again to
        // take them in.
        idw_current->GroupCalc();
    }

    /// The average income over the months from `em_1` to `em_3`, which must be of one year.
    void ue_query_tab2() {
        // No result ends the query here, with the title and the rows of the last run still in
        // place.
        const auto type_and_station = filters.arguments();
        if (!type_and_station)
            return;
        // The report takes one year and two months. A range from 2023年11月 to 2024年2月 compares 2023
        // with 2024 and is refused, with the focus put on the end month; 2024年2月 to 2024年5月 passes
        // as 2024, 2 and 5.
        if (ii_year != ii_year_end) {
            show_notice("请修改统计年份，汇总只能在同一年度内进行！");
            em_3.SetFocus();
            return;
        }
        set_title(
            dw_2,
            is_unit_name +
                QString("各单位%1年%2月—%3月工资收入汇总表").arg(ii_year).arg(ii_month).arg(ii_month_end));
        dw_2.Retrieve(is_unit_id, ii_year, ii_month, ii_month_end, type_and_station->first,
                      type_and_station->second, ii_level);
    }

protected:
    void open() override {
        income_sheet::open();
        // Runs once the base has opened the sheet, ahead of the queries that ask the filters for
        // their arguments.
        filters.retrieve();
    }

    /// The range, the depth and the filters are for the average income only.
    void page_selected(int index) override {
        for (Control* field : std::initializer_list<Control*>{&em_3, &em_level, &cbx_type, &cbx_station,
                                                              &dw_emp_type, &dw_emp_station})
            field->SetEnabled(index == 2);
    }

private:
    // Also passed to the base constructor, before this class's own members exist; being a
    // compile-time constant, it can be used there. The second line of fields ends at 176 + 92 =
    // 268, just where the box does, 16 + 252.
    static constexpr int fields_height = 252;
    static constexpr int line_0 = 84;
    static constexpr int line_1 = 176;

    int ii_month = 0;
    int ii_year = 0;
    int ii_year_end = 0;
    int ii_month_end = 0;
    int ii_level = 0;

    Placed<GroupBox> gb_1{this, "gb_1", {}, "选择月份及类别："};
    Placed<StaticText> st_3{this, "st_3", {590, line_0 + label_drop, 70, 72}, "从"};
    Placed<EditMask> em_1{this, "em_1", {660, line_0, 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_4{this, "st_4", {1120, line_0 + label_drop, 70, 72}, "到"};
    Placed<EditMask> em_3{this, "em_3", {1190, line_0, 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_1{this, "st_1", {1670, line_0 + label_drop, 290, 72}, "汇总层次："};
    Placed<EditMask> em_level{this, "em_level", {1960, line_0, 170, 92}, "0"};
    Placed<CheckBox> cbx_type{this, "cbx_type", {590, line_1, 420, 92}, "职工分类："};
    Placed<DataWindow> dw_emp_type{this, "dw_emp_type", {1010, line_1, 798, 92}, "dddw_emp_type_dw"};
    Placed<CheckBox> cbx_station{this, "cbx_station", {1850, line_1, 420, 92}, "岗位工种："};
    Placed<DataWindow> dw_emp_station{this, "dw_emp_station", {2270, line_1, 760, 92}, "dddw_emp_station_dw"};
    // Declared after the four controls it is given, because members are built in the order of
    // their declaration.
    TypeAndStationFilters filters{cbx_type, dw_emp_type, cbx_station, dw_emp_station};

    Placed<TabPage> tabpage_1{&tab_1, "tabpage_1", {}, "部门工资收入汇总表", "Report!"};
    Placed<TabPage> tabpage_2{&tab_1, "tabpage_2", {}, "工资平均收入汇总表", "DataWindow!"};
    Placed<u_cm_dw_form> dw_1{&tabpage_1, "dw_1", {}, "d_pr_report_month_stat_org_addup"};
    Placed<u_cm_dw_form> dw_11{&tabpage_1, "dw_11", {}, "d_pr_report_month_stat_org"};
    Placed<u_cm_dw_form> dw_2{&tabpage_2, "dw_2", {}, "d_pr_report_month_stat_org_con"};
};

RIRI_WINDOW(w_pr_report_month_stat_emp);

} // namespace riri
