#include "base/messages/messages.h"
#include "payroll/report_sheet/report_sheet.h"
#include "payroll/report_sheet/structure_chooser.h"

namespace riri {
namespace {

/// What the statements take for a filter that is off.
const QString no_filter = "null";

void set_read_only(DataStore& chooser, bool read_only) {
    chooser.modify([&](Definition& field) { field.read_only = read_only; });
}

/// The choosers of employee type and station hold a name until an id is picked.
QString picked_id(const DataStore& chooser) {
    const QString held = chooser.GetItem(chooser.GetRow(), "name").text();
    return std::ranges::all_of(held, [](QChar each) { return each >= '0' && each <= '9'; }) ? held
                                                                                            : QString();
}

/// Nothing if the filter is on and lacks its choice: the clerk is then sent to the chooser.
std::optional<QString> filter_value(const CheckBox& is_on, Control& chooser, const QString& choice,
                                    const QString& request) {
    if (!is_on.Checked())
        return no_filter;
    if (!choice.isEmpty())
        return choice;
    show_notice(request);
    chooser.SetFocus();
    return std::nullopt;
}

} // namespace

/// The payroll summary: each item's total over some months of a year, for a unit and those below it down to a
/// chosen depth. A unit's row takes in all the units below it, whether or not they have rows of their own.
class w_pr_wages_stat : public report_sheet {
public:
    w_pr_wages_stat()
        : report_sheet(
              "工资汇总",
              {.report = "d_pr_org_payrollstat_edit",
               .lines = "d_pr_org_payrollstat_emp",
               .items = "d_pr_org_payrollstat_item",
               .sums = "d_pr_org_payrollstat",
               .copied = {{"org_unit_id", "row_id"}, {"org_unit_name", "name"}, {"emp_count", "emp_count"}},
               .owner = "org_unit_id"},
              3) {
        arrange_fields();
        offer_type(rb_1, "A1", "工资");
        offer_type(rb_2, "A2", "奖金");
        cbx_type.on_clicked.extend([this] { switch_filters(cbx_station); });
        cbx_station.on_clicked.extend([this] { switch_filters(cbx_type); });
        cbx_1.on_clicked.extend([this] { lock_unused_choosers(); });
        em_4.on_modified.extend([this] { set_report_title(unit_and_months() + em_4.Text()); });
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
        if (structure && stays_within_year())
            summarise(*type, *station, *structure);
    }

private:
    void arrange_fields() {
        pb_query.SetText("汇总 ");
        st_3.SetText("从");
        st_1.Move(st_3.X(), field_line(1) + label_drop);
        em_2.Move(em_1.X(), field_line(1));
        em_3.SetSpin();
        em_level.SetSpin("1~5");
        dw_edit.SetHSplitScroll(true);
        for (DataWindow* chooser : {&dw_emp_type, &dw_emp_station}) {
            chooser->SetBorder(false);
            chooser->SetScrollBars(false);
        }
        int tab_order = 20;
        for (Control* field :
             std::initializer_list<Control*>{&em_1, &em_3, &em_2, &em_level, &rb_1, &rb_2, &cbx_1, &dw_select,
                                             &cbx_type, &dw_emp_type, &cbx_station, &dw_emp_station, &em_4})
            field->SetTabOrder(tab_order++);
    }

    void open() override {
        report_sheet::open();
        dw_emp_type.Retrieve();
        dw_emp_station.Retrieve();
        lock_unused_choosers();
    }

    void ue_unit_changed() override {
        dw_select.offer(is_unit_id, ii_year, ii_month, ii_quarter, is_payroll_type);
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

    bool stays_within_year() {
        if (month_in(em_3).year == ii_year)
            return true;
        show_notice("请修改统计年份，汇总只能在同一年度内进行！");
        em_3.SetFocus();
        return false;
    }

    void summarise(const QString& type, const QString& station, const QString& structure) {
        const int last_month = month_in(em_3).month;
        const Value depth = em_level.GetData().integer();
        const std::vector<Value> lines{is_unit_id, ii_year,    ii_month, last_month, is_payroll_type,
                                       depth,      ii_quarter, type,     station,    structure};
        const std::vector<Value> items{is_unit_id,      ii_year,    ii_month, last_month,
                                       is_payroll_type, ii_quarter, structure};
        if (build_report({.lines = lines, .items = items, .sums = lines}))
            set_report_title(unit_and_months() + is_payroll_name + "报表");
    }

    QString unit_and_months() const {
        return tv_1.is_item_name +
               QString("%1年%2月—%3月").arg(ii_year).arg(ii_month).arg(month_in(em_3).month);
    }

    Placed<StaticText> st_4{this, "st_4", {1400, field_line(0) + label_drop, 80, 72}, "到"};
    Placed<EditMask> em_3{this, "em_3", {1490, field_line(0), 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_2{this, "st_2", {1150, field_line(1) + label_drop, 290, 72}, "汇总层次："};
    Placed<EditMask> em_level{this, "em_level", {1440, field_line(1), 170, 92}, "0"};
    Placed<RadioButton> rb_1{this, "rb_1", {1660, field_line(1), 240, 92}, "", true};
    Placed<RadioButton> rb_2{this, "rb_2", {1910, field_line(1), 240, 92}};
    Placed<CheckBox> cbx_1{this, "cbx_1", {766, field_line(2), 370, 92}, "薪资结构"};
    Placed<structure_chooser> dw_select{this, "dw_select", {1210, field_line(2), 708, 100}};

    Placed<CheckBox> cbx_type{this, "cbx_type", {2280, field_line(0), 420, 92}, "职工分类："};
    Placed<DataWindow> dw_emp_type{this, "dw_emp_type", {2710, field_line(0), 798, 100}, "dddw_emp_type_dw"};
    Placed<CheckBox> cbx_station{this, "cbx_station", {2280, field_line(1), 420, 92}, "岗位工种："};
    Placed<DataWindow> dw_emp_station{
        this, "dw_emp_station", {2710, field_line(1), 798, 100}, "dddw_emp_station_dw"};
    Placed<StaticText> st_5{this, "st_5", {2280, field_line(2) + label_drop, 360, 72}, "标题编辑框："};
    Placed<EditMask> em_4{this, "em_4", {2710, field_line(2), 790, 92}};
};

RIRI_WINDOW(w_pr_wages_stat);

} // namespace riri
