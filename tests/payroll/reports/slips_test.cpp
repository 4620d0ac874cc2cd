// The slips and the unit sheet, which both report on the runs of one structure.

#include "driver/printout.h"
#include "payroll/reports/report_test.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using Slips = TwoShops;
using UnitSheet = TwoShops;

TEST_F(Slips, EachEmployeeGetsOneWithThePrintedItemsOfAllRuns) {
    Screen sheet = open_march("工资条打印");
    // 一车间 also has a 养老金 run this month, yet that structure is not offered here.
    EXPECT_EQ(sheet.form("dw_select").choices("payroll_cfg_id"), (QStringList{"月工资", "季度奖"}));
    query(sheet, "月工资");
    // 张三's net pay is 900.05 + 100.20 = 1000.25, from both shops. The 7000 from 外厂 and the 5 from
    // the second run stay out. 实发工资 comes first because its sequence number is 10 against 20,
    // although its code is the higher one. 王𠮷 has no net amount, which gives an empty cell and not
    // a zero.
    EXPECT_EQ(exported_lines(sheet),
              (QStringList{"2011|3|张三|1000.25|1000.35|", "2011|3|李四|1800.44|2000.00|",
                           "2011|3|王𠮷||50.00|", "2011|3|赵六|270.00|300.00|"}));
    EXPECT_EQ(sheet.grid("dw_edit").text("t_title"), "2011年3月份月工资");

    // A quote and a tilde have special meaning in DataWindow syntax, so a typed title that holds
    // them must still print unchanged.
    sheet.enter("em_3", "三月'工资'~条").click("pb_2");
    Screen columns = clerk.dialog();
    columns.double_click_item("lv_1", "姓名").double_click_item("lv_1", "岗位工资").click("pb_ok");
    sheet.click("pb_print");
    const QStringList printed = Printout::from_preview(clerk).lines();
    // Paper shows one decimal where the file has two: 1000.35 is printed as 1000.4.
    EXPECT_THAT(printed, IsSupersetOf({"三月'工资'~条", "姓名 岗位工资", "张三 1000.4"}));
}

TEST_F(Slips, TheStructureIsChosenAnewForEachUnitAndMonthAndDecidesTheWarning) {
    Screen sheet = open_march("工资条打印", "总厂 > 一车间");
    query(sheet, "月工资");
    // The wages run of 一车间 has closed_flg 'C' and its bonus run 'Y', so the box is expected for
    // the first printing and not for the second.
    clerk.expect_box("该项薪资机构审批未通过,您可以继续打印!");
    sheet.click("pb_print");
    clerk.dialog().close();

    query(sheet, "季度奖");
    EXPECT_EQ(exported_lines(sheet), QStringList{"2011|3|李四|88.88|"});
    sheet.click("pb_print");
    clerk.dialog().close();

    sheet.enter("em_1", "2011年02月").click("pb_query");
    EXPECT_EQ(sheet.form("dw_select").choices("payroll_cfg_id"), QStringList{"月工资"});
    // The February wages run does hold 1000 for 李四. The grid is empty because the change of month
    // dropped the chosen structure, and the query ran without a new choice.
    EXPECT_EQ(sheet.grid("dw_edit").row_count(), 0);
}

TEST_F(UnitSheet, EmployeesStandUnderTheUnitThatPaidThemWithWhatItPaid) {
    Screen sheet = open_march("工资单打印");
    query(sheet, "月工资");
    // A unit's row includes the units below it: 总厂 has 2700.49 + 370.20 = 3070.69, and its post
    // pay also takes in the 50 of 王𠮷. 张三 appears under both shops, each time with what that shop
    // paid.
    EXPECT_EQ(exported_lines(sheet),
              (QStringList{"总厂|3070.69|3350.35|", "王𠮷||50.00|", "  一车间|2700.49|3000.25|",
                           "张三|900.05|1000.25|", "李四|1800.44|2000.00|", "  二车间|370.20|300.10|",
                           "张三|100.20|0.10|", "赵六|270.00|300.00|"}));
    // Unit rows have no number, and the count starts again at 1 under each unit.
    EXPECT_EQ(sheet.grid("dw_edit").texts("c_row").join('|').remove(' '), "|1||1|2||1|2");

    sheet.click_item("tv_1", "总厂 > 二车间");
    query(sheet, "月工资");
    sheet.click("pb_print");
    const QStringList printed = Printout::from_preview(clerk).lines();
    EXPECT_THAT(printed, IsSupersetOf({"2011年3月份月工资", "序号 名称 实发工资 岗位工资",
                                       "二车间 370.2 300.1", "1 张三 100.2 0.1", "2 赵六 270.0 300.0"}));
    EXPECT_THAT(printed.join(' ').toStdString(), Not(testing::HasSubstr("总厂")));
}

TEST_F(UnitSheet, AColumnToSignInStaysBlank) {
    db.execute("UPDATE cd_payroll_item SET name = '签名' WHERE row_id = 'post'");
    Screen sheet = open_march("工资单打印");
    query(sheet, "月工资");
    const Grid grid = sheet.grid("dw_edit");
    EXPECT_THAT(grid.headings(), Contains("签名"));
    const dw::Object& cell = *grid.control().definition().object(u"p01");
    // Text in the background colour cannot be seen, so the amount is hidden while the column keeps
    // its place. An expression on the cell could set another colour for a row, hence the check
    // that there is none.
    EXPECT_EQ(cell.color, cell.background);
    EXPECT_TRUE(cell.expressions.empty());
}

} // namespace
} // namespace riri
