#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// Changes of an employee's pay. The one saved last, however old, sets the employee's wages.
class w_hr_emp_payroll_variation : public w_hr_emp_base {
public:
    w_hr_emp_payroll_variation()
        : w_hr_emp_base("职工工资变更档案", "d_hr_emp_payroll_variation_grid",
                        "d_hr_emp_payroll_variation_form") {
        copy_on_save({.columns = {"wage_level_id", "level_wage", "station_wage"}});
        dw_form.uf_addchinesemodecolumn({"desc_text", "comments"});
    }
};

RIRI_WINDOW(w_hr_emp_payroll_variation);

} // namespace riri
