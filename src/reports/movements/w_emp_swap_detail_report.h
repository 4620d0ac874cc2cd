#pragma once

#include "reports/frame/statistics_sheet.h"

namespace riri {

/// The movements of a range of months that touched a unit's subtree, one line each under its flag and type:
/// all of them, or only arrivals and departures.
class w_emp_swap_detail_report : public statistics_sheet {
public:
    w_emp_swap_detail_report();

    void ue_query() override;

protected:
    Placed<StaticText> st_3{this, "st_3", {776, field_line(1) + label_drop, 290, 72}, "统计时间："};
    Placed<StaticText> st_5{this, "st_5", {1066, field_line(1) + label_drop, 60, 72}, "从"};
    Placed<EditMask> em_start{this, "em_start", {1130, field_line(1), 420, 92}, "yyyy年mm月"};
    Placed<StaticText> st_4{this, "st_4", {1580, field_line(1) + label_drop, 60, 72}, "到"};
    Placed<EditMask> em_end{this, "em_end", {1644, field_line(1), 420, 92}, "yyyy年mm月"};
    Placed<RadioButton> rb_all{this, "rb_all", {1400, field_line(2), 340, 92}, "全部统计", true};
    Placed<RadioButton> rb_self{this, "rb_self", {1780, field_line(2), 340, 92}, "部分统计"};

private:
    /// The month of a field, or, if it is empty, `missing` said and the field focused.
    std::optional<Value> month_of(EditMask& field, const QString& missing);
};

} // namespace riri
