#include "catalogue/opening.h"

namespace riri {
namespace {

/// A count of the unit and the levels below it down to `depth`.
void count(Clerk& clerk, const QString& entry, const QString& unit, const QString& depth) {
    clerk.open("查询统计", entry).click_item("tv_1", unit).enter("em_1", depth).click("pb_query");
}

} // namespace

// Most counts are run for 一厂 down to its workshops, so that the pictures show indented rows.

OPENING(w_emp_station_total) {
    count(clerk, "职工分布情况统计", "青禾集团 > 一厂", "2");
}

OPENING(w_emp_skill_report) {
    count(clerk, "技术工种素质状况统计", "青禾集团", "2");
}

OPENING(w_emp_education_report) {
    count(clerk, "职工学历分布统计", "青禾集团 > 一厂", "1");
}

OPENING(w_emp_retire_report) {
    count(clerk, "离退休人员统计", "青禾集团", "2");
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
