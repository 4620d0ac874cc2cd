#include "payroll/standards/w_pr_emp_payroll_grade.h"

namespace riri {

/// The standard amounts of a unit's paid retirees, in the fixed retiree items of its current structures.
class w_rt_annuity_grade : public w_pr_emp_payroll_grade {
public:
    w_rt_annuity_grade() {
        SetTitle("离退休职工月养老金标准");
        dw_mgrid.SetDataObject("d_pr_wages_grade_grid_b");
        dw_item.SetDataObject("d_pr_wages_item_list_fixed_b");
        dw_emp.SetDataObject("d_pr_emp_list_unit_b");
    }
};

RIRI_WINDOW(w_rt_annuity_grade);

} // namespace riri
