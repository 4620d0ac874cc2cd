/*
 * Builds the small firm that the retirees' sheet tests share and offers the steps they have in
 * common. The constructor writes people, pay items, structures, standards and accounts, but no
 * runs; a test makes these through a sheet or inserts them itself. The opening helpers put a sheet
 * on the unit, while saving and auditing queue the expected boxes before the click. Stored amounts
 * are read back from the database and not from the screen.
 */
#include "retirees/sheets/retired_firm.h"

namespace riri {

RetiredFirm::RetiredFirm() : AppTest(empty_company()) {
    // Everything hangs on the company having a single unit: the subquery that places the employees
    // needs exactly one row, and the join gives that unit each structure once. Item ids equal item
    // codes, so formulas and queries can use the same word. 老王 is left out of the accounts, and
    // the others get theirs from their number, 老李 6222-102.
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name, lov_flg) VALUES
            ('serving', 'EMP_STATUS', '01', '在岗', 'A'), ('retired', 'EMP_STATUS', '02', '退休', 'B');
        INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg) VALUES
            ('zhang', '001', '张三', 'serving', 'Y'), ('wang', '101', '老王', 'retired', 'Y'),
            ('li', '102', '老李', 'retired', 'Y'), ('zhao', '103', '老赵', 'retired', 'N');
        UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit);
        INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name, flg_1) VALUES
            ('R0101', 'B1', 'R0101', '基本养老金', 'Y'), ('R0102', 'B1', 'R0102', '生活补贴', 'Y'),
            ('R0120', 'B1', 'R0120', '实发养老金', 'N'), ('R0201', 'B2', 'R0201', '节日慰问金', 'Y'),
            ('R0210', 'B2', 'R0210', '实发补助', 'N'), ('P0101', 'A1', 'P0101', '岗位工资', 'Y');
        INSERT INTO cd_payroll_cfg (row_id, type_cd, name, current_flg) VALUES
            ('pension', 'B1', '月养老金', 'Y'), ('subsidy', 'B2', '节日补助', 'Y'), ('wages', 'A1', '月工资', 'Y');
        INSERT INTO hr_org_payroll_cfg (row_id, payroll_cfg_id, org_unit_id)
            SELECT cfg.row_id, cfg.row_id, unit.row_id FROM cd_payroll_cfg cfg, cd_org_unit unit;
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, calc_formula, flg_1) VALUES
            ('1', 'pension', 'R0101', 10, NULL, 'Y'), ('2', 'pension', 'R0102', 20, NULL, 'Y'),
            ('3', 'pension', 'R0120', 30, 'R0101 + R0102', 'Y'), ('4', 'subsidy', 'R0201', 10, NULL, 'Y'),
            ('5', 'subsidy', 'R0210', 20, 'R0201', 'Y'), ('6', 'wages', 'P0101', 10, NULL, 'Y');
        INSERT INTO hr_payroll_grade (row_id, emp_id, payroll_item_id, item_num) VALUES
            ('1', 'li', 'R0101', 800.10), ('2', 'li', 'R0102', 60.05), ('3', 'li', 'R0201', 500),
            ('4', 'zhao', 'R0101', 700), ('5', 'zhang', 'P0101', 1500);
        INSERT INTO cd_accounts_type (row_id, item_cd, name) VALUES ('card', '01', '工资卡');
        INSERT INTO hr_emp_accounts (row_id, emp_id, org_unit_id, accounts_type_id, current_flag, accounts_num)
            SELECT row_id, row_id, org_unit_id, 'card', 'Y', '6222-' || emp_num FROM hr_emp WHERE row_id <> 'wang')");
}

// The accounts sheet names its tree differently from the others, so the tree is chosen by whether
// the entry contains 帐号.
Screen RetiredFirm::open_sheet(const QString& entry) {
    Screen sheet = clerk.open("离退休管理", entry);
    return sheet.click_item(entry.contains("帐号") ? "tv_unit" : "tv_1", "总部");
}

Screen RetiredFirm::open_march(const QString& entry) {
    return open_sheet(entry).enter("em_month", "2011年03月");
}

// The item is matched by row id, which in this firm is the same as its code. Sorting by run after
// the number keeps the order fixed when an employee was paid in several runs.
QStringList RetiredFirm::stored(const QString& item) {
    QStringList all;
    for (const SqlRow& row :
         db.rows("SELECT item_value FROM hr_emp_payroll_item JOIN hr_emp ON hr_emp.row_id = emp_id "
                 "WHERE payroll_item_id = :item ORDER BY emp_num, org_payroll_id",
                 {{"item", item}}))
        all << row[0].decimal().rounded(2).to_string();
    return all;
}

// The question comes first and the outcome second. A test that expects something other than
// success passes its own matcher.
void RetiredFirm::save(Screen& sheet, testing::Matcher<std::string> outcome) {
    clerk.expect_box("是否保存数据？", Yes).expect_box(std::move(outcome));
    sheet.click("pb_save");
}

void RetiredFirm::audit(Screen& sheet) {
    // Three boxes follow one click: the warning that a run cannot be changed afterwards, the
    // question whether it passes, and the result. Yes to the second is what leaves the run with
    // closed_flg Y.
    clerk.expect_box("审核后将不可修改，确定是否需要进行审核？", Yes)
        .expect_box("审核是否通过", Yes)
        .expect_box("审核通过!");
    sheet.click("pb_audit");
}

} // namespace riri
