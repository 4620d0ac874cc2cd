#pragma once

#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {

/// The runs of one kind of retirees' pay. They pay the unit's retirees from their standards, take no
/// assessment, and so have no assessment period on the form.
class retiree_run_sheet : public w_pr_month_payroll {
protected:
    retiree_run_sheet(const QString& title, const QString& payroll_type, const QString& payroll_name) {
        SetTitle(title);
        is_status_flg = "B";
        is_payroll_tye = payroll_type;
        is_payroll_name = payroll_name;
        dw_form.SetDataObject("d_pr_org_payroll_form_b");
        dw_emp.SetDataObject("d_pr_emp_list_unit_b");
        dw_emp.Title = "某单位离退休职工";
        dw_payroll_grade.SetDataObject("d_pr_wages_grade_amounts_b");
    }
};

} // namespace riri
