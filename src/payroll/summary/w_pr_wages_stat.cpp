#include "base/messages/messages.h"
#include "payroll/report_sheet/structure_chooser.h"
#include "payroll/summary/summary_sheet.h"

namespace riri {
namespace {

void set_read_only(DataStore& chooser, bool read_only) {
    chooser.modify([&](Definition& field) { field.read_only = read_only; });
}

/// The choosers of employee type and station hold a name until an id is picked.
QString picked_id(const DataStore& chooser) {
    const QString held = chooser.GetItem(chooser.GetRow(), "name").text();
    return std::ranges::all_of(held, [](QChar each) { return each >= '0' && each <= '9'; }) ? held
                                                                                            : QString();
}

} // namespace

/// The payroll summary of wages or bonuses, which can be narrowed to one employee type or station, and to one
/// payroll structure.
class w_pr_wages_stat : public summary_sheet {
public:
    w_pr_wages_stat() : summary_sheet("工资汇总", 3) {
        arrange_fields();
        offer_types({rb_1, "A1", "工资"}, {rb_2, "A2", "奖金"});
        cbx_type.on_clicked.extend([this] { switch_filters(cbx_station); });
        cbx_station.on_clicked.extend([this] { switch_filters(cbx_type); });
        cbx_1.on_clicked.extend([this] { lock_unused_choosers(); });
    }

    void ue_query() override {
        const auto type = filter_value(cbx_type, dw_emp_type, picked_id(dw_emp_type), "请选择职工分类!");
        if (!type)
            return;
        const auto station =
            filter_value(cbx_station, dw_emp_station, picked_id(dw_emp_station), "请选择岗位工种!");
        if (!station)
            return;
        const auto structure = filter_value(cbx_1, dw_select, dw_select.chosen_id(), "请选择薪资结构!");
        if (structure)
            summarise(*type, *station, *structure);
    }

protected:
    QString title_ending() const override { return (rb_1.Checked() ? rb_1 : rb_2).Text() + "报表"; }

private:
    void arrange_fields() {
        for (DataWindow* chooser : {&dw_emp_type, &dw_emp_station}) {
            chooser->SetBorder(false);
            chooser->SetScrollBars(false);
        }
        int tab_order = 30;
        for (Control* field : std::initializer_list<Control*>{&cbx_1, &dw_select, &cbx_type, &dw_emp_type,
                                                              &cbx_station, &dw_emp_station})
            field->SetTabOrder(tab_order++);
    }

    void open() override {
        summary_sheet::open();
        dw_emp_type.Retrieve();
        dw_emp_station.Retrieve();
        lock_unused_choosers();
    }

    void ue_unit_changed() override {
        dw_select.offer(is_unit_id, ii_year, ii_month, ii_quarter, is_payroll_type);
    }

    /// Nothing if the filter is on and lacks its choice: the clerk is then sent to the chooser.
    static std::optional<QString> filter_value(const CheckBox& is_on, Control& chooser, const QString& choice,
                                               const QString& request) {
        if (!is_on.Checked())
            return no_filter;
        if (!choice.isEmpty())
            return choice;
        show_notice(request);
        chooser.SetFocus();
        return std::nullopt;
    }

    /// Employee type and station exclude each other.
    void switch_filters(CheckBox& other) {
        other.SetChecked(false);
        lock_unused_choosers();
    }

    void lock_unused_choosers() {
        set_read_only(dw_emp_type, !cbx_type.Checked());
        set_read_only(dw_emp_station, !cbx_station.Checked());
        set_read_only(dw_select, !cbx_1.Checked());
    }

    Placed<CheckBox> cbx_1{this, "cbx_1", {766, field_line(2), 370, 92}, "薪资结构"};
    Placed<structure_chooser> dw_select{this, "dw_select", {1210, field_line(2), 708, 100}};

    Placed<CheckBox> cbx_type{this, "cbx_type", {2280, field_line(0), 420, 92}, "职工分类："};
    Placed<DataWindow> dw_emp_type{this, "dw_emp_type", {2710, field_line(0), 798, 100}, "dddw_emp_type_dw"};
    Placed<CheckBox> cbx_station{this, "cbx_station", {2280, field_line(1), 420, 92}, "岗位工种："};
    Placed<DataWindow> dw_emp_station{
        this, "dw_emp_station", {2710, field_line(1), 798, 100}, "dddw_emp_station_dw"};
};

RIRI_WINDOW(w_pr_wages_stat);

} // namespace riri
