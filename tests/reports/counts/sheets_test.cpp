/*
 * Drives the count sheets through their tree, fields and buttons, and compares what they show,
 * export and print with figures worked out from the tables. The sheets differ in what happens when
 * another unit is picked: education and attendance empty the report, while the retiree sheet keeps
 * it until the next query. Steps within a test build on each other, because a sheet keeps its
 * fields, check boxes and current unit from one query to the next.
 */
#include "driver/printout.h"
#include "reports/counts/attendance_fixture.h"
#include "reports/counts/count_sheets.h"

namespace riri {
namespace {

TEST_F(CountSheets, TheEducationReportCountsEachUnitsSubtreeAndIsEmptiedByAnotherUnit) {
    const ExpectedCounts expected(db, education_facts());
    for (int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        Screen sheet = run("职工学历分布统计", "青禾集团", depth);
        EXPECT_EQ(crosstab_rows(report(sheet)), expected.rows("01", depth, 4));
        EXPECT_EQ(crosstab_headings(report(sheet), 2), expected.headings("01", depth));
        // Exported while the queried unit is still the current one; the next click empties the
        // report.
        EXPECT_EQ(exported(sheet), exported_bytes(expected.rows("01", depth, 4)));
        EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 青禾集团");

        sheet.click_item("tv_1", "青禾集团 > 一厂");
        EXPECT_EQ(report(sheet).RowCount(), 0);
        EXPECT_EQ(exported(sheet), "");
        // The caption goes on naming the unit of the last query, not the one just picked.
        EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 青禾集团");
        sheet.close();
    }
}

TEST_F(CountSheets, TheRetireeReportCountsByStatusAndKeepsItsFiguresOverAnotherUnit) {
    const ExpectedCounts expected(db, retiree_facts());
    for (int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        Screen sheet = run("离退休人员统计", "青禾集团", depth);
        const QStringList rows = expected.rows("01", depth, 2);
        EXPECT_EQ(crosstab_rows(report(sheet)), rows);
        EXPECT_EQ(crosstab_headings(report(sheet), 2), expected.headings("01", depth));

        sheet.click_item("tv_1", "青禾集团 > 销售公司");
        // Picking a unit does not touch the export until the query runs. 销售公司 has no retirees, so
        // that run leaves nothing to write.
        EXPECT_EQ(exported(sheet), exported_bytes(rows));
        sheet.click("pb_query");
        EXPECT_EQ(exported(sheet), "");
        sheet.close();
    }
}

TEST_F(CountSheets, TheClassificationAsksForATypeUntilOneIsPickedOrTheBoxIsOff) {
    // Opened without run, which would press the query button at once.
    Screen sheet = clerk.open("查询统计", "职工分类统计");
    // Before its first run the report has no object, and prints and exports as an empty one.
    sheet.click("pb_print");
    Screen preview = clerk.dialog();
    EXPECT_EQ(preview.grid("dw_print").control().RowCount(), 0);
    preview.close();
    EXPECT_EQ(exported(sheet), "");

    sheet.click_item("tv_1", "青禾集团").enter("em_1", "1");
    // The box is on at first, so a query without a type is refused: it asks for one, moves the
    // focus to the picker and builds no cross-tab.
    clerk.expect_box("请选择职工分类!");
    sheet.click("pb_query");
    EXPECT_EQ(sheet.focused(), "dw_emp_type");
    EXPECT_FALSE(sheet.grid("dw_report").control().GetChild("rep"));

    const ExpectedCounts all(db, classification_facts("chr(13) || chr(10)"), 2);
    // Each click toggles the box: off here to count all types, on again below to use the picker.
    sheet.click("cbx_1");
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        sheet.enter("em_1", QString::number(depth)).click("pb_query");
        EXPECT_EQ(crosstab_rows(report(sheet)), all.rows("01", depth, 4));
        EXPECT_EQ(crosstab_headings(report(sheet), 2, 2), all.headings("01", depth));
        EXPECT_EQ(exported(sheet), exported_bytes(all.rows("01", depth, 4)));
    }

    const QString workers =
        db.value("SELECT row_id FROM cd_emp_lov WHERE type_cd = 'STATION_TYPE' AND item_cd = '03'").text();
    const ExpectedCounts one(db, classification_facts("chr(13)", "t.row_id = '" + workers + "'"), 2);
    sheet.click("cbx_1");
    sheet.form("dw_emp_type").pick("name", "生产工人");
    sheet.click("pb_query");
    // The unit and depth are still those of the loop's last pass, which is why the rows are taken
    // at depth 2.
    EXPECT_EQ(crosstab_rows(report(sheet)), one.rows("01", 2, 4));
    EXPECT_EQ(crosstab_headings(report(sheet), 2, 2), one.headings("01", 2));

