/*
 * Drives the monthly payroll sheet through its controls and compares its grids and its print
 * preview with what paid() gives for the same unit and months. The helpers open the sheet and pick
 * 总厂, and a click on pb_1 runs the query. A test goes on changing the same sheet, so its later
 * steps rest on the entries that the earlier ones left.
 */
#include "reports/income/income_firm.h"

#include "driver/grid.h"
#include "driver/printout.h"

namespace riri {
namespace {

class MonthIncome : public IncomeFirm {
protected:
    Screen open_month(const QString& month) {
        return clerk.open("查询统计", "工资月报表").enter("em_1", month).click_item("tv_1", "总厂");
    }

    // The page is turned before em_3 is entered, because em_3 is disabled on the page that the
    // sheet opens with. A blank level lists the picked unit alone, "1" its direct shops too.
    Screen open_range(const QString& first, const QString& last, const QString& level) {
        Screen sheet = open_month(first).select_page("tab_1", "工资平均收入汇总表");
        return sheet.enter("em_3", last).enter("em_level", level);
    }

    // The names keep the indent that shows their level, so a unit listed at the wrong depth fails
    // the comparison.
    static QStringList units(const Grid& report) {
        QStringList names;
        for (Row row = 1; row <= report.row_count(); ++row)
            names << report.control().GetItem(row, "name").text();
        return names;
    }

