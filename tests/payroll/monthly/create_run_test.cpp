/*
 * Follows a monthly run from adding it through saving, auditing, deleting and reopening. An added
 * run exists only on the screen until it is saved; saving writes one row to hr_org_payroll, one
 * per employee to hr_emp_payroll and one per employee and item to hr_emp_payroll_item. The tests
 * change the database between these steps to show what is read when adding, what is settled when
 * saving and what a saved run keeps for itself.
 */
#include "payroll/monthly/small_firm.h"
#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CreatingARun : public SmallFirm {};

TEST_F(CreatingARun, ItTakesThePaidEmployeesTheirStandardsAndTheirResults) {
    Screen sheet = clerk.open("工资保险", "职工月工资");
    // The first box answers the add without a month, the second the audit without a run.
    clerk.expect_box("请选择月份.").expect_box("无数据须审核");
    sheet.click("pb_add").click("pb_audit");
    EXPECT_FALSE(sheet.is_enabled("pb_calc"));

    sheet.click_item("tv_1", "总部").enter("em_month", "2011年03月").click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    EXPECT_THAT(edit.headings().last(6),
                ElementsAre("职工编号", "姓名", "岗位工资", "绩效工资", "基本工资", "实发工资"));
    EXPECT_THAT(edit.texts("emp_name"), ElementsAre("张三", "李四", "王五"));
    EXPECT_FALSE(edit.is_editable(1, "emp_name"));
    EXPECT_EQ(sheet.grid("dw_grid").text(1, "closed_flg"), "初始状态");
    // A large unit's standards are as many rows as its amounts: the run keeps none of what it was made from.
    for (const char* source :
         {"dw_current_item", "dw_emp", "dw_payroll_grade", "dw_assess", "dw_assess_item"})
        EXPECT_EQ(sheet.grid(source).row_count(), 0) << source;

    // Nothing takes the clerk off the run, and passing through a cell keeps its hidden second decimal.
    EXPECT_FALSE(sheet.is_enabled("em_month"));
    // The click on another unit has no effect while the run is unsaved: the tree stays at 总部.
    EXPECT_THAT(sheet.click_item("tv_1", "组织机构").text("tv_1").toStdString(), HasSubstr("总部"));
    edit.click(1, "p0101").click(2, "p0101");
    EXPECT_EQ(edit.text(1, "p0101"), "1500.3");
    save(sheet);

    EXPECT_THAT(stored("P0101"), ElementsAre("1500.25", "2000", "0"));
    EXPECT_THAT(stored("P0105"), ElementsAre("200", "0", "0"));
    // The quarter column holds the number of the run within its month and type, here the first.
    // The period of March starts on 26 February and ends on 25 March.
    EXPECT_THAT(db.lines("SELECT payroll_cfg_id, type_cd, year, month, quarter, start_dt, end_dt, closed_flg "
                         "FROM hr_org_payroll"),
                ElementsAre("wages|A1|2011|3|1|2011-02-26 00:00:00|2011-03-25 00:00:00|N"));
    // An employee without these attributes is still part of the run, with both left empty.
    EXPECT_THAT(db.lines("SELECT emp_id, attrib_01, attrib_02 FROM hr_emp_payroll "
                         "WHERE org_payroll_id = (SELECT row_id FROM hr_org_payroll) ORDER BY 1"),
                ElementsAre("li|worker|fitter", "wang||", "zhang|worker|fitter"));
    EXPECT_EQ(sheet.grid("dw_grid").text(1, "closed_flg"), "未审核");
    EXPECT_FALSE(edit.is_editable(1, "p0101"));

    sheet.enter("em_month", "2011年04月");
    EXPECT_EQ(edit.row_count(), 0);
    // Without an assessment the run is made all the same, after a message. P0105 is then 100 where
    // March's assessment made it 200, and the run has no start date.
    clerk.expect_box("本月尚未进行考核。");
    sheet.click("pb_add");
    EXPECT_EQ(edit.text(1, "p0105"), "100.0");
    EXPECT_EQ(sheet.grid("dw_grid").text(1, "start_dt"), "");
}

