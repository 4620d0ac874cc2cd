/*
 * Queries the items of training plans by class name in 培训计划打印 and prints what was found. The
 * fixture's rows differ in unit, class and plan, so a wrong join or filter would change the two
 * expected items. A second test opens the sheet through its hidden entry.
 */
#include "app/app_test.h"
#include "driver/printout.h"

namespace riri {
namespace {

using testing::UnorderedElementsAre;

/// Two plans of the class 安全班 in two units, one of another class, and an item of no plan.
class TrainingPlanQuery : public AppTest {
protected:
    // Units are looked up by name, so a missing 一厂 or 二厂 would insert no plan at all. Plan p3 has
    // no unit, and i4 names a plan that does not exist.
    TrainingPlanQuery() {
        db.execute(R"(
            INSERT INTO hr_trn_plan (row_id, org_unit_id, plan_type_cd, attrib_03, modification_num)
            SELECT 'p1', row_id, 'MONTH_PLAN', '安全班', 0 FROM cd_org_unit WHERE name = '一厂';
            INSERT INTO hr_trn_plan (row_id, org_unit_id, plan_type_cd, attrib_03, modification_num)
            SELECT 'p2', row_id, 'YEAT_PLAN', '安全班', 0 FROM cd_org_unit WHERE name = '二厂';
            INSERT INTO hr_trn_plan (row_id, plan_type_cd, attrib_03, modification_num)
                VALUES ('p3', 'YEAT_PLAN', '技术班', 0);
            INSERT INTO hr_trn_plan_item (row_id, trn_plan_id, trn_goal, trn_mode_cd, start_dt, modification_num)
                VALUES ('i1', 'p1', '防火', '0', '2005-03-10 00:00:00', 0),
                       ('i2', 'p2', '防汛', '1', NULL, 0),
                       ('i3', 'p3', '数控', '2', NULL, 0),
                       ('i4', 'gone', '无主', '0', NULL, 0))");
    }
};

TEST_F(TrainingPlanQuery, TheItemsOfEveryUnitsPlansOfAClassAreListedAndPrinted) {
    Screen sheet = clerk.open("教育培训", "培训计划打印");
    Grid report = sheet.grid("dw_mgrid");
    // The list stays empty until a query is made.
    EXPECT_EQ(report.row_count(), 0);
    for (const char* hidden :
         {"pb_add", "pb_delete", "pb_modify", "pb_save", "pb_restore", "pb_2", "pb_3", "tv_1"})
        EXPECT_FALSE(sheet.is_visible(hidden)) << hidden;
    for (const char* shown : {"pb_query", "pb_print", "pb_1", "pb_exit"})
        EXPECT_TRUE(sheet.is_visible(shown)) << shown;

    sheet.press(Key::F8);
    Screen query = clerk.dialog();
    query.double_click_item("lv_1", "培训班名称")
        .grid("dw_filter")
        .pick("where", "等于")
        .type("colvalue1", "安全班");
    // The count covers i1 and i2, whose plans p1 and p2 carry 安全班; i3 belongs to 技术班 and i4 to no
    // plan.
    clerk.expect_box("共有2条记录满足条件，是否继续查询？", Yes);
    query.click("pb_ok");
    // The order of the items is left open, which is why the next check finds its row by the goal.
    EXPECT_THAT(report.texts("trn_goal"), UnorderedElementsAre("防汛", "防火"));
    // The mode is stored as code 1 and shown by its name.
    EXPECT_EQ(report.text(report.row_of("trn_goal", "防汛"), "trn_mode_cd"), "不脱产");

    sheet.click("pb_print");
    const QStringList printed = Printout::from_preview(clerk).lines(1);
    EXPECT_EQ(printed.value(0), "培训计划表");
    // Class and goal have to share one printed line, and only one line may hold this pair.
    EXPECT_TRUE(printed.filter("安全班 防火").size() == 1) << printed.join('\n').toStdString();
}

TEST_F(TrainingPlanQuery, TheHiddenQueryEntryLeavesTheSheetToItsFrameEvent) {
    // The menu does not offer the entry, yet the frame's event opens the same sheet that the print
    // entry does.
    EXPECT_FALSE(clerk.can_choose("查询统计", "培训计划查询"));
    EXPECT_EQ(open_hidden("ue_query_trn_plan").title(), "培训计划打印");
}

} // namespace
} // namespace riri
