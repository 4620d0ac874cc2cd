/*
 * Gives one user a different right on each of two payroll sheets and checks which buttons each
 * sheet then enables.
 */
#include "reports/income/income_firm.h"

namespace riri {
namespace {

using IncomeRights = IncomeFirm;

TEST_F(IncomeRights, PayFiguresAreQueriedAndPrintedOnlyWithTheModulesRights) {
    add_user("clerk",
             {{"m_query_payroll_year_stat", "use print"}, {"m_query_payroll_month_stat", "use retrieve"}});
    log_in_again("clerk");

    // Each button follows its own right: "use print" frees pb_2 alone, "use retrieve" pb_1 alone.
    Screen year = clerk.open("查询统计", "工资年报表");
    EXPECT_EQ(year.text("pb_1"), "统计");
    EXPECT_FALSE(year.is_enabled("pb_1"));
    EXPECT_TRUE(year.is_enabled("pb_2"));

    Screen month = clerk.open("查询统计", "工资月报表");
    EXPECT_TRUE(month.is_enabled("pb_1"));
    EXPECT_FALSE(month.is_enabled("pb_2"));
}

} // namespace
} // namespace riri
