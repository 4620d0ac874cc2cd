/*
 * Drives the daily attendance sheet as a clerk would and compares two views of the result: the
 * rows on the sheet's grid and the records in aa_day_assess. Message boxes are announced to the
 * clerk before the click or entry that raises them. Records written straight to the table play the
 * part of another clerk; written before the sheet opens, they appear in its list, and written
 * afterwards, they are met at the save. The database starts from the same few employees and items
 * in each test.
 */
#include "app/app_test.h"

namespace riri {
namespace {

/// One unit with two paid employees in service, one whose pay is stopped and one retiree; two attendance
/// items and an assessment item.
class DailyAttendance : public AppTest {
protected:
    // The employee numbers run against the order of insertion (李四 002 goes in before 张三 001), so a
    // list that starts with 张三 shows a real sort. Of the two left out of an add, 停发 fails by
    // work_flg alone and 退休 by status alone.
    DailyAttendance() : AppTest(empty_company()) {
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, lov_flg) VALUES
                ('serving', 'EMP_STATUS', '01', 'A'), ('retired', 'EMP_STATUS', '02', 'B');
            INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg) VALUES
                ('li', '002', '李四', 'serving', 'Y'), ('zhang', '001', '张三', 'serving', 'Y'),
                ('stopped', '004', '停发', 'serving', 'N'), ('old', '005', '退休', 'retired', 'Y');
            UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit);
            INSERT INTO cd_assess_item (row_id, item_cd, name, measure_unit, assess_flag) VALUES
                ('late', '01', '迟到', '次', '0'), ('leave', '02', '事假', '天', '0'),
                ('score', '03', '考核分', '分', '1'))");
    }

    /// The sheet on the unit and the day.
    Screen open_day(const QString& day) {
        return clerk.open("考勤考核", "职工日考勤").click_item("tv_unit", "总部").enter("sle_date", day);
    }

    // Both boxes are announced before the click, because the question and a refusal after it come
    // up within that one click. Without a refusal only the question is expected, and the save must
    // then go through.
    void save(Screen& sheet, std::optional<testing::Matcher<std::string>> refusal = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        if (refusal)
            clerk.expect_box(*refusal);
        sheet.click("pb_save");
    }

    static void search(Screen& sheet, const QString& text) {
        sheet.form("uo_1.dw_editfilter").type("srm", text);
    }

    /// A record that another clerk has saved.
    void store(const QString& employee, const QString& item, QDate day, QTime time) {
        // The ids run other1, other2 and so on, so one test can store several records. The moment
        // keeps its time of day, unlike the midnight that the sheet itself stores.
        db.execute("INSERT INTO aa_day_assess (row_id, emp_id, assess_item_id, mark_dt, modification_num) "
                   "VALUES (:id, :employee, :item, :moment, 0)",
                   {{"id", QString("other%1").arg(++others_)},
                    {"employee", employee},
                    {"item", item},
                    {"moment", DateTime{day, time}}});
    }

    /// "number item day" of each stored record.
    QStringList stored() {
        // A record without an item has a null assess_item_id; coalesce turns it into '-', which
        // keeps three fields in each line, as in "002 - 2024-03-04 00:00:00".
        return db
            .lines("SELECT hr_emp.emp_num, coalesce(assess_item_id, '-'), mark_dt FROM aa_day_assess "
                   "JOIN hr_emp ON hr_emp.row_id = aa_day_assess.emp_id ORDER BY emp_num, assess_item_id")
            .replaceInStrings("|", " ");
    }

private:
    // Number of the last id that store() gave out; it starts again with each test, since each gets
    // a new fixture.
    int others_ = 0;
};