TEST_F(CreatingARun, EveryAddRenumbersTheMonthAndBonusRunsAreCountedApart) {
    Screen sheet = open_saved_run();
    save(sheet.click("pb_add"));
    save(sheet.click("pb_add"));
    audit(sheet, Yes, "审核通过!");
    sheet.grid("dw_grid").click_row(2);
    remove(sheet);
    EXPECT_THAT(sheet.grid("dw_grid").texts("quarter"), ElementsAre("1", "3"));
    // Two runs of three employees are left, and with four items each that makes 24 amounts. The
    // deletion took the rows of the second run along.
    EXPECT_EQ(db.count("hr_emp_payroll"), 6);
    EXPECT_EQ(db.count("hr_emp_payroll_item"), 24);

    // An add that is given up must not renumber anything: the gap between 1 and 3 stays until the
    // next one is saved.
    sheet.click("pb_add");
    restore(sheet);
    EXPECT_THAT(sheet.grid("dw_grid").texts("quarter"), ElementsAre("1", "3"));
    save(sheet.click("pb_add"));
    // The audited run has moved from 3 to 2, and its modification number of 2 counts the audit and
    // the renumbering. The new run takes the 3.
    EXPECT_THAT(db.lines("SELECT quarter, closed_flg, modification_num FROM hr_org_payroll ORDER BY row_id"),
                ElementsAre("1|N|0", "2|Y|2", "3|N|0"));

    Screen bonus = open_march("职工奖金");
    EXPECT_EQ(bonus.title(), "在职职工月奖金");
    clerk.expect_box("尚未配置薪资结构. ");
    bonus.click("pb_add");
    // The same structure now serves bonuses. The bonus run gets number 1 although the month
    // already has three wage runs.
    db.execute("UPDATE cd_payroll_cfg SET type_cd = 'A2'");
    save(bonus.click("pb_add"));
    audit(bonus, Yes, "审核通过!");
    clerk.expect_box("本月奖金已审核，不可修改。");
    bonus.click("pb_modify");
    EXPECT_THAT(db.lines("SELECT quarter FROM hr_org_payroll WHERE type_cd = 'A2'"), ElementsAre("1"));
}

TEST_F(CreatingARun, ARefusedAddLeavesTheRunOnTheScreenWhole) {
    Screen sheet = open_saved_run();
    // Each case breaks one thing that an add reads and then mends it, so that the next case fails
    // for its own reason. Where a table is gone, the message has to name it.
    const struct {
        const char* spoil;
        const char* mend;
        const char* refusal;
    } cases[] = {
        {"UPDATE cd_payroll_cfg SET current_flg = 'N'", "UPDATE cd_payroll_cfg SET current_flg = 'Y'",
         "尚未配置薪资结构. "},
        {"UPDATE cd_emp_lov SET lov_flg = 'C' WHERE lov_flg = 'A'",
         "UPDATE cd_emp_lov SET lov_flg = 'A' WHERE lov_flg = 'C'", "本单位无职工. "},
        {"ALTER TABLE hr_payroll_grade RENAME TO gone", "ALTER TABLE gone RENAME TO hr_payroll_grade",
         "hr_payroll_grade"},
        {"ALTER TABLE aa_review_item RENAME TO gone", "ALTER TABLE gone RENAME TO aa_review_item",
         "aa_review_item"},
    };
    for (const auto& [spoil, mend, refusal] : cases) {
        db.execute(spoil);
        clerk.expect_box(HasSubstr(refusal));
        sheet.click("pb_add");
        db.execute(mend);
    }

    // The run on the screen must still work after four refusals. One cent above the 1500.25 it
    // started with is refused, and a lower amount is saved.
    sheet.click("pb_modify").grid("dw_edit").type(1, "p0101", "1500.26");
    save(sheet, HasSubstr("不能大于"));
    sheet.grid("dw_edit").type(1, "p0101", "1400");
    save(sheet);
    EXPECT_THAT(stored("P0101"), ElementsAre("1400", "2000", "0"));
    EXPECT_EQ(db.count("hr_org_payroll"), 1);
    // Three employees with four items each: the refused adds left nothing behind.
    EXPECT_EQ(db.count("hr_emp_payroll_item"), 12);
}

TEST_F(CreatingARun, TheItemsOfTwoStructuresArePaidOnceAndShownAgain) {
    // Both structures list P0134. The line in the second one has seq_num 35 and loses to the
    // firm's own formula, so nobody is paid the 1; in the next test a line with 25 wins.
    db.execute(R"(
        INSERT INTO cd_payroll_cfg (row_id, type_cd, current_flg) VALUES ('extras', 'A1', 'Y');
        INSERT INTO hr_org_payroll_cfg (row_id, payroll_cfg_id, org_unit_id) SELECT '2', 'extras', row_id FROM cd_org_unit;
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, calc_formula) VALUES
            ('5', 'extras', 'P0180', 25, NULL), ('6', 'extras', 'P0134', 35, '1'))");
    Screen sheet = open_saved_run();
    EXPECT_THAT(stored("P0134"), ElementsAre("1700.25", "2000", "0"));

    db.execute("UPDATE cd_payroll_cfg SET current_flg = 'N'");
    // Going to another unit and back loads the saved run again. No structure is current by now, so
    // the columns have to come from what the run was made with.
    sheet.click_item("tv_1", "组织机构").click_item("tv_1", "总部");
    EXPECT_THAT(sheet.grid("dw_edit").headings().last(5),
                ElementsAre("岗位工资", "绩效工资", "津贴", "基本工资", "实发工资"));
    EXPECT_EQ(sheet.grid("dw_edit").text(2, "p0180"), "55.0");
    save(sheet.click("pb_modify").click("pb_calc"));
    EXPECT_THAT(stored("P0134"), ElementsAre("1700.25", "2000", "0"));
}

