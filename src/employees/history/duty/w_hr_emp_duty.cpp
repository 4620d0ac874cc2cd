#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's professional titles. One awarded later than the present one takes its place.
class w_hr_emp_duty : public w_hr_emp_base {
public:
    w_hr_emp_duty() : w_hr_emp_base("职工职称档案维护", "d_hr_emp_duty_grid", "d_hr_emp_duty_form") {
        copy_on_save({.columns = {"duty_id"}, .record_date = "end_dt", .employee_date = "duty_dt"});
        switch_off_picker();
    }
};

RIRI_WINDOW(w_hr_emp_duty);

} // namespace riri
