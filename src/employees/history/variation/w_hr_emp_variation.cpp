#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// Changes that belong in no other sheet.
class w_hr_emp_variation : public w_hr_emp_base {
public:
    w_hr_emp_variation()
        : w_hr_emp_base("职工其它档案维护", "d_hr_emp_variation_grid", "d_hr_emp_variation_form") {}
};

RIRI_WINDOW(w_hr_emp_variation);

} // namespace riri
