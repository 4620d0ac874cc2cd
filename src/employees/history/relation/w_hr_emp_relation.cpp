#include "employees/master/row_checks.h"
#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's relatives and other relations.
class w_hr_emp_relation : public w_hr_emp_base {
public:
    w_hr_emp_relation()
        : w_hr_emp_base("职工社会关系档案维护", "d_hr_emp_relation_grid", "d_hr_emp_relation_form") {
        switch_off_picker();
        dw_form.on_ue_check_value.extend([this] {
            return dw_form.on_ue_check_value.result() == 1 ? check_identity_cards(dw_form, "idcard_num") : -1;
        });
    }
};

RIRI_WINDOW(w_hr_emp_relation);

} // namespace riri
