#include "catalogue/opening.h"

namespace riri {

// A works with workshops below it, counted two levels down.

OPENING(w_emp_station_total) {
    clerk.open("查询统计", "职工分布情况统计")
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_1", "2")
        .click("pb_query");
}

OPENING(w_emp_skill_report) {
    clerk.open("查询统计", "技术工种素质状况统计")
        .click_item("tv_1", "青禾集团")
        .enter("em_1", "2")
        .click("pb_query");
}

} // namespace riri
