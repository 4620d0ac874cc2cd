#include "base/messages/messages.h"
#include "framework/buttons/button_block.h"
#include "reports/frame/statistics_sheet.h"
#include "runtime/db/transaction.h"
#include "runtime/ui/controls/buttons.h"
#include "runtime/value/format.h"

namespace riri {

/// How much of each attendance or assessment item the in-service employees of a unit and its sub-units down
/// to a depth have over a range of whole months, from the daily records or from the monthly assessments.
class w_aa_day_total_report : public statistics_sheet {
public:
    w_aa_day_total_report()
        : statistics_sheet({.title = "职工考勤情况汇总",
                            .report = "d_aa_day_total_composite",
                            .resets_on_unit_change = true,
                            .depth_label = "st_6",
                            .conditions_caption = "统计条件",
                            .export_rows = Export::WithoutTotals},
                           3) {
        for (StaticText* caption : {&st_3, &st_5, &st_4})
            caption->SetEnabled(false);
        for (EditMask* month : {&em_start, &em_end})
            month->SetSpin();
        int tab_order = 11;
        for (Control* field : std::initializer_list<Control*>{&em_start, &em_end, &cbx_day, &cbx_mouth})
            field->SetTabOrder(tab_order++);
        cbx_day.SetChecked(true);
        // Either source, or none.
        cbx_day.on_clicked.extend([this] {
            if (cbx_day.Checked())
                cbx_mouth.SetChecked(false);
        });
        cbx_mouth.on_clicked.extend([this] {
            if (cbx_mouth.Checked())
                cbx_day.SetChecked(false);
        });
        // Two rows of buttons right of the conditions: the statistics and leaving above, printing and export
        // below.
        const BlockCell buttons[] = {{&pb_query, 0, 0}, {&pb_exit, 1, 0}, {&pb_print, 0, 1}, {&pb_1, 1, 1}};
        place_block(gb_conditions.X() + gb_conditions.Width() + 40, field_line(0) - 48, buttons);
    }

    void ue_query() override {
        const Value ldt_start = em_start.GetData();
        const Value ldt_end = em_end.GetData();
        if (!has_unit())
            return;
        if (!is_entered(ldt_start)) {
            show_notice("请确定统计起始时间!");
            em_start.SetFocus();
            return;
        }
        if (!is_entered(ldt_end)) {
            show_notice("请确定统计结束时间!");
            em_end.SetFocus();
            return;
        }
        const int li_level = depth();
        if (cbx_day.Checked())
            dw_report.SetDataObject("d_aa_day_total_composite");
        else if (cbx_mouth.Checked())
            dw_report.SetDataObject("d_aa_day_total_composite_month");
        else
            return;
        dw_report.SetTransObject(sqlca);
        dw_report.Retrieve(is_unit_id, ldt_start, ldt_end, li_level);
        set_header("统计单位: " + is_unit_name, "统计时间: " + format_value(ldt_start, u"yyyy年mm月") + "—" +
                                                    format_value(ldt_end, u"yyyy年mm月"));
    }

private:
    /// An empty month field gives the day that stands for none.
    static bool is_entered(const Value& month) { return month.date() != QDate(1900, 1, 1); }

    Placed<StaticText> st_3{this, "st_3", {776, field_line(1) + label_drop, 290, 72}, "统计时间："};
    Placed<StaticText> st_5{this, "st_5", {1066, field_line(1) + label_drop, 60, 72}, "从"};
    Placed<EditMask> em_start{this, "em_start", {1130, field_line(1), 390, 92}, "yyyy年mm月"};
    Placed<StaticText> st_4{this, "st_4", {1530, field_line(1) + label_drop, 60, 72}, "到"};
    Placed<EditMask> em_end{this, "em_end", {1594, field_line(1), 390, 92}, "yyyy年mm月"};
    Placed<CheckBox> cbx_day{this, "cbx_day", {776, field_line(2), 200, 92}, "考勤"};
    Placed<CheckBox> cbx_mouth{this, "cbx_mouth", {1006, field_line(2), 200, 92}, "考核"};
};

RIRI_WINDOW(w_aa_day_total_report);

} // namespace riri
