#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// The stages of an employee's career.
class w_hr_emp_resume : public w_hr_emp_base {
public:
    w_hr_emp_resume() : w_hr_emp_base("职工履历档案维护", "d_hr_emp_resume_grid", "d_hr_emp_resume_form") {}
};

RIRI_WINDOW(w_hr_emp_resume);

} // namespace riri
