/*
 * Adds three optional filters to the shared summary and passes them on as arguments. `ue_query`
 * collects the filters first and calls `summarise` only when each has given a value. The
 * structures on offer depend on the unit, the period and the payroll type, so `ue_unit_changed`
 * passes these to the chooser.
 */
#include "lookups/lists/choosers.h"
#include "payroll/report_sheet/structure_chooser.h"
#include "payroll/summary/summary_sheet.h"

namespace riri {

/// The payroll summary of wages or bonuses, which can be narrowed to one employee type or station, and to one
/// payroll structure.
class w_pr_wages_stat : public summary_sheet {
public:
    w_pr_wages_stat() : summary_sheet("工资汇总", 3) {
        arrange_fields();
        offer_types({rb_1, "A1", "工资"}, {rb_2, "A2", "奖金"});
        cbx_1.on_clicked.extend([this] { lock_structure_chooser(); });
    }

    void ue_query() override {
        const auto type_and_station = filters.arguments();
        // An empty result ends the query. A filter that is off must therefore still arrive as a
        // value, for which `summarise` takes "null".
        if (!type_and_station)
            return;
        const auto structure = filter_value(cbx_1, dw_select, dw_select.chosen_id(), "请选择薪资结构!");
        if (structure)
            summarise(type_and_station->first, type_and_station->second, *structure);
    }

protected:
    // Reads the button and not `is_payroll_name`, which starts empty. If `rb_1` is checked and
    // reads "工资", the ending is "工资报表".
    QString title_ending() const override { return (rb_1.Checked() ? rb_1 : rb_2).Text() + "报表"; }

private:
    void arrange_fields() {
        // Gives 30 to 35, after the 21 to 25 of the base's fields.
        int tab_order = 30;
        for (Control* field : std::initializer_list<Control*>{&cbx_1, &dw_select, &cbx_type, &dw_emp_type,
                                                              &cbx_station, &dw_emp_station})
            field->SetTabOrder(tab_order++);
    }

    void open() override {
        summary_sheet::open();
        filters.retrieve();
        // The click handler runs only on a click, so the initial state is applied here.
        lock_structure_chooser();
    }

    void ue_unit_changed() override {
        dw_select.offer(is_unit_id, ii_year, ii_month, ii_quarter, is_payroll_type);
    }

    void lock_structure_chooser() { set_read_only(dw_select, !cbx_1.Checked()); }

    Placed<CheckBox> cbx_1{this, "cbx_1", {766, field_line(2), 370, 92}, "薪资结构"};
    Placed<structure_chooser> dw_select{this, "dw_select", {1210, field_line(2), 708, 100}};

    Placed<CheckBox> cbx_type{this, "cbx_type", {2280, field_line(0), 420, 92}, "职工分类："};
    Placed<DataWindow> dw_emp_type{this, "dw_emp_type", {2710, field_line(0), 798, 100}, "dddw_emp_type_dw"};
    Placed<CheckBox> cbx_station{this, "cbx_station", {2280, field_line(1), 420, 92}, "岗位工种："};
    Placed<DataWindow> dw_emp_station{
        this, "dw_emp_station", {2710, field_line(1), 798, 100}, "dddw_emp_station_dw"};
    // Built from the four controls above, so it must stay declared after them: members are
    // constructed in order of declaration.
    TypeAndStationFilters filters{cbx_type, dw_emp_type, cbx_station, dw_emp_station};
};

RIRI_WINDOW(w_pr_wages_stat);

} // namespace riri
