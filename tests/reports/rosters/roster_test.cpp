#include "driver/printout.h"
#include "reports/rosters/exported.h"
#include "reports/rosters/title_in_view.h"

namespace riri {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// A works of two levels beside another works, both with employees, and 总部 without any.
///
///     总厂     004 赵六
///       一车间  002 李四
///         一班  001 张三
///     外厂     003 王五
///     (none)   005 钱七
class Roster : public AppTest {
protected:
    Roster() : AppTest(empty_company()) {
        add_units(db, R"(
            works 02 总厂
              one 0201 一车间
                team 020101 一班
            other 03 外厂)");
        db.execute(R"(
            INSERT INTO hr_emp (row_id, emp_num, name, sex_flg, org_unit_id, work_flg) VALUES
                ('zhang', '001', '张三', 'M', 'team', 'Y'), ('li', '002', '李四', 'F', 'one', 'N'),
                ('wang', '003', '王五', 'M', 'other', 'Y'), ('zhao', '004', '赵六', 'M', 'works', 'Y'),
                ('qian', '005', '钱七', 'F', NULL, 'Y'))");
        db.execute("UPDATE hr_emp SET birth_dt = :born, polity_dt = :joined WHERE row_id = 'li'",
                   {{"born", QDate(1984, 6, 12)}, {"joined", DateTime{QDate(2001, 7, 1), QTime(9, 15)}}});
    }

    Screen open_roster() { return clerk.open("查询统计", "员工花名册"); }

    /// Queries without conditions; `found` is the count that is then offered, or 0 for none.
    void query(Screen& sheet, int found, Answer fetch = Yes) {
        sheet.click("pb_query");
        clerk.expect_box(HasSubstr("尚未选择任何查询条件"), Yes);
        if (found > 0)
            clerk.expect_box(QString("共有%1条记录满足条件，是否继续查询？").arg(found), fetch);
        else
            clerk.expect_box("对不起，无满足条件的记录!");
        clerk.dialog().click("pb_ok");
    }

