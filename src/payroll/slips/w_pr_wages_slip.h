#pragma once

#include "payroll/report_sheet/structure_report_sheet.h"

namespace riri {

/// The pay slips: one for each employee, with its own line of labels, so that a page can be cut into strips.
class w_pr_wages_slip : public structure_report_sheet {
public:
    w_pr_wages_slip();

protected:
    void ue_get_value() override;
    void arrange_for_paper(DataStore& copy) const override;

    Placed<StaticText> st_2{this, "st_2", {2660, field_line(0) + label_drop, 350, 72}, "标题编辑框："};
    Placed<EditMask> em_3{this, "em_3", {3010, field_line(0), 516, 92, anchor::wide}};
};

} // namespace riri