// Follows one add from the empty day to the stored records. The date is locked from the add until
// the save, so the rows cannot drift to another day.
TEST_F(DailyAttendance, AddGivesEachPaidEmployeeInServiceARecordAndAddDetailOneMoreBelowTheCurrent) {
    auto sheet = open_day("2024-03-04");
    Grid list = sheet.grid("dw_grid");
    EXPECT_EQ(list.row_count(), 0);
    EXPECT_FALSE(sheet.is_enabled("pb_adddetail"));
    EXPECT_FALSE(sheet.is_visible("pb_delete"));
    EXPECT_EQ(sheet.text("pb_restore"), "取消");

    sheet.click("pb_add");
    EXPECT_EQ(list.texts("hr_emp_name"), (QStringList{"张三", "李四"}));
    EXPECT_EQ(list.texts("mark_dt"), (QStringList{"2024.03.04", "2024.03.04"}));
    EXPECT_FALSE(sheet.is_enabled("uo_date"));
    sheet.inspect("w_aa_day_assess_adding");

    list.pick(1, "assess_item_id", "[01] 《迟到》 {次}").type(1, "assess_sum", "2");
    // Works from the bottom up so that row 1 keeps its number. Adding below row 2 gives 张三, 李四,
    // 李四; adding below row 1 then gives 张三, 张三, 李四, 李四, with the new row 2 current.
    list.click_row(2);
    sheet.click("pb_adddetail");
    list.click_row(1);
    sheet.click("pb_adddetail");
    EXPECT_EQ(list.texts("hr_emp_name"), (QStringList{"张三", "张三", "李四", "李四"}));
    EXPECT_EQ(list.current_row(), 2);

    // Row 1 already holds 迟到 for 张三, so the same choice in row 2 is refused and the cell stays
    // empty. The rule holds per employee: row 3 may take 迟到 for 李四 just below.
    clerk.expect_box("同一职工考核项目不可重复。");
    list.pick(2, "assess_item_id", "[01] 《迟到》 {次}");
    EXPECT_EQ(list.text(2, "assess_item_id"), "");
    list.pick(2, "assess_item_id", "[02] 《事假》 {天}").pick(3, "assess_item_id", "[01] 《迟到》 {次}");
    list.pick(4, "assess_item_id", "[02] 《事假》 {天}");
    // The form page keeps the same rule. Rows 2 and 4 both hold 事假 beside a 迟到 row of the same
    // employee, so the refusal is due whichever of them the form shows.
    sheet.select_page("tab_single", "编辑");
    clerk.expect_box("同一职工考核项目不可重复。");
    sheet.form("dw_form").pick("assess_item_id", "[01] 《迟到》 {次}");
    EXPECT_EQ(sheet.form("dw_form").text("assess_item_id"), "[02] 《事假》 {天}");
    sheet.inspect("w_aa_day_assess_form");

    // A click on another node during an add must not move the sheet to that unit; the tree still
    // names 总部 after the save.
    sheet.click_item("tv_unit", "组织机构");
    save(sheet);
    EXPECT_EQ(sheet.text("tv_unit"), "总部[01]");
    EXPECT_TRUE(sheet.is_enabled("uo_date"));
    EXPECT_EQ(stored(), (QStringList{"001 late 2024-03-04 00:00:00", "001 leave 2024-03-04 00:00:00",
                                     "002 late 2024-03-04 00:00:00", "002 leave 2024-03-04 00:00:00"}));
}

TEST_F(DailyAttendance, AUnitWithoutPaidEmployeesInServiceGetsNoRecords) {
    // The retiree keeps work_flg 'Y', so the unit still has a paid person, only none in service.
    // That is not enough for an add.
    db.execute("UPDATE hr_emp SET work_flg = 'N' WHERE emp_status_id = 'serving'");
    auto sheet = clerk.open("考勤考核", "职工日考勤");
    for (const char* unit : {"组织机构", "总部"}) {
        clerk.expect_box("本单位无可考勤职工。");
        sheet.click_item("tv_unit", unit).click("pb_add");
        EXPECT_EQ(sheet.grid("dw_grid").row_count(), 0) << unit;
        // A refused add must leave the sheet out of editing, ready for the next attempt on the
        // second node.
        EXPECT_TRUE(sheet.is_enabled("pb_add")) << unit;
    }
}

