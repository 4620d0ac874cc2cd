/*
 * Drives the statistics sheets through the clerk's screen and checks what they share whatever they
 * count: the need for a chosen unit, the depth field, the box of conditions, the export and the
 * rights. The real sheets are opened by their menu entries on the small works, and one sheet
 * defined here covers the kind that empties its report when the unit changes. Two units have to be
 * kept apart: the one now chosen in the tree, which st_2 shows at once, and the one of the last
 * run, which the report's header and the offered file name go by.
 */
#include "statistics_test.h"

#include "framework/datawindow/u_cm_dw.h"
#include "reports/frame/statistics_sheet.h"
#include "runtime/ui/controls/buttons.h"

namespace riri {

/// A sheet whose report is emptied by a change of unit, as that of several counts is.
class w_test_resetting_count : public statistics_sheet {
public:
    // The depth is typed in em_2 and starts at 0, and WithoutTotals keeps each row's sum out of
    // the export: 总厂 is written with its 2 and 3 but not with the 5.
    w_test_resetting_count()
        : statistics_sheet({.title = "测试统计",
                            .report = "d_hr_emp_total_composite",
                            .resets_on_unit_change = true,
                            .depth_label = "st_6",
                            .depth_field = "em_2",
                            .depth_at_open = "0",
                            .conditions_caption = "统计条件",
                            .export_rows = Export::WithoutTotals}) {}
};

RIRI_WINDOW(w_test_resetting_count);

namespace {

class StatisticsFrame : public SmallWorks {};

TEST_F(StatisticsFrame, WithoutAUnitTheStatisticsAreRefusedAndTheReportStays) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计");
    EXPECT_EQ(sheet.text("st_2"), "");
    EXPECT_EQ(sheet.control<Button>("pb_query").Text(), "    统计");
    for (const QString hidden : {"pb_add", "pb_delete", "pb_modify", "pb_save", "pb_restore", "dw_mgrid"})
        EXPECT_FALSE(sheet.is_visible(hidden)) << hidden.toStdString();

    EXPECT_EQ(sheet.text("em_1"), "");
    // The field stops at its bounds: twelve steps up from empty end at 9, and twelve down from
    // there end at 0.
    EXPECT_EQ(sheet.spin("em_1", 12).text("em_1"), "9");
    EXPECT_EQ(sheet.spin("em_1", -12).text("em_1"), "0");

    clerk.expect_box("请选择统计部门!");
    sheet.click("pb_query");
    EXPECT_EQ(clerk.boxes().back().title, "系统提示");

    // F8 runs the statistics as the button does. The one row it leaves is what the next refusal
    // must not remove.
    sheet.click_item("tv_1", "总厂").press(Key::F8);
    ASSERT_EQ(cells(sheet).size(), 1);
    // 组织机构 is an entry of the tree but no unit: choosing it clears st_2, so the run is refused as
    // it was at the start.
    clerk.expect_box("请选择统计部门!");
    sheet.click_item("tv_1", "组织机构").click("pb_query");
    EXPECT_EQ(sheet.text("st_2"), "");
    EXPECT_EQ(cells(sheet).size(), 1);
}

TEST_F(StatisticsFrame, EachSheetNamesAndCaptionsTheBoxOfItsConditionsAsItsOwn) {
    struct Box {
        const char* entry;
        const char* name;
        const char* caption;
    };
    for (const auto& [entry, name, caption] : {
             // Only the first entry spells out Box, because the element type of the list is
             // deduced from it; the bare braces after it are then converted to that type.
             Box{"职工分布情况统计", "gb_1", ""},
             {"技术工种素质状况统计", "gb_1", ""},
             {"职工人数变动情况统计 > 全部统计", "gb_1", "统计条件"},
             {"职工人数变动情况统计 > 部分统计", "gb_1", "统计条件"},
             {"职工分类统计", "gb_2", "统计条件"},
             {"职工学历分布统计", "gb_1", ""},
             {"职工考勤情况汇总", "gb_1", "统计条件"},
             {"流动人员统计", "gb_1", "统计条件"},
             {"离退休人员统计", "gb_1", ""},
         }) {
        SCOPED_TRACE(entry);
        Screen sheet = clerk.open("查询统计", entry);
        EXPECT_EQ(sheet.text(name), caption);
        sheet.close();
    }
}

TEST_F(StatisticsFrame, AnotherUnitKeepsTheReportOfTheLastRunUntilTheNext) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计").click_item("tv_1", "总厂").click("pb_query");
    // A run for 外厂 would show its single cadre, so the row of 总厂 with 2 cadres and 3 workers
    // proves that the click counted nothing again.
    sheet.click_item("tv_1", "外厂");
    EXPECT_EQ(sheet.text("st_2"), "外厂");
    EXPECT_EQ(cells(sheet), QStringList{"A|总厂|2|3 = 5"});
    EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 总厂");
    EXPECT_EQ(exported(sheet), "A\t总厂\t2\t3\t5\t\r\n");
}

