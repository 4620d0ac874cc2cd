#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// The posts that an employee has held. One begun later than the present one takes its place.
class w_hr_emp_postn : public w_hr_emp_base {
public:
    w_hr_emp_postn() : w_hr_emp_base("职工职务档案维护", "d_hr_emp_postn_grid", "d_hr_emp_postn_form") {
        copy_on_save({.columns = {"postn_id"}, .record_date = "start_dt", .employee_date = "postn_dt"});
    }
};

RIRI_WINDOW(w_hr_emp_postn);

} // namespace riri
