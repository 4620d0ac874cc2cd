/*
 * Takes the wage sheet of the sample company through two months: February is reopened,
 * recalculated and saved, then March is added, calculated, saved and printed. Stored amounts are
 * read back as sorted lines of text, and boxes are announced before the click that raises them.
 */
#include "app/app_test.h"
#include "driver/printout.h"

namespace riri {
namespace {

class SampleCompany : public AppTest {
protected:
    QStringList amounts_of(int month) {
        return db.lines(R"(SELECT emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item
                           JOIN hr_org_payroll run ON run.row_id = org_payroll_id
                           WHERE run.month = :month ORDER BY run.row_id, 1, 2)",
                        {{"month", month}});
    }
};

/// The sample's amounts were worked out in C++, without the formulas.
TEST_F(SampleCompany, RecalculatingAPaidMonthChangesNoCentAndTheNextCanBePaid) {
    const QStringList paid = amounts_of(2);
    // A run in state 'C' can be modified; one in state 'Y' is refused.
    db.execute("UPDATE hr_org_payroll SET closed_flg = 'C' WHERE month = 2");
    Screen sheet = clerk.open("工资保险", "职工月工资");
    sheet.click_item("tv_1", "青禾集团 > 一厂 > 机加工车间")
        .enter("em_month", "2025年02月")
        .click("pb_modify");

    // A 1 is pasted over the whole column, so amounts that equal `paid` after the save can only
    // have come from the calculation.
    Grid edit = sheet.grid("dw_edit");
    edit.enter(1, "p0170", "1").right_click(1, "p0170");
    clerk.choose_popup("复制");
    edit.right_click(1, "p0170");
    clerk.choose_popup("粘贴（所有）");
    EXPECT_THAT(edit.texts("p0170"), testing::Each("1.0"));

    clerk.expect_box("是否保存数据？", Yes).expect_box("保存成功");
    sheet.click("pb_calc").click("pb_save");
    EXPECT_EQ(amounts_of(2), paid);

    sheet.enter("em_month", "2025年03月")
        .click("pb_add")
        .click("pb_calc")
        .inspect("w_pr_month_payroll_adding");
    clerk.expect_box("是否保存数据？", Yes).expect_box("保存成功");
    sheet.click("pb_save").inspect();
    edit.click_row(1);
    clerk.frame().screenshot("payroll");
    // 15 amounts are stored for each employee in the grid.
    EXPECT_EQ(amounts_of(3).size(), 15 * edit.row_count());

    sheet.click("pb_print");
    clerk.dialog().inspect("w_pr_month_payroll_preview");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("w_pr_month_payroll_paper");
    EXPECT_EQ(paper.page_count(), 1);
    EXPECT_THAT(
        paper.lines().first(2),
        testing::ElementsAre("在职职工月工资", "单位：机加工车间 工资月份：2025年3月 次数：1 状态：未审核"));
}

} // namespace
} // namespace riri