TEST_F(CreatingARun, ReopenedItHasTheFormulasItWasMadeWithAndShowsAllThatItPays) {
    db.execute(R"(
        INSERT INTO cd_payroll_cfg (row_id, type_cd, current_flg) VALUES ('extras', 'A1', 'Y');
        INSERT INTO hr_org_payroll_cfg (row_id, payroll_cfg_id, org_unit_id) SELECT '2', 'extras', row_id FROM cd_org_unit;
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, calc_formula) VALUES
            ('5', 'extras', 'P0134', 25, 'P0101 + 1');
        INSERT INTO hr_payroll_grade (row_id, emp_id, payroll_item_id, item_num) VALUES ('5', 'li', 'P0101', 7))");
    Screen sheet = open_saved_run();
    // The added formula gives 1500.25 + 1, 2000 + 1 and 0 + 1. The second standard of 7 for li
    // does not count, or the middle amount would differ.
    EXPECT_THAT(stored("P0134"), ElementsAre("1501.25", "2001", "1"));

    db.execute("DELETE FROM cd_payroll_cfg_item WHERE payroll_item_id = 'P0101'");
    sheet.click_item("tv_1", "组织机构").click_item("tv_1", "总部");
    // P0101 has lost its line and with it its place, so it moves to the end, but it is still shown
    // because the run pays it. The formula that uses it gives the same amounts as before.
    EXPECT_THAT(sheet.grid("dw_edit").headings().last(4),
                ElementsAre("绩效工资", "基本工资", "实发工资", "岗位工资"));
    save(sheet.click("pb_modify").click("pb_calc"));
    EXPECT_THAT(stored("P0134"), ElementsAre("1501.25", "2001", "1"));
}

TEST_F(CreatingARun, ItTakesTheNumberAfterOneThatAnotherClerkHasAddedMeanwhile) {
    Screen sheet = open_march().click("pb_add");
    // This row arrives between the add and the save. The number is therefore settled when the run
    // is saved, and this one becomes 2.
    db.execute("INSERT INTO hr_org_payroll (row_id, org_unit_id, type_cd, year, month, quarter) "
               "SELECT 'theirs', row_id, 'A1', 2011, 3, 1 FROM cd_org_unit");
    save(sheet);
    EXPECT_THAT(sheet.grid("dw_grid").texts("quarter"), ElementsAre("1", "2"));
    EXPECT_EQ(sheet.grid("dw_grid").current_row(), 2);
    EXPECT_EQ(sheet.grid("dw_edit").row_count(), 3);
}

TEST_F(CreatingARun, AnItemWithAnUnusableCodeKeepsItFromBeingCalculatedOrSaved) {
    // A blank in the code makes the item unusable. The add names the item, and both the
    // calculation and the save are then refused.
    db.execute("UPDATE cd_payroll_item SET item_cd = 'P 5' WHERE row_id = 'P0105'");
    Screen sheet = open_march();
    clerk.expect_box(HasSubstr("绩效工资")).expect_box(HasSubstr("不能计算或保存"));
    sheet.click("pb_add").click("pb_calc");
    EXPECT_EQ(sheet.grid("dw_edit").row_count(), 0);
    save(sheet, HasSubstr("不能计算或保存"));
    EXPECT_THAT(all_rows(), IsEmpty());
}

// The same sheet set up for another group of people. The base class has built its controls before
// this constructor runs, so the definitions assigned here replace the ones it chose.
struct w_pensions : w_pr_month_payroll {
    w_pensions() {
        is_status_flg = "B";
        is_payroll_tye = "B1";
        dw_form.SetDataObject("d_pr_org_payroll_form_b");
        dw_emp.SetDataObject("d_pr_emp_list_unit_b");
        dw_payroll_grade.SetDataObject("d_pr_wages_grade_amounts_b");
    }
};

TEST_F(CreatingARun, ASheetForRetireesPaysTheirStandardsWithoutAnAssessment) {
    // The retiree takes over both the standards and the assessment of zhang. P0105 still comes to
    // 100 and not to 200, which shows that the assessment is left out.
    db.execute(R"(
        UPDATE cd_payroll_cfg SET type_cd = 'B1';
        UPDATE cd_payroll_item SET type_cd = 'B1';
        UPDATE hr_payroll_grade SET emp_id = 'old' WHERE emp_id = 'zhang';
        UPDATE aa_review_item SET emp_id = 'old')");
    Screen sheet = clerk.open_window<w_pensions>();
    save(sheet.click_item("tv_1", "总部").enter("em_month", "2011年03月").click("pb_add"));
    EXPECT_THAT(stored("P0105"), ElementsAre("100"));
    EXPECT_THAT(db.lines("SELECT type_cd, start_dt FROM hr_org_payroll"), ElementsAre("B1|"));
}

} // namespace
} // namespace riri
