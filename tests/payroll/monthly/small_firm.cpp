/*
 * Builds the small company that the payroll tests work on and carries out the clerk's recurring
 * steps on the wage sheet. The constructor fills an empty database, the open functions bring a
 * sheet to March 2011, and the button helpers announce their boxes in order before they click.
 * stored() and all_rows() read the tables directly, so a test can compare what the sheet shows
 * with what was really written.
 */
#include "payroll/monthly/small_firm.h"

namespace riri {

SmallFirm::SmallFirm() : AppTest(empty_company()) {
    // Several rows are there to catch a wrong query. 'decoy' has the code 'fitter', which is the
    // row_id of the real station, so a join by code would find a limit of 1 instead of 2000.
    // 'stopped' and 'old' must not appear in a run. The employees are not inserted by number, and
    // the structure's row_ids run against its seq_num. 张三's two reviews add up to 120.5 + 79.5 =
    // 200; 李四's 55 is for P0180, which the structure does not contain.
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, lov_flg, station_month_wage) VALUES
            ('serving', 'EMP_STATUS', '01', 'A', NULL), ('retired', 'EMP_STATUS', '02', 'B', NULL),
            ('fitter', 'STATION', '01', NULL, 2000), ('decoy', 'STATION', 'fitter', NULL, 1),
            ('worker', 'STATION_TYPE', '01', NULL, NULL);
        INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg, station_id, emp_type_id, station_wage) VALUES
            ('wang', '003', '王五', 'serving', 'Y', NULL, NULL, NULL),
            ('zhang', '001', '张三', 'serving', 'Y', 'fitter', 'worker', 1500.25),
            ('li', '002', '李四', 'serving', 'Y', 'fitter', 'worker', NULL),
            ('stopped', '004', '停发', 'serving', 'N', NULL, NULL, NULL),
            ('old', '005', '退休', 'retired', 'Y', NULL, NULL, NULL);
        UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit);
        INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name, flg_1) VALUES
            ('P0101', 'A1', 'P0101', '岗位工资', 'Y'), ('P0105', 'A1', 'P0105', '绩效工资', 'Y'),
            ('P0134', 'A1', 'P0134', '基本工资', 'N'), ('P0170', 'A1', 'P0170', '实发工资', 'N'),
            ('P0180', 'A1', 'P0180', '津贴', 'N');
        INSERT INTO cd_payroll_cfg (row_id, type_cd, current_flg) VALUES ('wages', 'A1', 'Y');
        INSERT INTO hr_org_payroll_cfg (row_id, payroll_cfg_id, org_unit_id) SELECT '1', 'wages', row_id FROM cd_org_unit;
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, calc_formula) VALUES
            ('4', 'wages', 'P0101', 10, NULL), ('3', 'wages', 'P0105', 20, NULL),
            ('2', 'wages', 'P0134', 30, 'P0101 + P0105'), ('1', 'wages', 'P0170', 40, 'P0134 * 0.9');
        INSERT INTO hr_payroll_grade (row_id, emp_id, payroll_item_id, item_num) VALUES
            ('1', 'zhang', 'P0101', 1500.25), ('2', 'li', 'P0101', 2000), ('3', 'zhang', 'P0105', 100),
            ('4', 'stopped', 'P0101', 900);
        INSERT INTO aa_review_item (row_id, org_assess_id, emp_id, payroll_item_id, payroll_value) VALUES
            ('1', 'march', 'zhang', 'P0105', 120.5), ('2', 'march', 'zhang', 'P0105', 79.5),
            ('3', 'march', 'li', 'P0180', 55))");
    // The assessment that the reviews above name. It belongs to March although its period starts
    // on 26 February.
    db.execute(R"(INSERT INTO aa_org_assess (row_id, org_unit_id, year, month, start_dt, end_dt)
                  SELECT 'march', row_id, 2011, 3, '2011-02-26 00:00:00', '2011-03-25 00:00:00' FROM cd_org_unit)");
}

Screen SmallFirm::open_march(const QString& entry) {
    Screen sheet = clerk.open("工资保险", entry);
    return sheet.click_item("tv_1", "总部").enter("em_month", "2011年03月");
}

Screen SmallFirm::open_saved_run() {
    Screen sheet = open_march();
    // The save must succeed here, so tests start from one run with 3 employees and 12 amounts.
    save(sheet.click("pb_add").click("pb_calc"));
    return sheet;
}

void SmallFirm::save(Screen& sheet, testing::Matcher<std::string> outcome) {
    clerk.expect_box("是否保存数据？", Yes).expect_box(std::move(outcome));
    sheet.click("pb_save");
}

// A successful deletion ends with the same box as a save, hence the same default.
void SmallFirm::remove(Screen& sheet, testing::Matcher<std::string> outcome) {
    clerk.expect_box("确认删除本记录吗?", Yes).expect_box(std::move(outcome));
    sheet.click("pb_delete");
}

// Expects the question, so the sheet needs a change to discard; the tests type one first.
void SmallFirm::restore(Screen& sheet) {
    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet.click("pb_restore");
}

// `passes` answers only the second question. Without an `outcome` no further box is announced, as
// after a verdict of No.
void SmallFirm::audit(Screen& sheet, Answer passes, std::optional<testing::Matcher<std::string>> outcome) {
    clerk.expect_box("审核后将不可修改，确定是否需要进行审核？", Yes).expect_box("审核是否通过", passes);
    if (outcome)
        clerk.expect_box(*outcome);
    sheet.click("pb_audit");
}

void SmallFirm::search(Screen& sheet, const QString& name) {
    sheet.form("uo_1.dw_editfilter").type("srm", name);
    // Checks that the filter left exactly this employee. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    ASSERT_EQ(sheet.grid("dw_edit").texts("emp_name"), QStringList{name});
}

QStringList SmallFirm::stored(const QString& item_code) {
    QStringList amounts;
    for (const SqlRow& row : db.rows(R"(SELECT item_value FROM hr_emp_payroll_item amount
                                        JOIN hr_emp ON hr_emp.row_id = amount.emp_id
                                        JOIN cd_payroll_item item ON item.row_id = amount.payroll_item_id
                                        WHERE item.item_cd = :code ORDER BY emp_num, org_payroll_id)",
                                     {{"code", item_code}}))
        amounts << (row[0].is_null() ? QString() : row[0].decimal().normalized().to_string());
    return amounts;
}

QStringList SmallFirm::all_rows() {
    // With the versions included, two equal results mean that no row was added, removed or saved
    // again in between.
    return db.lines("SELECT row_id, modification_num, quarter, closed_flg FROM hr_org_payroll ORDER BY 1") +
           db.lines("SELECT row_id, modification_num, org_payroll_id FROM hr_emp_payroll ORDER BY 1") +
           db.lines(
               "SELECT row_id, modification_num, org_payroll_id, item_value FROM hr_emp_payroll_item ORDER BY 1");
}

} // namespace riri
