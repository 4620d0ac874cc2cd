#include "employees/master/w_hr_emp_information.h"

namespace riri {

/// The records of a unit's retirees, and whether each is paid his pension.
class w_rt_pension_emp : public w_hr_emp_information {
public:
    w_rt_pension_emp()
        : w_hr_emp_information("离退休职工档案维护", "d_hr_emp_retire_informatiion_grid",
                               "d_hr_emp_retire_informatiion_form") {
        wage_check = WageCheck::ChangedWageOnly;
    }

protected:
    void p_2_rbuttondown() override {}
};

RIRI_WINDOW(w_rt_pension_emp);

} // namespace riri
