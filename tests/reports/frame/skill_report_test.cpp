#include "statistics_test.h"

namespace riri {
namespace {

class SkillReport : public SmallWorks {
protected:
    Screen open_on_works() {
        return clerk.open("查询统计", "技术工种素质状况统计").click_item("tv_1", "总厂");
    }
};

TEST_F(SkillReport, EachTradeCountsItsPeopleByAgeBandAndGradeInTheUnitsDownToTheDepth) {
    Screen sheet = open_on_works().click("pb_query");
    // Only the works' own people: an age never stored is reckoned from the birthday, and without either the
    // last band takes it. Nobody without a grade counts.
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|1|- = 2", "G2|钳工|-|-|1 = 1"}));
    EXPECT_EQ(headings(sheet), (QStringList{"初级", "高级", "高级"}));

    // Ages 20, 21, 35, 36, 50 and 51 on either side of the bands' bounds; one without a number counts too.
    sheet.enter("em_1", "2").click("pb_query");
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|1|2|-|-|-|- = 4", "G2|钳工|-|-|-|1|1|1|1 = 4"}));
    EXPECT_EQ(exported(sheet), "G1\t车工\t1\t1\t2\t\t\t\t\t4\t\r\n"
                               "G2\t钳工\t\t\t\t1\t1\t1\t1\t4\t\r\n");

    // The sub-units' sub-units stay out.
    sheet.enter("em_1", "1").click("pb_query");
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|2|-|-|- = 3", "G2|钳工|-|-|1|1|1 = 3"}));
}

TEST_F(SkillReport, ThePrintedReportHeadsEachBandOverItsGradesAndEndsWithTheTotals) {
    Screen sheet = open_on_works().enter("em_1", "2").click("pb_query");
    const QStringList lines = printed_from_unit(sheet, "主要技术工种素质状况统计表");
    // The bands span their grades; the slanted corner holds the grade's caption above the trade's.
    EXPECT_EQ(lines.mid(1, 6),
              (QStringList{"年龄 20岁及以下 21岁至35岁 36岁至50岁 50岁以上", "合计", "技术等级",
                           "工种编号 初级 初级 高级 初级 高级 初级 高级", "工种名称", "G1 车工 1 1 2 4"}));
    EXPECT_TRUE(lines.contains("合计 1 1 2 1 1 1 1 8")) << lines.join('\n').toStdString();
}

} // namespace
} // namespace riri
