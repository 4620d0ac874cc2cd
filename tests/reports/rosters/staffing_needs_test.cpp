/*
 * Tests two views of the recruitment needs: a list that shows those of all units and exports them,
 * and a window that shows, adds and changes those of the unit chosen in a tree. The fixture stores
 * five needs whose `dept_id` takes different forms, since the list shows all of them and the
 * window only those that match the unit's code. Changes are made through the grid or the form,
 * saved with `save`, and then read back from the database with `stored`.
 */
#include "recruitment/staffing_needs/need_units.h"
#include "reports/rosters/exported.h"
#include "reports/rosters/title_in_view.h"
#include "runtime/value/format.h"

namespace riri {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// Needs of 一车间 kept under its row id and under its code, one under the code with a blank after it,
/// one of 二车间 and one of nobody. 一班 has no head count, and 无码车间 no code.
class StaffingNeeds : public AppTest {
protected:
    StaffingNeeds() : AppTest(empty_company()) {
        insert_need_units(db);
        // 无码车间 hangs under `works`, so it is added after the other units.
        add_units(db, R"(
            nocode - 无码车间 par_org_unit_id=works org_limited=3)");
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES ('turner', 'STATION', 'S02', '车工');
            INSERT INTO er_rec_department (row_id, dept_id, dept_per, dept_station, dept_per_num, sex_flag,
                                           education_id, station_text, reason, dept_date_q, dept_date_s, modification_num) VALUES
                ('1', 'one', '王明', 'S01', 2, 'A', 'E01', '装配', '扩产', '2025-03-01 00:00:00', '2026-03-01 00:00:00', 0),
                ('2', '0201', '李华', 'S02', 1, 'M', 'E01', '车削', NULL, '2025-02-10 00:00:00', NULL, 0),
                ('3', '0201 ', '赵强', 'S01', 3, 'F', NULL, '钳工', NULL, NULL, NULL, 0),
                ('4', '0202', '孙丽', 'S02', 1, 'A', NULL, '车工', NULL, NULL, NULL, 0),
                ('5', NULL, '周平', 'S01', 1, 'A', NULL, '杂工', NULL, NULL, NULL, 0))");
    }

    // The window is opened by its class name, not through a menu entry.
    Screen open_needs() {
        clerk.run([] { Open("w_emp_station_report_test"); });
        return clerk.window("w_emp_station_report_test");
    }

    static QString today() { return format_value(QDate::currentDate(), u"[shortdate]"); }

    /// "unit|applicant|asked|deadline" of the stored need.
    QString stored(const QString& id) {
        // The id picks one row, so the join adds nothing; an unknown id gives an empty text.
        return db
            .lines(
                "SELECT dept_id, dept_per, dept_date_q, dept_date_s FROM er_rec_department WHERE row_id = :id",
                {{"id", id}})
            .join(' ');
    }

    void save(Screen& sheet) {
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }
};

TEST_F(StaffingNeeds, ThePostListShowsEveryNeedOfEveryUnitAndExportsItAsShown) {
    Screen sheet = clerk.open("查询统计", "招聘岗位查询");
    // There is no tree to choose from, so the query covers all units.
    EXPECT_FALSE(sheet.is_visible("tv_1"));
    sheet.click("pb_query");
    // Both boxes come after `pb_ok` in the query's dialog, so they are announced before that
    // click.
    clerk.expect_box(HasSubstr("尚未选择任何查询条件"), Yes)
        .expect_box("共有5条记录满足条件，是否继续查询？", Yes);
    clerk.dialog().click("pb_ok");
    Grid list = sheet.grid("dw_mgrid");
    // Only a `dept_id` that is a unit's row id turns into a name. Codes stay as stored, with the
    // blank in "0201 ", and a null shows as empty.
    EXPECT_THAT(list.texts("dept_id"), UnorderedElementsAreArray({"一车间", "0201", "0201 ", "0202", ""}));
    // The list is wider than the sheet; its title is not cut at the sheet's edge.
    EXPECT_TITLE_IN_VIEW(list.control(), "dept_per_t");
    // Fixes the order of the exported lines: the three needs for one person come first, by
    // applicant in pinyin order (李华, 孙丽, 周平), then those for 2 and 3. SetSort only sets the order;
    // Sort applies it.
    list.control().SetSort("dept_per_num A, dept_per A");
    list.control().Sort();

    // Each line ends with a tab and a line break, so the split leaves an empty text at the end.
    EXPECT_EQ(
        exported_text(clerk, sheet, db.folder() + "/posts.txt", Yes).split("\r\n"),
        (QStringList{
            "申请人\t部门名称\t需求职位\t需求数量\t需求性别\t最低学历\t申请时间\t结束时间\t职位描述\t需求理由\t备注\t",
            "李华\t0201\t车工\t1\t男\t大专\t2025-02-10\t\t车削\t\t\t",
            "孙丽\t0202\t车工\t1\t不限\t\t\t\t车工\t\t\t",
            "周平\t\t钳工\t1\t不限\t\t\t\t杂工\t\t\t",
            "王明\t一车间\t钳工\t2\t不限\t大专\t2025-03-01\t2026-03-01\t装配\t扩产\t\t",
            "赵强\t0201 \t钳工\t3\t女\t\t\t\t钳工\t\t\t",
            "",
        }));
}

