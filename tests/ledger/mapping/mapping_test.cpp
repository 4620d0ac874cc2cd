/*
 * Drives the window in which a unit, an employee type and a wage item are tied to a debit and a
 * credit account. A unit is chosen in the tree first, then add_rule() fills a new row and saves
 * it, and the tests compare the grid with the stored table.
 */
#include "ledger/ledger_firm.h"

namespace riri {
namespace {

class LedgerMapping : public LedgerFirm {
protected:
    Screen open_rules() { return open_hidden("ue_ei_payroll_glflex"); }

    /// Adds a rule of the unit chosen in the tree, and saves it.
    void add_rule(Screen& sheet, const QString& type, const QString& item, bool refused = false) {
        sheet.click("pb_add");
        sheet.grid("dw_mgrid")
            .pick("emp_type_id", type)
            .pick("payroll_item_id", item)
            .pick("dr_code_id", "青禾.总厂.工资费用.无.无")
            .pick("cr_code_id", "青禾.总厂.应付工资.无.无");
        // The answers are given ahead of the click, because the boxes open while it is being
        // handled.
        clerk.expect_box("是否保存数据？", Yes);
        if (refused)
            clerk.expect_box(testing::_);
        sheet.click("pb_save");
    }
};

TEST_F(LedgerMapping, ARuleIsAddedForTheChosenUnitAndTheMenuShowsNoEntry) {
    EXPECT_FALSE(clerk.can_choose("管理", "财务接口关系定义"));
    Screen sheet = open_rules();
    EXPECT_EQ(sheet.title(), "财务数据接口关系定义");

    clerk.expect_box("请选择单位");
    sheet.click("pb_add");
    EXPECT_EQ(sheet.grid("dw_mgrid").row_count(), 0);

    sheet.click_item("tv_1", "总厂");
    add_rule(sheet, "工人", "岗位工资");
    EXPECT_EQ(db.lines("SELECT org_unit_id, emp_type_id, payroll_item_id, dr_code_id, cr_code_id, created_by "
                       "FROM ei_payroll_glflex"),
              QStringList{"works|worker|post|1001|1002|admin"});
    EXPECT_EQ(sheet.grid("dw_mgrid").text(1, "org_unit_id"), "总厂");

    // The parent's rule is not listed under the workshop.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(sheet.grid("dw_mgrid").row_count(), 0);
}

TEST_F(LedgerMapping, ASecondRuleForTheSameUnitTypeAndItemIsRefusedByTheDatabase) {
    Screen sheet = open_rules();
    sheet.click_item("tv_1", "总厂");
    add_rule(sheet, "工人", "岗位工资");
    // The same item for another employee type is no duplicate.
    add_rule(sheet, "干部", "岗位工资");

    add_rule(sheet, "工人", "岗位工资", true);

    EXPECT_EQ(db.count("ei_payroll_glflex"), 2);
    // Two saved rules and the refused one, which stays in the grid and can still be saved.
    EXPECT_EQ(sheet.grid("dw_mgrid").row_count(), 3);
    EXPECT_TRUE(sheet.is_enabled("pb_save"));
}

TEST_F(LedgerMapping, WhileARuleIsAddedTheFindWindowFillsACellAndTheTreeStaysOnTheUnit) {
    Screen sheet = open_rules();
    sheet.click_item("tv_1", "总厂");
    Grid rules = sheet.grid("dw_mgrid");
    sheet.click("pb_add");
    rules.double_click(1, "emp_type_id");
    Grid offered = clerk.dialog().grid("dw_data");
    offered.double_click(offered.row_of("name", "干部"), "name");
    EXPECT_EQ(rules.text(1, "emp_type_id"), "干部");
    EXPECT_EQ(rules.current_column(), "payroll_item_id");

    // With an unsaved row the click on another unit changes nothing, so the row keeps its unit.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(rules.row_count(), 1);
    EXPECT_EQ(rules.text(1, "org_unit_id"), "总厂");

    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet.click("pb_restore");
    // Once the row is given up, the same click goes through without a question.
    sheet.click_item("tv_1", "总厂 > 一车间");
    EXPECT_EQ(rules.row_count(), 0);
}

} // namespace
} // namespace riri
