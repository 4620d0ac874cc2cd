#include "lookups/lists/choosers.h"
#include "reports/frame/statistics_sheet.h"
#include "runtime/db/transaction.h"
#include "runtime/ui/controls/buttons.h"

namespace riri {

/// In-service employees of a unit and its sub-units down to a depth, by employee type and station, of all
/// types or of one picked type. The report has no object until the first run, which gives it the one of the
/// choice.
class w_emp_unit_station_report : public statistics_sheet {
public:
    w_emp_unit_station_report()
        : statistics_sheet({.title = "职工分类统计",
                            .plain_report = true,
                            .depth_range = "1~9",
                            .conditions_box = "gb_2",
                            .conditions_caption = "统计条件",
                            .export_rows = Export::WithTotals},
                           3) {
        // The type's line stands between the unit's and the depth's.
        st_depth.SetPlace({776, field_line(2) + label_drop, 290, 72});
        em_depth.SetPlace({1066, field_line(2), 170, 92});
        cbx_1.SetChecked(true);
        dw_emp_type.SetBorder(false);
        dw_emp_type.SetScrollBars(false);
        dw_emp_type.SetTabOrder(10);
        cbx_1.SetTabOrder(9);
        cbx_1.on_clicked.extend([this] { set_read_only(dw_emp_type, !cbx_1.Checked()); });
    }

    void ue_query() override {
        const int li_level = depth();
        if (!has_unit())
            return;
        if (!cbx_1.Checked()) {
            dw_report.SetDataObject("d_hr_emp_unit_station_report_composite");
            dw_report.SetTransObject(sqlca);
            dw_report.Retrieve(is_unit_id, li_level);
        } else {
            const auto type = filter_value(cbx_1, dw_emp_type, picked_id(dw_emp_type), "请选择职工分类!");
            if (!type)
                return;
            dw_report.SetDataObject("d_hr_emp_unit_station_rep_sel_composite");
            dw_report.SetTransObject(sqlca);
            dw_report.Retrieve(is_unit_id, *type, li_level);
        }
        set_header("统计单位: " + is_unit_name, "统计日期: " + this_month());
    }

protected:
    void open() override {
        statistics_sheet::open();
        dw_emp_type.SetTransObject(sqlca);
        dw_emp_type.Retrieve();
    }

private:
    Placed<CheckBox> cbx_1{this, "cbx_1", {766, field_line(1), 370, 92}, "选择分类："};
    Placed<DataWindow> dw_emp_type{this, "dw_emp_type", {1136, field_line(1), 560, 100}, "dddw_emp_type_dw"};
};

RIRI_WINDOW(w_emp_unit_station_report);

} // namespace riri
