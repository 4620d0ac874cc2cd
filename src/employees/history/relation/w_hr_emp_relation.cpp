/*
 * Sets up the sheet for relations entirely in its constructor, switching off the picker and
 * attaching the identity card check to the form.
 */
#include "employees/master/row_checks.h"
#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's relatives and other relations.
class w_hr_emp_relation : public w_hr_emp_base {
public:
    w_hr_emp_relation()
        : w_hr_emp_base("职工社会关系档案维护", "d_hr_emp_relation_grid", "d_hr_emp_relation_form") {
        switch_off_picker();
        add_identity_card_check(dw_form);
    }
};

RIRI_WINDOW(w_hr_emp_relation);

} // namespace riri
