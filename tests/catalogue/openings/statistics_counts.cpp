#include "catalogue/opening.h"

namespace riri {

// Each count is run for 一厂 down to its workshops, so that the pictures show indented rows.

OPENING(w_emp_education_report) {
    clerk.open("查询统计", "职工学历分布统计")
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_1", "1")
        .click("pb_query");
}

OPENING(w_emp_retire_report) {
    clerk.open("查询统计", "离退休人员统计")
        .click_item("tv_1", "青禾集团")
        .enter("em_1", "2")
        .click("pb_query");
}

OPENING(w_emp_unit_station_report) {
    Screen sheet = clerk.open("查询统计", "职工分类统计");
    sheet.click_item("tv_1", "青禾集团").enter("em_1", "1").click("cbx_1").click("pb_query");
}

OPENING(w_aa_day_total_report) {
    clerk.open("查询统计", "职工考勤情况汇总")
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_start", "2025年03月")
        .enter("em_end", "2025年03月")
        .enter("em_1", "1")
        .click("pb_query");
}

} // namespace riri
