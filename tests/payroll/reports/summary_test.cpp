/*
 * Checks the yearly summary, which adds up a range of months for a unit and the units below it.
 * One test varies the last month, the depth and the kind of run, and the other narrows the rows by
 * employee type, station and structure. Both change a field, query again and export, on one sheet,
 * so a setting stays in force until it is changed.
 */
#include "payroll/reports/report_test.h"

namespace riri {
namespace {

using Summary = TwoShops;

TEST_F(Summary, RollsTheMonthsUpToTheChosenDepthAndCountsEachEmployeeOnce) {
    Screen sheet = open_report("工资汇总", "总厂", "2011年02月");
    const Grid report = sheet.grid("dw_edit");
    clerk.expect_box("请修改统计年份，汇总只能在同一年度内进行！");
    sheet.enter("em_3", "2012年03月").click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_3");

    sheet.enter("em_3", "2011年03月").click("pb_query");
    // Net pay is March's 3070.69 plus the 1000 of February. The count is 4, although 张三 was paid
    // by two shops and 李四 in two months.
    EXPECT_EQ(exported_lines(sheet), QStringList{"总厂|4|3350.35|4070.69|160.00|"});
    EXPECT_EQ(report.text("t_title"), "总厂2011年2月—3月工资报表");

    sheet.enter("em_level", "1").click("pb_query").enter("em_4", "收入");
    // 张三 counts in each shop but once in 总厂, so the shops' counts and 王𠮷 do not add up to the 4
    // above.
    EXPECT_EQ(exported_lines(sheet),
              (QStringList{"总厂|4|3350.35|4070.69|160.00|", "  一车间|2|3000.25|3700.49|160.00|",
                           "  二车间|2|300.10|370.20||"}));
    EXPECT_EQ(report.text("t_title"), "总厂2011年2月—3月收入");

    sheet.click("rb_2").click("pb_query");
    EXPECT_EQ(exported_lines(sheet), (QStringList{"总厂|1|88.88|", "  一车间|1|88.88|"}));
    // Switching to bonuses also replaces the title typed into em_4.
    EXPECT_EQ(report.text("t_title"), "总厂2011年2月—3月奖金报表");
}

TEST_F(Summary, IsNarrowedByTypeOrStationAndByStructure) {
    // Moves the 50 of 王𠮷 to another structure, so that the last filter below has something to
    // leave out.
    db.execute("UPDATE hr_org_payroll SET payroll_cfg_id = 'pension' WHERE row_id = 'works'");
    Screen sheet = open_march("工资汇总").enter("em_3", "2011年03月");
    Grid type = sheet.form("dw_emp_type");
    EXPECT_FALSE(type.is_editable("name"));

    clerk.expect_box("请选择职工分类!");
    sheet.click("cbx_type").click("pb_query");
    type.pick("name", "干部");
    sheet.click("pb_query");
    // 李四 is the one employee whose payroll rows carry the type 干部.
    EXPECT_EQ(exported_lines(sheet), QStringList{"总厂|1|2000.00|1800.44||"});

    clerk.expect_box("请选择岗位工种!");
    sheet.click("cbx_station").click("pb_query");
    // Type and station exclude each other: ticking one clears the other and locks its field.
    EXPECT_FALSE(sheet.is_checked("cbx_type"));
    EXPECT_FALSE(type.is_editable("name"));
    sheet.form("dw_emp_station").pick("name", "钳工");
    sheet.click("pb_query");
    // 赵六 is the only 车工 and drops out. 王𠮷 still counts, as no structure is chosen yet: 3000.35 +
    // 50 = 3050.35.
    EXPECT_EQ(exported_lines(sheet), QStringList{"总厂|3|3050.35|2800.69|160.00|"});

    clerk.expect_box("请选择薪资结构!");
    sheet.click("cbx_1").click("pb_query");
    query(sheet, "月工资");
    EXPECT_EQ(exported_lines(sheet), QStringList{"总厂|2|3000.35|2800.69|160.00|"});
}

} // namespace
} // namespace riri