// The two records sit at the edges of the range. 18:00 on the 5th would be lost if mark_dt were
// compared with midnight alone, and 00:00 on the 6th would show up on the 5th if the upper bound
// were included.
TEST_F(DailyAttendance, ADayRunsFromItsMidnightToBeforeTheNextAndAnEmptiedDateChangesNothing) {
    store("zhang", "late", {2024, 3, 5}, {18, 0});
    store("li", "leave", {2024, 3, 6}, {0, 0});
    auto sheet = open_day("2024-03-05");
    Grid list = sheet.grid("dw_grid");
    EXPECT_EQ(list.texts("hr_emp_name"), QStringList{"张三"});
    sheet.enter("sle_date", "2024-03-06");
    EXPECT_EQ(list.texts("hr_emp_name"), QStringList{"李四"});

    // Neither an empty text nor a day that the calendar lacks is taken: the field goes back to the
    // 6th and the list stays as it was.
    for (const char* typed : {"", "2024-02-30"}) {
        sheet.enter("sle_date", typed);
        EXPECT_EQ(sheet.text("sle_date"), "2024-03-06") << typed;
        EXPECT_EQ(list.texts("hr_emp_name"), QStringList{"李四"}) << typed;
    }
    clerk.expect_box("当日考勤记录已存在。");
    sheet.click("pb_add");
}

TEST_F(DailyAttendance, RowsThatTheSearchBarHidesStillCount) {
    auto sheet = open_day("2024-03-04");
    Grid list = sheet.grid("dw_grid");
    sheet.click("pb_add");
    list.pick(1, "assess_item_id", "[01] 《迟到》 {次}");
    sheet.click("pb_adddetail");
    list.pick(2, "assess_item_id", "[02] 《事假》 {天}");

    // Control+PageDown moves the search bar to another column. The assertion makes sure it is the
    // item column, since a search for 事假 among names would prove nothing.
    sheet.form("uo_1.dw_editfilter").control().SetFocus();
    sheet.press(Key::PageDown, {.control = true});
    ASSERT_EQ(sheet.grid("uo_1.dw_editfilter").text(1, "colname"), "考勤情况");
    // Leaves only 张三's 事假 row, now row 1; his 迟到 row and 李四's row without an item are hidden. The
    // hidden 迟到 still blocks a second one, and the save stores all three rows.
    search(sheet, "事假");
    ASSERT_EQ(list.row_count(), 1);
    clerk.expect_box("同一职工考核项目不可重复。");
    list.pick(1, "assess_item_id", "[01] 《迟到》 {次}");
    EXPECT_EQ(list.text(1, "assess_item_id"), "[02] 《事假》 {天}");
    save(sheet);

    // With every row hidden the grid looks like that of an empty day, yet the add must be refused
    // because the day has records.
    search(sheet, "无此人");
    ASSERT_EQ(list.row_count(), 0);
    clerk.expect_box("当日考勤记录已存在。");
    sheet.click("pb_add");
    EXPECT_EQ(stored(), (QStringList{"001 late 2024-03-04 00:00:00", "001 leave 2024-03-04 00:00:00",
                                     "002 - 2024-03-04 00:00:00"}));
}

TEST_F(DailyAttendance, ADaySavedByAnotherClerkMeanwhileIsNotStoredTwice) {
    auto sheet = open_day("2024-03-04");
    // Stored after the sheet has read the day as empty, so the add goes ahead and the clash can
    // only come out at the save.
    store("li", "late", {2024, 3, 4}, {9, 30});
    sheet.click("pb_add");
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 2);
    // One record of 李四 at 09:30 refuses the whole day: 张三's row is not stored either, though he
    // has no record yet. The sheet stays in editing with both rows.
    save(sheet, testing::Eq("当日考勤记录已存在。"));
    EXPECT_EQ(stored(), QStringList{"002 late 2024-03-04 09:30:00"});
    EXPECT_TRUE(sheet.is_enabled("pb_save"));
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 2);
}

} // namespace
} // namespace riri
