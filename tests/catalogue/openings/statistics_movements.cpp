#include "catalogue/opening.h"

namespace riri {
namespace {

/// The counts of a month with arrivals and departures; the sample company has no movement of flag "0".
void count_january(Clerk& clerk, const QString& entry) {
    Screen sheet = clerk.open("查询统计", "职工人数变动情况统计 > " + entry);
    sheet.click_item("tv_1", "青禾集团").enter("em_1", "2025年01月").enter("em_2", "2");
    sheet.click("pb_query");
}

} // namespace

OPENING(w_emp_swap_report) {
    count_january(clerk, "全部统计");
}

OPENING(w_emp_swap_report_self) {
    count_january(clerk, "部分统计");
}

OPENING(w_emp_swap_detail_report) {
    Screen sheet = clerk.open("查询统计", "流动人员统计");
    sheet.click_item("tv_1", "青禾集团").enter("em_start", "2024年06月").enter("em_end", "2025年02月");
    sheet.enter("em_1", "2").click("pb_query");
}

} // namespace riri