    static QString unit_name(Screen& sheet) { return sheet.grid("dw_mgrid").text("t_unit_name"); }
    static QStringList numbers(Screen& sheet) { return sheet.grid("dw_mgrid").texts("emp_num"); }
};

TEST_F(Roster, AUnitListsItsWholeSubtreeOnceAndOnlyWhenQueried) {
    Screen sheet = open_roster();
    query(sheet, 0);

    sheet.click_item("tv_1", "总厂");
    EXPECT_EQ(numbers(sheet), QStringList());
    query(sheet, 3);
    EXPECT_THAT(numbers(sheet), UnorderedElementsAreArray({"001", "002", "004"}));
    EXPECT_EQ(unit_name(sheet), "总厂");

    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(unit_name(sheet), "总厂");
    query(sheet, 2);
    EXPECT_THAT(numbers(sheet), UnorderedElementsAreArray({"001", "002"}));
    EXPECT_EQ(unit_name(sheet), "一车间");
    sheet.inspect();
}

// The header must name the unit whose rows are shown, else one unit's roster prints under another's name.
TEST_F(Roster, TheHeaderKeepsItsUnitWhileTheRowsStay) {
    Screen sheet = open_roster().click_item("tv_1", "外厂");
    query(sheet, 1);

    sheet.click_item("tv_1", "总厂");
    sheet.click("pb_query");
    clerk.dialog().click("pb_cancel");
    EXPECT_EQ(unit_name(sheet), "外厂");

    sheet.click_item("tv_1", "总部");
    query(sheet, 0);
    EXPECT_EQ(unit_name(sheet), "外厂");

    sheet.click_item("tv_1", "总厂");
    query(sheet, 3, No);
    EXPECT_EQ(unit_name(sheet), "外厂");
    EXPECT_EQ(numbers(sheet), QStringList{"003"});

    sheet.click("pb_print");
    EXPECT_EQ(Printout::from_preview(clerk).lines(1).mid(0, 2),
              (QStringList{"员工花名册", "单位部门: 外厂 第1页"}));
}

// The roster is far wider than the sheet: its title must stand where the clerk looks, over the rows that
// the first query brings.
TEST_F(Roster, TheTitleStandsInViewFromTheFirstQuery) {
    Screen sheet = open_roster().click_item("tv_1", "总厂");
    query(sheet, 3);
    EXPECT_TITLE_IN_VIEW(sheet.grid("dw_mgrid").control(), "t_unit_label");
}

// Printed after columns are hidden, the title is centred over the columns that are left.
TEST_F(Roster, ThePrintedTitleSpansTheShownColumns) {
    Screen sheet = open_roster().click_item("tv_1", "总厂");
    query(sheet, 3);
    sheet.click("pb_2");
    Screen chooser = clerk.dialog();
    for (const QString column : {"编号", "姓名", "性别"})
        chooser.double_click_item("lv_1", column);
    chooser.click("pb_ok");
    sheet.click("pb_print");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("reports/roster_of_some_columns", 1);
    const double title = (paper.box_of(1, "员").left() + paper.box_of(1, "册").right()) / 2;
    const QRectF first = paper.box_of(1, "序号"), last = paper.box_of(1, "性别");
    ASSERT_FALSE(first.isNull() || last.isNull());
    EXPECT_NEAR(title, (first.left() + last.right()) / 2, (last.right() - first.left()) / 8);
}

TEST_F(Roster, TheExportHoldsTheRowsThatTheSearchLeavesAsShown) {
    Screen sheet = open_roster().click_item("tv_1", "总厂");
    query(sheet, 3);
    sheet.form("uo_1.dw_editfilter").type("srm", "一车间");
    ASSERT_EQ(numbers(sheet), QStringList{"002"});

    QStringList fields(51);
    fields[0] = "一车间";
    fields[1] = "002";
    fields[2] = "李四";
    fields[4] = "女";
    // A date without a time of day is written without one; a time of day that was stored stays.
    fields[5] = "1984-06-12";
    fields[9] = "2001-07-01 09:15:00";
    fields[40] = "离职";
    EXPECT_EQ(exported_text(clerk, sheet, db.folder() + "/roster.txt", No), fields.join('\t') + "\t\r\n");
}

TEST_F(Roster, TheExportOffersTheRostersNameWithTheUnitChosen) {
    Screen sheet = open_roster().click_item("tv_1", "总厂");
    query(sheet, 3);
    clerk.expect_box(testing::HasSubstr("需要导出标题"), No)
        .expect_offered_file("员工花名册_总厂.TXT", db.folder());
    sheet.click("pb_1");
    EXPECT_TRUE(QFile::exists(db.folder() + "/员工花名册_总厂.TXT"));
}

/// The sample's group: more employees than a page holds, under more columns than a sheet holds.
class GroupRoster : public AppTest {};

// A clerk files the sheets of a printout loose: each must say what it is, which unit and which page.
TEST_F(GroupRoster, EveryPageCarriesTheTitleTheUnitAndItsOwnNumberWhereTheFirstPageHasThem) {
    Screen sheet = clerk.open("查询统计", "员工花名册").click_item("tv_1", "青禾集团");
    sheet.click("pb_query");
    clerk.expect_box(HasSubstr("尚未选择任何查询条件"), Yes).expect_box(HasSubstr("条记录满足条件"), Yes);
    clerk.dialog().click("pb_ok");
    sheet.click("pb_print");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("reports/group_roster", 3);

    int across = 1;
    while (across <= paper.page_count() && paper.box_of(across, "备注").isNull())
        ++across;
    ASSERT_GT(across, 2);
    ASSERT_GE(paper.page_count(), 2 * across);
    for (int page = 1; page <= paper.page_count(); ++page) {
        const QString number = QString("第%1页").arg(page);
        EXPECT_EQ(paper.lines(page).mid(0, 2), (QStringList{"员工花名册", "单位部门: 青禾集团 " + number}))
            << page;
        EXPECT_EQ(paper.lines(page).filter(number).size(), 1) << page;
        for (const QString word : {"员", "册", "单位部门:"})
            expect_where_on_first_page(paper, page, word);
        expect_where_on_first_page(paper, page, number, "第1页", Qt::AlignRight);
    }
}

} // namespace
} // namespace riri
