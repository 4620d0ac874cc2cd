#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's training file: the entries typed in for them, and their rows as a trainee of the classes.
class w_tr_emp_train : public w_hr_emp_base {
public:
    w_tr_emp_train() : w_hr_emp_base("职工培训档案", "d_tr_emp_train_grid", "d_tr_emp_train_form") {
        // Ctrl+A raises the form's double-click, so this silences both.
        switch_off_picker();
    }
};

RIRI_WINDOW(w_tr_emp_train);

} // namespace riri
