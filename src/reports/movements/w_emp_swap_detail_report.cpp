/*
 * Lists single staff movements between two months for a unit and the units below it. The query
 * checks the unit, the start and the end in turn and stops at the first that is missing, before
 * the report is touched. It then loads the report object that the radio buttons call for,
 * retrieves it and writes the unit and the range into its header.
 */
#include "reports/movements/w_emp_swap_detail_report.h"

#include "base/messages/messages.h"
#include "runtime/value/format.h"

namespace riri {

w_emp_swap_detail_report::w_emp_swap_detail_report()
    : statistics_sheet({.title = "职工流动人员清单",
                        .report = "d_hr_emp_swap_detial",
                        .resets_on_unit_change = true,
                        .depth_label = "st_6",
                        .depth_field = "em_1",
                        .depth_at_open = "0",
                        .conditions_caption = "统计条件"},
                       3) {
    for (StaticText* caption : {&st_3, &st_4, &st_5})
        caption->SetEnabled(false);
    for (EditMask* month : {&em_start, &em_end})
        month->SetSpin();
    em_start.SetTabOrder(10);
    em_end.SetTabOrder(12);
    // Puts the depth on the third line of fields, since the month range fills the second.
    st_depth.SetPlace({776, field_line(2) + label_drop, 290, 72});
    em_depth.SetPlace({1066, field_line(2), 170, 92});
    rb_all.SetTabOrder(30);
    rb_self.SetTabOrder(32);
}

// The empty result tells `ue_query` to stop; the user has already seen the message by then.
std::optional<Value> w_emp_swap_detail_report::month_of(EditMask& field, const QString& missing) {
    const Value month = field.GetData();
    if (!month.is_null())
        return DateTime{month.date()};
    show_notice(missing);
    field.SetFocus();
    return std::nullopt;
}

void w_emp_swap_detail_report::ue_query() {
    const int level = depth();
    if (!has_unit())
        return;
    const auto start = month_of(em_start, "请确定统计起始时间!");
    if (!start)
        return;
    const auto end = month_of(em_end, "请确定统计结束时间!");
    if (!end)
        return;
    // Chosen anew at each query, since the buttons may have changed since the last. This must come
    // before the retrieval and before `set_header`, which writes into the object loaded at that
    // moment.
    dw_report.SetDataObject(rb_all.Checked() ? "d_hr_emp_swap_detial" : "d_hr_emp_swap_single");
    dw_report.Retrieve(is_unit_id, *start, *end, level);
    set_header("统计单位: " + is_unit_name,
               "统计时间: " + format_value(*start, u"yyyy年mm月") + "—" + format_value(*end, u"yyyy年mm月"));
}

RIRI_WINDOW(w_emp_swap_detail_report);

} // namespace riri
