#include "catalogue/opening.h"

namespace riri {

// The sample company has paid January and February of 2025, and December of 2024.

OPENING(w_pr_report_year_stat_emp) {
    clerk.open("查询统计", "工资年报表")
        .enter("em_1", "2025年")
        .click_item("tv_1", "青禾集团")
        .select_page("tab_1", "部门工资收入分类统计表")
        .click("pb_1");
}

OPENING(w_pr_report_month_stat_emp) {
    clerk.open("查询统计", "工资月报表")
        .enter("em_1", "2025年02月")
        .click_item("tv_1", "青禾集团")
        .click("pb_1");
}

} // namespace riri
