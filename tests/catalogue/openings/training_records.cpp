/*
 * Opens two training sheets from the menu, one on its 培训职工 page, one on a workshop.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_tr_course_recd) {
    clerk.open("教育培训", "培训记录").select_page("tab_1", "培训职工");
}

OPENING(w_tr_emp_train) {
    clerk.open("教育培训", "培训档案").click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
}

} // namespace riri