    /// Each row of the month's and the year's figures against the runs.
    void expect_runs_in(const Grid& report, int month) {
        for (Row row = 1; row <= report.row_count(); ++row) {
            const QString unit = report.control().GetItem(row, "row_id").text();
            SCOPED_TRACE(unit.toStdString());
            // One month's heads are taken as counted, but the heads so far are averaged: 一车间 paid
            // 3 in January and 4 in February, which makes 7 / 2 = 3.5.
            const Paid in_month = paid(unit, 2011, month, month);
            const Paid so_far = paid(unit, 2011, 1, month);
            EXPECT_EQ(cell(report, row, "emp_count"), in_month.heads.normalized().to_string());
            EXPECT_EQ(cell(report, row, "payroll"), in_month.amount.normalized().to_string());
            EXPECT_EQ(cell(report, row, "emp_count_addup"), so_far.average_heads().normalized().to_string());
            EXPECT_EQ(cell(report, row, "payroll_addup"), so_far.amount.normalized().to_string());
        }
    }
};

TEST_F(MonthIncome, TheMonthStandsBesideTheYearSoFarWhichAveragesTheHeadsOverTheMonthsPaid) {
    Screen sheet = open_month("2011年02月");
    EXPECT_FALSE(sheet.is_enabled("em_3"));
    EXPECT_FALSE(sheet.is_enabled("cbx_type"));
    sheet.click("pb_1");
    const Grid report = sheet.grid("dw_1");
    EXPECT_EQ(units(report), (QStringList{"总厂", "  一车间", "  二车间"}));
    expect_runs_in(report, 2);
    EXPECT_EQ(report.text("t_title"), "总厂各单位2011年2月工资收入汇总表");
    EXPECT_EQ(report.text(2, "emp_count_addup"), "3.5");
    // 10324.14 paid so far over 3.5 heads gives 2949.75; the heads are not rounded to whole people
    // before dividing.
    EXPECT_EQ(report.text(2, "addup_avg"), "2949.75");

    sheet.click("pb_2");
    const QStringList paper = Printout::from_preview(clerk).lines(1);
    ASSERT_GE(paper.size(), 4);
    EXPECT_EQ(paper.mid(0, 4), (QStringList{"总厂各单位2011年2月工资收入汇总表", "当月 累计",
                                            "代码 单位 平均人数 工资总额 人均收入 平均人数 工资总额 人均收入",
                                            "02 总厂 5 8823.80 1764.76 4 13324.15 3331.04"}));

    // 一车间 paid nobody in March: nothing to divide its month's payroll by.
    sheet.enter("em_1", "2011年03月").click("pb_1");
    EXPECT_EQ(units(report), (QStringList{"总厂", "  一车间", "  二车间", "  新车间"}));
    expect_runs_in(report, 3);
    EXPECT_EQ(cell(report, 2, "emp_count"), "0");
    EXPECT_EQ(cell(report, 2, "this_avg"), "~");
}

TEST_F(MonthIncome, TheAverageOfARangeRoundsTheHeadsOverAllItsMonthsHalvesAwayFromZero) {
    Screen sheet =
        open_range("2011年01月", "2011年02月", "1").click("pb_1").inspect("reports/income_average");
    const Grid report = sheet.grid("dw_2");
    EXPECT_EQ(report.text("t_title"), "总厂各单位2011年1月—2月工资收入汇总表");
    EXPECT_EQ(units(report), (QStringList{"总厂", "  一车间", "  二车间"}));
    // 8, 7 and 1 paid over two months.
    EXPECT_EQ(report.texts("emp_count"), (QStringList{"4", "4", "1"}));
    for (Row row = 1; row <= report.row_count(); ++row)
        EXPECT_EQ(
            cell(report, row, "payroll"),
            paid(report.control().GetItem(row, "row_id").text(), 2011, 1, 2).amount.normalized().to_string());
    // The divisor is the rounded 1, not the 0.5 people that one payment in two months makes.
    EXPECT_EQ(report.text(3, "this_avg"), "3000.01");

    // 1 of 二车间 over three months is no whole person, so there is no income per head.
    sheet.enter("em_3", "2011年03月").click("pb_1");
    // 10 / 3, 7 / 3, 1 / 3 and 2 / 3 round to 3, 2, 0 and 1; a row with 0 heads stays in the list.
    EXPECT_EQ(report.texts("emp_count"), (QStringList{"3", "2", "0", "1"}));
    EXPECT_EQ(cell(report, 3, "this_avg"), "~");

    sheet.enter("em_level", "").click("pb_1");
    EXPECT_EQ(units(report), QStringList{"总厂"});
}

TEST_F(MonthIncome, AFilterCountsOnlyOneTypeOrStationOnceItsChoiceIsPicked) {
    Screen sheet = open_range("2011年01月", "2011年02月", "1");
    const Grid report = sheet.grid("dw_2");
    Grid type = sheet.form("dw_emp_type");
    EXPECT_FALSE(type.is_editable("name"));

    // The box is announced before the click that raises it. A checked filter without a choice
    // stops the query, takes the focus to the missing choice and leaves the grid empty.
    clerk.expect_box("请选择职工分类!");
    sheet.click("cbx_type").click("pb_1");
    EXPECT_EQ(sheet.focused(), "dw_emp_type");
    EXPECT_EQ(report.row_count(), 0);
    type.pick("name", "工人");
    sheet.click("pb_1");
    // 张一 and 王三, with 张一's bonus.
    EXPECT_EQ(units(report), (QStringList{"总厂", "  一车间"}));
    EXPECT_EQ(report.texts("emp_count"), (QStringList{"2", "2"}));
    EXPECT_EQ(cell(report, 2, "payroll"), "5089.38");

    clerk.expect_box("请选择岗位工种!");
    sheet.click("cbx_station").click("pb_1");
    // The two filters exclude each other: checking the station clears the type and locks its field
    // again.
    EXPECT_FALSE(sheet.is_checked("cbx_type"));
    EXPECT_FALSE(type.is_editable("name"));
    sheet.form("dw_emp_station").pick("name", "车工");
    sheet.click("pb_1");
    // 王三 in both months, 赵四 in February.
    EXPECT_EQ(report.texts("emp_count"), (QStringList{"2", "2"}));
    // Three payments in two months are 1.5 people, shown as 2, while the payroll is the plain sum.
    EXPECT_EQ(cell(report, 2, "payroll"), "4234.56");

    // em_1 still holds January 2011, so an end in 2012 would cross the year.
    clerk.expect_box("请修改统计年份，汇总只能在同一年度内进行！");
    sheet.enter("em_3", "2012年02月").click("pb_1");
    EXPECT_EQ(sheet.focused(), "em_3");
}

} // namespace
} // namespace riri
