#pragma once

#include "common/calendar/u_cm_calendar.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_master_detail_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/statics.h"

namespace riri {

/// The monthly assessment of a unit: its period, its employees, and a row for each employee and item, whose
/// sums come from the daily records and whose payroll values the unit's wage run takes over.
///
/// The header and the employees stay out of sight. They are details like the items: read with the header,
/// saved after it (items first), and restored with it.
class w_aa_review : public w_cm_master_detail_tab {
public:
    w_aa_review();

    virtual void ue_unit_changed();
    virtual void ue_parm_changed();
    virtual void ue_calc();
    virtual void ue_calc_payroll();
    RIRI_EVENT(w_aa_review, ue_unit_changed);
    RIRI_EVENT(w_aa_review, ue_parm_changed);
    RIRI_EVENT(w_aa_review, ue_calc);
    RIRI_EVENT(w_aa_review, ue_calc_payroll);

    void ue_postopen() override;
    void ue_set_button_status(const QString& status) override;
    void ue_print() override;
    [[nodiscard]] int ue_preadd() override;
    void ue_add_detail() override;

protected:
    void open() override;
    std::vector<u_cm_dw*> detail_grids() override { return {&dw_dgrid1, &dw_dgrid2}; }
    void fill_new_row(Row row) override;
    void start_typing() override;
    [[nodiscard]] int before_updates() override;

    Placed<u_cm_org_unit_treeview> tv_unit{this, "tv_unit", {9, 8, 681, 1792, anchor::tall}};
    Placed<GroupBox> gb_1{this, "gb_1", {763, 16, 2363, 204}, "请选择考核月份及起止日期："};
    Placed<StaticText> st_1{this, "st_1", {873, 104, 297, 60}, "考核月份：", Alignment::Right};
    Placed<EditMask> em_month{this, "em_month", {1179, 96, 389, 76}, "yyyy年mm月"};
    Placed<StaticText> st_2{this, "st_2", {1614, 104, 297, 60}, "开始日期：", Alignment::Right};
    Placed<u_cm_calendar> uo_start{this, "uo_start", {1915, 88}};
    Placed<StaticText> st_3{this, "st_3", {2386, 104, 297, 60}, "截止日期：", Alignment::Right};
    Placed<u_cm_calendar> uo_end{this, "uo_end", {2683, 88}};
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {1929, 1688, 0, 0, anchor::right | anchor::bottom}};
    Placed<pb_cm_start> pb_calc{this, "pb_calc"};
    Placed<pb_cm_start> pb_calc_payroll{this, "pb_calc_payroll"};

    Placed<u_cm_dw_grid> dw_dgrid2{this, "dw_dgrid2", {}, "d_aa_review_grid"};
    /// The paid employees of the unit in service, whom an add assesses.
    DataStore dw_emp{"d_pr_emp_list_unit_a"};
    DataStore dw_day_assess{"d_aa_day_assess_sum"};
    /// Every assessment item with the payroll item that it feeds and its rate, read once when the sheet
    /// opens.
    DataStore dw_rate{"d_cd_assess_item_grid"};

    QString is_unit_id;
    /// 0 while the month edit is empty.
    int il_year = 0;
    int il_month = 0;
    /// Midnights of the first and the last day of the period, which both count whole; null for none.
    Value idt_start;
    Value idt_end;

private:
    void arrange_controls();

    // period.cpp
    void take_month();
    void show_period();
    void take_date(u_cm_calendar& calendar, Value& date);

    // entry.cpp
    int dw_dgrid1_itemchanged(Row row, const QString& column, const QString& data);

    // summation.cpp
    void pb_calc_clicked();
    bool has_sums() const;
    /// Of the employee's rows, the one for the item, or else the first that has no item; 0 for neither.
    Row row_for(const std::vector<Row>& rows, const Value& item) const;
};

} // namespace riri
