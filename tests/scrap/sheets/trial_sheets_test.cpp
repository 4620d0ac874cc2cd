/*
 * Opens three trial sheets by name through the clerk and checks what their grids list for a small
 * company with one pending and one successful applicant. The fixture's constructor stores the rows
 * before a test starts, and `open` returns the window that the test then clicks and reads. One
 * test also exports its grid and compares the headings and the first row of the text file.
 */
#include "reports/rosters/exported.h"

namespace riri {
namespace {

/// Two units with codes; 王明 applies, 老李 has succeeded.
class TrialSheets : public AppTest {
protected:
    TrialSheets() : AppTest(empty_company()) {
        add_units(db, R"(
            works 02 总厂
              one 0201 一车间)");
        db.execute(R"(
            INSERT INTO er_rec_person (row_id, name, sex_flg, emp_id, old_dept, station, succeed_flag, modification_num)
            VALUES ('1', '王明', 'M', '1001', '0201', 3000, '0', 0), ('2', '老李', 'M', '1002', '02', 2000, '1', 0))");
    }

    Screen open(const QString& name) {
        clerk.run([name] { Open(name); });
        return clerk.window(name);
    }
};

TEST_F(TrialSheets, TheListTrialShowsThePendingApplicantsAndExportsThemWithItsOwnHeadings) {
    Screen sheet = open("w_test");
    EXPECT_FALSE(sheet.is_visible("pb_query"));
    Grid list = sheet.grid("dw_grid");
    EXPECT_EQ(list.texts("name"), QStringList{"王明"});
    EXPECT_EQ(list.text(1, "old_dept"), "一车间");

    const QStringList lines = exported_text(clerk, sheet, db.folder() + "/trial.txt", Yes).split("\r\n");
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(
        lines[0],
        "!\t姓名\t性别\t!\t!\t!\t!\t!\t应聘职位1\t!\t!\t期望月薪\t申请时间\t!\t!\t!\t!\t!\t!\t户籍地址\t!\t!"
        "\t!\t!\t!\t!\t!\t!\t");
    // Fields line up with the headings by position: old_dept 0201 leaves as the unit's name in the
    // sixth field, and station 3000 in the twelfth, under 期望月薪.
    EXPECT_TRUE(lines[1].startsWith("1001\t王明\t男\t\t\t一车间\t\t\t\t\t\t3000\t"))
        << lines[1].toStdString();
}

TEST_F(TrialSheets, TheOutsideApplicantsTrialListsNothingForAUnit) {
    Screen sheet = open("w_hr_hire_exotic");
    EXPECT_EQ(sheet.text("pb_restore"), "放弃");
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 0);
}

// The ancestor reads its records by the applicant's row id as the wished unit, and finds none.
TEST_F(TrialSheets, TheApplicantsRecordTrialListsThePendingApplicantsOfAnyUnitAndNoRecords) {
    Screen sheet = open("w_hr_hire_person11");
    EXPECT_EQ(sheet.grid("dw_2").row_count(), 0);
    // The box is announced before the click that raises it; no unit has been chosen in the tree
    // yet.
    clerk.expect_box("请选择职工!");
    sheet.click("pb_add");
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(sheet.grid("dw_2").texts("name"), QStringList{"王明"});
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 0);
    EXPECT_EQ(sheet.grid("dw_grid").control().Describe("qs_flag_t.text"), "有无亲属集团任职");
}

} // namespace
} // namespace riri
