#include "catalogue/opening.h"

namespace riri {

// Nothing in the system opens the trial sheets.

// The sample keeps no applications: one for the group's first employee, under the units' codes.
OPENING(w_test) {
    db.execute(
        "INSERT INTO er_rec_person (row_id, name, sex_flg, emp_id, old_dept, new_dept, sq_qdt, succeed_flag, "
        "flag, modification_num) "
        "SELECT 'trial', hr_emp.name, hr_emp.sex_flg, hr_emp.emp_num, cd_org_unit.org_unit_cd, '0101', "
        "'2025-03-05 00:00:00', '0', '0', 0 FROM hr_emp JOIN cd_org_unit ON cd_org_unit.row_id = "
        "hr_emp.org_unit_id WHERE hr_emp.emp_num = (SELECT min(emp_num) FROM hr_emp)");
    open_with(clerk, "w_test", QString());
}

OPENING(w_hr_hire_exotic) {
    open_with(clerk, "w_hr_hire_exotic", QString());
    clerk.window("w_hr_hire_exotic").click_item("tv_1", "青禾集团 > 一厂");
}

OPENING(w_hr_hire_person11) {
    open_with(clerk, "w_hr_hire_person11", QString());
    clerk.window("w_hr_hire_person11").click_item("tv_1", "青禾集团 > 一厂");
}

} // namespace riri
