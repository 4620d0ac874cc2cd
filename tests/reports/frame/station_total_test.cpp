/*
 * Checks the count of employees by unit and category on the small works, where each figure can be
 * traced to named people. The sheet is opened with 总厂 chosen, run at several depths, and then read
 * as cells, as headings, as an exported file and as a printed page. The last test breaks the table
 * under an open sheet and mends it again.
 */
#include "statistics_test.h"

namespace riri {
namespace {

class StationTotal : public SmallWorks {
protected:
    Screen open_on_works() { return clerk.open("查询统计", "职工分布情况统计").click_item("tv_1", "总厂"); }
};

TEST_F(StationTotal, EachUnitCountsItsSubtreesEmployeesInServiceByCategoryDownToTheDepth) {
    Screen sheet = open_on_works();
    EXPECT_EQ(sheet.text("st_2"), "总厂");
    sheet.click("pb_query");
    // The depth is empty, which counts as 0. 学徒 has only a retiree, and nobody without a number counts.
    EXPECT_EQ(cells(sheet), QStringList{"A|总厂|2|3 = 5"});
    EXPECT_EQ(headings(sheet), (QStringList{"01/干部", "02/工人"}));
    const Grid report = sheet.grid("dw_report");
    EXPECT_EQ(report.text("st_unit"), "统计单位: 总厂");
    EXPECT_EQ(report.text("st_date"), "统计日期: " + QDate::currentDate().toString("yyyy年MM月"));

    // The depth adds rows without changing the figures above them: e3 of 一班 counts in A11, A1 and
    // A alike, so the rows must not be added up.
    sheet.enter("em_1", "2").click("pb_query");
    EXPECT_EQ(cells(sheet), (QStringList{"A|总厂|2|3 = 5", "A1|    一车间|1|2 = 3",
                                         "A11|        一班|1|1 = 2", "A2|    二车间|-|1 = 1"}));
    EXPECT_EQ(exported(sheet), "A\t总厂\t2\t3\t5\t\r\n"
                               "A1\t    一车间\t1\t2\t3\t\r\n"
                               "A11\t        一班\t1\t1\t2\t\r\n"
                               "A2\t    二车间\t\t1\t1\t\r\n");

    // Counted from 二车间, the name loses its indent and the column of 干部 disappears: e5 is the only
    // one in service there, as e6 has retired.
    sheet.enter("em_1", "1").click_item("tv_1", "总厂 > 二车间").click("pb_query");
    EXPECT_EQ(cells(sheet), QStringList{"A2|二车间|1 = 1"});
    EXPECT_EQ(headings(sheet), QStringList{"02/工人"});
}

TEST_F(StationTotal, TheReportPrintsItsTwoLineHeadingsUnderTheUnitsName) {
    Screen sheet = open_on_works();
    sheet.enter("em_1", "1").click("pb_query");
    const QStringList lines = printed_from_unit(sheet, "职工分布情况统计表");
    // The categories' codes stand above their names.
    EXPECT_EQ(
        lines.mid(0, 7),
        (QStringList{"统计单位: 总厂 统计日期: " + QDate::currentDate().toString("yyyy年MM月"), "职工分类",
                     "01 02", "单位编号 合计", "干部 工人", "单位名称 人数", "A 总厂 2 3 5"}));
}

TEST_F(StationTotal, AFailedReadIsToldInTheEnginesOwnWordsAndTheSheetGoesOn) {
    Screen sheet = open_on_works();
    // Renaming a column the count reads makes the query fail inside the database; the box must
    // then name that column.
    db.execute("ALTER TABLE hr_emp RENAME COLUMN emp_type_id TO kind_id");
    clerk.expect_box(testing::HasSubstr("emp_type_id"));
    sheet.click("pb_query");
    EXPECT_EQ(cells(sheet), QStringList{});
    // The header already names the unit although no rows could be read.
    EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 总厂");

    // With the column back, the same open sheet must count again without being reopened.
    db.execute("ALTER TABLE hr_emp RENAME COLUMN kind_id TO emp_type_id");
    sheet.click("pb_query");
    EXPECT_EQ(cells(sheet), QStringList{"A|总厂|2|3 = 5"});
}

} // namespace
} // namespace riri
