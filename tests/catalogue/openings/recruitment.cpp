#include "catalogue/opening.h"

namespace riri {

OPENING(w_hr_hire_department) {
    clerk.open("人才超市", "部门需求").click_item("tv_1", "青禾集团 > 一厂");
}

// The sample keeps no applications: one is filled from an employee.
OPENING(w_hr_hire_person) {
    Screen sheet = clerk.open("人才超市", "人员应聘").click("pb_add");
    sheet.grid("dw_grid").enter(1, "emp_id", db.value("SELECT min(emp_num) FROM hr_emp").text());
}

} // namespace riri
