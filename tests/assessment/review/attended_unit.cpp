/*
 * Fills the database with a month of daily records and gives the monthly assessment tests their
 * common steps: opening the sheet on a month, saving, cancelling, searching and reading the
 * results back. The constructor lays down the source records and rates from which the sheet works.
 * A finished assessment is added only on request, before or after the sheet opens, depending on
 * whether the sheet is to know of it.
 */
#include "assessment/review/attended_unit.h"

namespace riri {

AttendedUnit::AttendedUnit() : AppTest(empty_company()) {
    // The unit's id is taken from cd_org_unit by a subquery, which relies on the company having
    // just one unit. The rates are multiplied by the month's sums: 5.5 hours at 37.5 give 206.25,
    // and one day of leave at -180 gives a deduction. The trip has neither payroll item nor rate,
    // so its sum must come through without an amount.
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, lov_flg) VALUES
            ('serving', 'EMP_STATUS', '01', 'A'), ('retired', 'EMP_STATUS', '02', 'B');
        INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg) VALUES
            ('wang', '003', '王五', 'serving', 'Y'), ('zhang', '001', '张三', 'serving', 'Y'),
            ('li', '002', '李四', 'serving', 'Y'), ('stopped', '004', '停发', 'serving', 'N'),
            ('old', '005', '退休', 'retired', 'Y');
        UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit);
        INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name, flg_1) VALUES
            ('P0104', 'A1', 'P0104', '加班工资', 'N'), ('P0105', 'A1', 'P0105', '绩效工资', 'N'),
            ('P0106', 'A1', 'P0106', '事假扣款', 'N');
        INSERT INTO cd_assess_item (row_id, item_cd, name, measure_unit, assess_flag, payroll_item_id, rate) VALUES
            ('overtime', '01', '加班', '小时', '0', 'P0104', 37.5), ('leave', '02', '事假', '天', '0', 'P0106', -180),
            ('trip', '03', '出差', '天', '0', NULL, NULL), ('score', '04', '绩效', '分', '1', 'P0105', 12.5);
        INSERT INTO cd_payroll_cfg (row_id, type_cd, current_flg) VALUES ('wages', 'A1', 'Y');
        INSERT INTO hr_org_payroll_cfg (row_id, payroll_cfg_id, org_unit_id) SELECT '1', 'wages', row_id FROM cd_org_unit;
        INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num) VALUES
            ('1', 'wages', 'P0104', 10), ('2', 'wages', 'P0105', 20), ('3', 'wages', 'P0106', 30))");
    // The dates test the edges of the period. The evening of February 29th falls out if the end is
    // taken as that day's midnight, leaving 3.5 hours instead of 5.5; midnight of March 1st must
    // stay out. The record without an item carries a sum of 9, which would stand out in any
    // result.
    db.execute(
        R"(INSERT INTO aa_day_assess (row_id, emp_id, assess_item_id, mark_dt, assess_sum) VALUES
               ('1', 'zhang', 'overtime', :feb5, 3.5), ('2', 'zhang', 'overtime', :feb29_evening, 2),
               ('3', 'zhang', 'overtime', :mar1, 4), ('4', 'zhang', 'overtime', :jan31, 5),
               ('5', 'zhang', 'leave', :feb10, 1), ('6', 'li', 'overtime', :feb5, 1.5),
               ('7', 'li', NULL, :feb10, 9), ('8', 'wang', 'trip', :feb12, 2))",
        {{"feb5", QDate(2024, 2, 5)},
         {"feb29_evening", DateTime{{2024, 2, 29}, {18, 0}}},
         {"mar1", QDate(2024, 3, 1)},
         {"jan31", DateTime{{2024, 1, 31}, {12, 0}}},
         {"feb10", QDate(2024, 2, 10)},
         {"feb12", QDate(2024, 2, 12)}});
}

Screen AttendedUnit::open_month(const QString& month) {
    Screen sheet = clerk.open("考勤考核", "职工月考核");
    return sheet.click_item("tv_unit", "总部").enter("em_month", month);
}

void AttendedUnit::store_assessment(int year, int month) {
    // The period is the whole month before: for March 2024 it runs from 2024-02-01 to 2024-02-29,
    // and for January it reaches back into December of the previous year. The id 'stored' is
    // fixed, so a test calls this once.
    db.execute(
        R"(INSERT INTO aa_org_assess (row_id, org_unit_id, year, month, start_dt, end_dt, modification_num)
                  SELECT 'stored', row_id, :year, :month, :start, :end, 0 FROM cd_org_unit)",
        {{"year", year},
         {"month", month},
         {"start", QDate(year, month, 1).addMonths(-1)},
         {"end", QDate(year, month, 1).addDays(-1)}});
    // The row ids are built from the employee's id, as in 'rli' and 'ili', and both selects share
    // one condition, so the three employees in service get one row in each table. The extra row's
    // 2 hours differ from the 1.5 in the daily records, which lets a test see whether a new
    // summation replaced them.
    db.execute(R"(
        INSERT INTO aa_review (row_id, org_assess_id, emp_id, modification_num)
            SELECT 'r' || row_id, 'stored', row_id, 0 FROM hr_emp WHERE work_flg = 'Y' AND emp_status_id = 'serving';
        INSERT INTO aa_review_item (row_id, org_assess_id, emp_id, modification_num)
            SELECT 'i' || row_id, 'stored', row_id, 0 FROM hr_emp WHERE work_flg = 'Y' AND emp_status_id = 'serving';
        INSERT INTO aa_review_item (row_id, org_assess_id, emp_id, assess_item_id, assess_sum, modification_num)
            VALUES ('extra', 'stored', 'li', 'overtime', 2, 0))");
}

// The refusal comes after the question has been answered with Yes, so both are announced before
// the single click that raises them.
void AttendedUnit::save(Screen& sheet, const std::optional<std::string>& refusal) {
    clerk.expect_box("是否保存数据？", Yes);
    if (refusal)
        clerk.expect_box(*refusal);
    sheet.click("pb_save");
}

void AttendedUnit::restore(Screen& sheet) {
    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet.click("pb_restore");
}

void AttendedUnit::search(Screen& sheet, const QString& text) {
    sheet.form("uo_1.dw_editfilter").type("srm", text);
}

QStringList AttendedUnit::stored_results() {
    // The left join keeps rows without an item, and NULLS FIRST puts them ahead of the employee's
    // other rows. A null sum or value prints as nothing, so 王五's empty row reads "003|-||-|".
    return db.lines(R"(SELECT hr_emp.emp_num, coalesce(cd_assess_item.item_cd, '-'), result.assess_sum,
                              coalesce(result.payroll_item_id, '-'), result.payroll_value
                       FROM aa_review_item result JOIN hr_emp ON hr_emp.row_id = result.emp_id
                       LEFT JOIN cd_assess_item ON cd_assess_item.row_id = result.assess_item_id
                       ORDER BY hr_emp.emp_num, cd_assess_item.item_cd NULLS FIRST)");
}

} // namespace riri
