// The controls that only hold rows for a sheet's scripts: never shown, each keeps the title of what it holds.

#include "catalogue/opening.h"
#include "runtime/ui/datawindow.h"

namespace riri {
namespace {

struct HiddenControls {
    QString window;
    std::vector<std::pair<QString, QString>> titles;
};

const std::vector<HiddenControls> sheets{
    {"w_pr_month_payroll",
     {{"dw_dgrid1", "职工薪资明细"},
      {"dw_payroll_emp", "职工薪资"},
      {"dw_item", "某次薪资记录薪资结构的薪资项目"},
      {"dw_current_item", "当前薪资结构"},
      {"dw_emp", "某单位在职职工"},
      {"dw_payroll_grade", "职工工资标准"},
      {"dw_assess", "单位考核记录"},
      {"dw_assess_item", "考核明细"}}},
    {"w_rt_month_annuity", {{"dw_emp", "某单位离退休职工"}}},
    {"w_rt_other_subsidy", {{"dw_emp", "某单位离退休职工"}}},
    {"w_aa_day_assess", {{"dw_emp", "某单位在职人员"}}},
    {"w_pr_wages_stat", {{"dw_mgrid", "薪资汇总"}}},
    {"w_pr_wages_bank", {{"dw_mgrid", "薪资汇总"}}},
    {"w_pr_wages_slip", {{"dw_mgrid", "薪资汇总"}}},
    {"w_pr_wages_slip_org", {{"dw_mgrid", "薪资汇总"}}},
    {"w_rt_annuity_stat", {{"dw_mgrid", "薪资汇总"}}},
    {"w_emp_swap_report", {{"dw_mgrid", "流动台帐(月)"}}},
    {"w_emp_swap_report_self", {{"dw_mgrid", "流动台帐(月)"}}},
    {"w_pr_report_month_stat_emp", {{"dw_11", "当月工资汇总"}}},
};

class HiddenTitles : public AppTest, public testing::WithParamInterface<HiddenControls> {};

TEST_P(HiddenTitles, EachControlThatOnlyHoldsRowsKeepsItsTitleAndStaysHidden) {
    const HiddenControls& sheet = GetParam();
    open_window(clerk, db, sheet.window);
    const Screen screen = clerk.window(sheet.window);
    for (const auto& [control, title] : sheet.titles) {
        EXPECT_EQ(screen.control<DataWindow>(control).Title, title) << control.toStdString();
        EXPECT_FALSE(screen.is_visible(control)) << control.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, HiddenTitles, testing::ValuesIn(sheets),
                         [](const auto& each) { return each.param.window.toStdString(); });

} // namespace
} // namespace riri
