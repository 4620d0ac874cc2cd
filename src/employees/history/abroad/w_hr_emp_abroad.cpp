#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's stays abroad, each with the post held when it was recorded.
class w_hr_emp_abroad : public w_hr_emp_base {
public:
    w_hr_emp_abroad() : w_hr_emp_base("职工出国档案维护", "d_hr_emp_abroad_grid", "d_hr_emp_abroad_form") {
        switch_off_picker();
    }

protected:
    void fill_new_row(Row row) override {
        w_hr_emp_base::fill_new_row(row);
        dw_form.SetItem(row, "postn_id", chosen_employee("postn_id"));
    }
};

RIRI_WINDOW(w_hr_emp_abroad);

} // namespace riri
