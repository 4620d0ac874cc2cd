#pragma once

#include "payroll/report_sheet/run_report_sheet.h"

namespace riri {

/// The bank transfer list: one line for each paid employee who has a current account of the chosen type.
/// Its text export is the file from which the bank pays.
class w_pr_wages_bank : public run_report_sheet {
public:
    w_pr_wages_bank();

    void ue_query() override;
    void ue_print() override;

protected:
    void open() override;
    RunKind run_kind() const override { return {"type_cd", is_payroll_type}; }

    Placed<StaticText> st_2{this, "st_2", {1790, field_line(0) + label_drop, 270, 72}, "帐号类别:"};
    Placed<DataWindow> dw_accounts_type{
        this, "dw_accounts_type", {2060, field_line(0), 668, 100}, "d_pr_accounts_type_select"};
    Placed<RadioButton> rb_1{this, "rb_1", {2800, field_line(0), 320, 92}, "", true};
    Placed<RadioButton> rb_2{this, "rb_2", {3140, field_line(0), 380, 92}};

private:
    /// Says on paper what was last queried.
    QString subject_;
};

} // namespace riri