// The unit's code is compared exactly, and a unit without a code has no needs.
TEST_F(StaffingNeeds, AUnitListsTheNeedsKeptUnderItsCode) {
    Screen sheet = open_needs();
    EXPECT_TRUE(sheet.is_visible("pb_1"));
    Grid list = sheet.grid("dw_grid");
    EXPECT_EQ(list.row_count(), 0);

    // Of the three needs meant for 一车间 only 李华's matches: 王明's holds the row id and 赵强's the code
    // with a blank.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(list.texts("dept_per"), QStringList{"李华"});
    sheet.click_item("tv_1", "总厂 > 二车间");
    EXPECT_EQ(list.texts("dept_per"), QStringList{"孙丽"});
    sheet.click_item("tv_1", "总厂 > 无码车间");
    EXPECT_EQ(list.row_count(), 0);
    // Now needs 4 and 5 both have no unit, and neither may turn up under the unit without a code.
    db.execute("UPDATE er_rec_department SET dept_id = NULL WHERE row_id = '4'");
    sheet.click("pb_1");
    EXPECT_EQ(list.row_count(), 0);
}

TEST_F(StaffingNeeds, ANewNeedTakesTheUnitsCodeAndTodayTwice) {
    Screen sheet = open_needs();
    clerk.expect_box("请选择好相应的部门后再添加人员需求信息!");
    sheet.click("pb_add");
    sheet.click_item("tv_1", "总厂 > 一车间 > 一班");
    clerk.expect_box("没有设置本部门定岗定编人数，请设定后再添加");
    sheet.click("pb_add");

    sheet.click_item("tv_1", "总厂 > 二车间").click("pb_add");
    Grid list = sheet.grid("dw_grid");
    // 孙丽's need is row 1, so the new one is row 2.
    ASSERT_EQ(list.row_count(), 2);
    clerk.expect_box(today());
    list.type(2, "dept_per", "陈新").pick(2, "dept_station", "钳工");
    list.pick(2, "education_id", "大专").type(2, "station_text", "钳工");
    // The new need is not saved yet, so the tree must stay on 二车间; otherwise it could be saved
    // under another unit.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(sheet.text("tv_1"), "二车间[0202]");
    save(sheet);

    const QString midnight = QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00";
    // The test does not know the new row's id, so it finds it by the applicant, a name that no
    // stored need has.
    const QString id = db.value("SELECT row_id FROM er_rec_department WHERE dept_per = '陈新'").text();
    EXPECT_EQ(stored(id), QStringList({"0202", "陈新", midnight, midnight}).join('|'));
}

// With the root chosen the list still shows the last unit's needs, which must keep their unit.
TEST_F(StaffingNeeds, AnApplicantChangedWithNoUnitChosenLeavesTheNeedsUnit) {
    Screen sheet = open_needs().click_item("tv_1", "总厂 > 一车间").click_item("tv_1", "组织机构");
    Grid list = sheet.grid("dw_grid");
    ASSERT_EQ(list.texts("dept_per"), QStringList{"李华"});
    sheet.click("pb_modify");
    EXPECT_FALSE(sheet.is_enabled("pb_1"));
    clerk.expect_box(today());
    // The applicant is changed in the grid and then again in the form; the later name is the one
    // saved.
    list.type(1, "dept_per", "李华华");
    sheet.select_page("tab_single", "编辑")
        .form("dw_form")
        .type("dept_per", "李小华")
        .type("station_text", "车削");
    sheet.inspect("w_emp_station_report_test_form");
    save(sheet);

    const QString midnight = QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00";
    // The code 0201 stays, while both dates become today at midnight, in place of 2025-02-10 and
    // of no deadline.
    EXPECT_EQ(stored("2"), QStringList({"0201", "李小华", midnight, midnight}).join('|'));
}

} // namespace
} // namespace riri
