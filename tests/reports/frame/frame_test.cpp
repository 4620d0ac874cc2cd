#include "statistics_test.h"

#include "runtime/ui/controls/buttons.h"

namespace riri {
namespace {

class StatisticsFrame : public SmallWorks {};

TEST_F(StatisticsFrame, WithoutAUnitTheStatisticsAreRefusedAndTheReportStays) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计");
    EXPECT_EQ(sheet.text("st_2"), "");
    EXPECT_EQ(sheet.control<Button>("pb_query").Text(), "    统计");
    for (const QString hidden : {"pb_add", "pb_delete", "pb_modify", "pb_save", "pb_restore", "dw_mgrid"})
        EXPECT_FALSE(sheet.is_visible(hidden)) << hidden.toStdString();

    clerk.expect_box("请选择统计部门!");
    sheet.click("pb_query");
    EXPECT_EQ(clerk.boxes().back().title, "系统提示");

    sheet.click_item("tv_1", "总厂").press(Key::F8);
    ASSERT_EQ(cells(sheet).size(), 1);
    clerk.expect_box("请选择统计部门!");
    sheet.click_item("tv_1", "组织机构").click("pb_query");
    EXPECT_EQ(sheet.text("st_2"), "");
    EXPECT_EQ(cells(sheet).size(), 1);
}

TEST_F(StatisticsFrame, AnotherUnitKeepsTheReportOfTheLastRunUntilTheNext) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计").click_item("tv_1", "总厂").click("pb_query");
    sheet.click_item("tv_1", "外厂");
    EXPECT_EQ(sheet.text("st_2"), "外厂");
    EXPECT_EQ(cells(sheet), QStringList{"A|总厂|2|3 = 5"});
    EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 总厂");
    EXPECT_EQ(exported(sheet), "A\t总厂\t2\t3\t5\t\r\n");
}

TEST_F(StatisticsFrame, AnEmptyReportExportsAnEmptyFile) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计");
    EXPECT_EQ(exported(sheet), "");
    sheet.click_item("tv_1", "总厂 > 一车间 > 一班");
    db.execute("DELETE FROM hr_emp");
    sheet.click("pb_query");
    EXPECT_EQ(cells(sheet), QStringList{});
    EXPECT_EQ(exported(sheet), "");
}

} // namespace
} // namespace riri