TEST_F(StatisticsFrame, TheExportOffersTheSheetsNameWithTheUnitAndMonthOfTheLastRun) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计").click_item("tv_1", "总厂").click("pb_query");
    sheet.click_item("tv_1", "外厂");
    // The name is built from the report's title, which differs from the menu entry, the unit that
    // was counted rather than 外厂, and the current month.
    const QString name = "各类人员分布情况统计_总厂_" + QDate::currentDate().toString("yyyy年MM月") + ".TXT";
    clerk.expect_offered_file(name, folder.path());
    sheet.click("pb_1");
    EXPECT_TRUE(QFile::exists(folder.filePath(name)));
}

TEST_F(StatisticsFrame, AnEmptyReportExportsAnEmptyFile) {
    Screen sheet = clerk.open("查询统计", "职工分布情况统计");
    // Nothing has been run yet, but the file must still be written, since `exported` opens it to
    // read it back.
    EXPECT_EQ(exported(sheet), "");
    sheet.click_item("tv_1", "总厂 > 一车间 > 一班");
    db.execute("DELETE FROM hr_emp");
    sheet.click("pb_query");
    EXPECT_EQ(cells(sheet), QStringList{});
    EXPECT_EQ(exported(sheet), "");
}

TEST_F(StatisticsFrame, ASheetThatResetsEmptiesItsReportAtEveryUnitAndKeepsItsHeader) {
    Screen sheet = clerk.open_window<w_test_resetting_count>();
    EXPECT_NE(dynamic_cast<u_cm_dw*>(&sheet.grid("dw_report").control()), nullptr);
    EXPECT_EQ(sheet.text("st_6"), "统计层次：");
    EXPECT_EQ(sheet.text("em_2"), "0");
    EXPECT_EQ(sheet.text("gb_1"), "统计条件");

    // At depth 1 the people of 一班 count under 一车间 without a row of their own: its 2 workers are e2
    // and e3, and its cadre is e4.
    sheet.click_item("tv_1", "总厂").enter("em_2", "1").click("pb_query");
    EXPECT_EQ(exported(sheet), "A\t总厂\t2\t3\t\r\nA1\t    一车间\t1\t2\t\r\nA2\t    二车间\t\t1\t\r\n");
    // The click alone empties the rows, before another run, while the header goes on naming the
    // unit last counted.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(sheet.grid("dw_report").text("st_unit"), "统计单位: 总厂");
    EXPECT_EQ(cells(sheet), QStringList{});
    EXPECT_EQ(exported(sheet), "");
}

TEST_F(StatisticsFrame, TheRightsSwitchTheStatisticsAndThePrintButNeitherTheExportNorTheExit) {
    // Each entry gets one of the two rights and lacks the other, so a button tied to the wrong
    // right would show up: retrieve governs pb_query, print governs pb_print.
    add_user("viewer", {{"m_emp_station_total", "use print"}, {"m_emp_skill_report", "use retrieve"}});
    log_in_again("viewer");
    Screen totals = clerk.open("查询统计", "职工分布情况统计");
    EXPECT_FALSE(totals.is_enabled("pb_query"));
    EXPECT_TRUE(totals.is_enabled("pb_print"));
    Screen skill = clerk.open("查询统计", "技术工种素质状况统计");
    EXPECT_TRUE(skill.is_enabled("pb_query"));
    EXPECT_FALSE(skill.is_enabled("pb_print"));
    for (const Screen* sheet : {&totals, &skill}) {
        EXPECT_TRUE(sheet->is_enabled("pb_1"));
        EXPECT_TRUE(sheet->is_enabled("pb_exit"));
    }
}

} // namespace
} // namespace riri