    // Off, the picker cannot be changed; on again, it still holds the type picked.
    const DataWindow& picker = sheet.grid("dw_emp_type").control();
    sheet.click("cbx_1");
    EXPECT_EQ(picker.Describe("DataWindow.ReadOnly"), "yes");
    sheet.click("cbx_1").click("pb_query");
    EXPECT_EQ(picker.Describe("DataWindow.ReadOnly"), "no");
    EXPECT_EQ(crosstab_rows(report(sheet)), one.rows("01", 2, 4));
}

/// 职工分类统计 of every type for the unit at the tree's path, down to the depth, as printed.
Printout printed_classification(Clerk& clerk, const QString& unit, int depth) {
    Screen sheet = clerk.open("查询统计", "职工分类统计");
    // On a newly opened sheet the click on cbx_1 turns the box off, so no type need be picked.
    sheet.click_item("tv_1", unit).enter("em_1", QString::number(depth)).click("cbx_1").click("pb_query");
    sheet.click("pb_print");
    return Printout::from_preview(clerk);
}

TEST_F(CountSheets, TheClassificationPrintsItsSpanningHeadingsUnderTheUnitsName) {
    // Depth 1 below 一厂 takes in its workshops, which is why 机加工车间 is expected in the print.
    const Printout printout = printed_classification(clerk, "青禾集团 > 一厂", 1);
    printout.save_pictures("reports/classification");
    const std::string printed = printout.lines().join('\n').toStdString();
    for (const char* text : {"职工分布情况分类统计表", "统计单位: 一厂", "生产工人", "机加工车间"})
        EXPECT_THAT(printed, testing::HasSubstr(text));
}

TEST_F(CountSheets, AWideClassificationRepeatsEachTypeOverItsStationsOnEverySheetAcross) {
    const Printout printout = printed_classification(clerk, "青禾集团", 2);
    printout.save_pictures("reports/classification_wide");
    // With a single page the loop below would prove nothing about headings repeated from sheet to
    // sheet.
    ASSERT_GT(printout.page_count(), 1);
    const std::map<QString, QStringList> types{{"管理人员", {"单位负责人", "行政专员", "人事专员", "会计"}},
                                               {"生产工人", {"车工", "钳工", "焊工", "电工", "仓库保管员"}},
                                               {"营销人员", {"销售员", "售后服务员"}}};
    for (int page = 1; page <= printout.page_count(); ++page)
        for (const auto& [type, stations] : types)
            expect_heading_over(printout, page, type, stations);
}

TEST_F(CountSheets, AttendanceIsTotalledOverTheMonthsFromTheCheckedSource) {
    add_records_at_month_ends(db);
    const QDate march(2025, 3, 1);
    Screen sheet = clerk.open("查询统计", "职工考勤情况汇总").click_item("tv_1", "青禾集团 > 一厂");
    // A query is refused for the first date still empty, start before end, and the focus goes to
    // that field.
    clerk.expect_box("请确定统计起始时间!");
    sheet.click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_start");
    clerk.expect_box("请确定统计结束时间!");
    sheet.enter("em_start", "2025年03月").click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_end");

    const ExpectedAttendance daily(db, ExpectedAttendance::Daily);
    const ExpectedAttendance monthly(db, ExpectedAttendance::Monthly);
    sheet.enter("em_end", "2025年03月");
    for (int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        // The unit is picked again in each pass because the loop ends with the tree on the group.
        sheet.click_item("tv_1", "青禾集团 > 一厂").enter("em_1", QString::number(depth)).click("pb_query");
        EXPECT_EQ(crosstab_rows(report(sheet), {}), daily.rows("0102", depth, march, march));
        EXPECT_EQ(exported(sheet), exported_bytes(daily.rows("0102", depth, march, march)));
        EXPECT_EQ(sheet.grid("dw_report").text("st_date"), "统计时间: 2025年03月—2025年03月");

        // Checking cbx_mouth clears cbx_day, so one click moves the sheet from daily to monthly
        // figures.
        sheet.click("cbx_mouth").click("pb_query");
        EXPECT_FALSE(sheet.is_checked("cbx_day"));
        EXPECT_EQ(crosstab_rows(report(sheet), {}), monthly.rows("0102", depth, march, march));
        EXPECT_EQ(exported(sheet), exported_bytes(monthly.rows("0102", depth, march, march)));

        // With neither source the report stays; another unit empties it.
        sheet.click("cbx_mouth").click("pb_query");
        // These are still the monthly rows of the query before, as this one had no source to read.
        EXPECT_EQ(crosstab_rows(report(sheet), {}), monthly.rows("0102", depth, march, march));
        sheet.click_item("tv_1", "青禾集团");
        EXPECT_EQ(exported(sheet), "");
        // Checks the daily source again, which the next pass starts from.
        sheet.click("cbx_day");
    }
}

} // namespace
} // namespace riri
