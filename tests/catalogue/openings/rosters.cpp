/*
 * Brings up four reports with rows to show. Two are queried with no condition chosen and share the
 * answers to the boxes that follow; the other two insert rows before their window opens, so that
 * they are there when it reads.
 */
#include "catalogue/opening.h"

namespace riri {
namespace {

/// The sample's needs are kept under their units' row ids; this one of 一厂 under its code.
void add_need_by_code(TestDatabase& db) {
    // Copies the need with the lowest row_id, with the code of 一厂 as its dept_id. Without a unit
    // of that name or a need to copy, nothing is inserted.
    db.execute(R"(
        INSERT INTO er_rec_department (row_id, dept_id, dept_station, dept_per_num, sex_flag, education_id,
                                       dept_date_q, dept_date_s, station_text, dept_per, reason)
        SELECT 'by code', u.org_unit_cd, n.dept_station, 2, 'A', n.education_id, n.dept_date_q, n.dept_date_q,
               n.station_text, n.dept_per, n.reason
        FROM cd_org_unit u, er_rec_department n
        WHERE u.name = '一厂' AND n.row_id = (SELECT min(row_id) FROM er_rec_department))");
}

void query_everything(Clerk& clerk) {
    // Both answers are lined up before pb_ok is clicked, because the boxes come up in answer to
    // that click.
    clerk.expect_box(testing::HasSubstr("尚未选择任何查询条件"), Yes)
        .expect_box(testing::HasSubstr("条记录满足条件"), Yes);
    clerk.dialog().click("pb_ok");
}

} // namespace

OPENING(w_hm_emp_beadroll) {
    Screen sheet = clerk.open("查询统计", "员工花名册").click_item("tv_1", "青禾集团 > 一厂");
    sheet.click("pb_query");
    query_everything(clerk);
}

OPENING(w_emp_station_report) {
    clerk.open("查询统计", "招聘岗位查询").click("pb_query");
    query_everything(clerk);
}

OPENING(w_emp_station_report_test) {
    add_need_by_code(db);
    open_with(clerk, "w_emp_station_report_test", QString());
    clerk.window("w_emp_station_report_test").click_item("tv_1", "青禾集团 > 一厂");
}

/// The first employee of 装配车间 holds two certificates.
OPENING(w_hm_special_emp) {
    // The two grades are crossed with one employee, which gives the rows trn 初级 and trn 中级.
    db.execute(R"(
        INSERT INTO hr_emp_trn (row_id, emp_id, end_dt, papers_num, papers_unit, grade_cd)
        SELECT 'trn ' || grade, e.row_id, '2024-06-30 00:00:00', 'ZS-00' || grade, '市劳动局', grade
        FROM (SELECT '初级' AS grade UNION ALL SELECT '中级') grades,
             hr_emp e JOIN cd_org_unit u ON u.row_id = e.org_unit_id
        WHERE u.name = '装配车间' AND e.emp_num = (SELECT min(emp_num) FROM hr_emp WHERE org_unit_id = u.row_id))");
    // Found through the certificates just inserted, so it has to follow them; max makes one value
    // of their two rows.
    const QString station = db.value(R"(
        SELECT max(s.name) FROM hr_emp_trn t JOIN hr_emp e ON e.row_id = t.emp_id
        JOIN cd_emp_lov s ON s.row_id = e.station_id)")
                                .text();
    Screen sheet = clerk.post("ue_query_special_emp").active_sheet();
    sheet.click_item("tv_1", "青禾集团 > 一厂 > 装配车间").pick("ddlb_1", station).click("pb_query");
}

} // namespace riri
