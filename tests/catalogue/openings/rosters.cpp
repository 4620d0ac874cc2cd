#include "catalogue/opening.h"

namespace riri {
namespace {

/// Two needs of 一厂, one stored under its row id and one under its code.
void add_needs(TestDatabase& db) {
    const QString need = R"(
        INSERT INTO er_rec_department (row_id, dept_id, dept_station, dept_per_num, sex_flag, education_id,
                                       dept_date_q, dept_date_s, station_text, dept_per, reason, dept_text)
        SELECT :id, %1, s.item_cd, :count, :sex, e.item_cd, :asked, :deadline, :post, :applicant, :reason, NULL
        FROM cd_org_unit u, cd_emp_lov s, cd_emp_lov e
        WHERE u.name = '一厂' AND s.row_id = (SELECT %2(row_id) FROM cd_emp_lov WHERE type_cd = 'STATION')
          AND e.row_id = (SELECT %2(row_id) FROM cd_emp_lov WHERE type_cd = 'EDUCATION'))";
    db.execute(need.arg("u.org_unit_cd", "min"), {{"id", "n1"},
                                                  {"count", 2},
                                                  {"sex", "A"},
                                                  {"asked", QDate(2025, 3, 1)},
                                                  {"deadline", QDate(2026, 3, 1)},
                                                  {"post", "数控车床操作"},
                                                  {"applicant", "王明"},
                                                  {"reason", "新增生产线"}});
    db.execute(need.arg("u.row_id", "max"), {{"id", "n2"},
                                             {"count", 1},
                                             {"sex", "M"},
                                             {"asked", QDate(2025, 2, 10)},
                                             {"deadline", QDate(2026, 2, 10)},
                                             {"post", "设备维修"},
                                             {"applicant", "李华"},
                                             {"reason", "人员退休"}});
}

void query_everything(Clerk& clerk) {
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
    add_needs(db);
    clerk.open("查询统计", "招聘岗位查询").click("pb_query");
    query_everything(clerk);
}

OPENING(w_emp_station_report_test) {
    add_needs(db);
    open_with(clerk, "w_emp_station_report_test", QString());
    clerk.window("w_emp_station_report_test").click_item("tv_1", "青禾集团 > 一厂");
}

/// The first employee of 装配车间 holds two certificates.
OPENING(w_hm_special_emp) {
    db.execute(R"(
        INSERT INTO hr_emp_trn (row_id, emp_id, end_dt, papers_num, papers_unit, grade_cd)
        SELECT 'trn ' || grade, e.row_id, '2024-06-30 00:00:00', 'ZS-00' || grade, '市劳动局', grade
        FROM (SELECT '初级' AS grade UNION ALL SELECT '中级') grades,
             hr_emp e JOIN cd_org_unit u ON u.row_id = e.org_unit_id
        WHERE u.name = '装配车间' AND e.emp_num = (SELECT min(emp_num) FROM hr_emp WHERE org_unit_id = u.row_id))");
    const QString station = db.value(R"(
        SELECT max(s.name) FROM hr_emp_trn t JOIN hr_emp e ON e.row_id = t.emp_id
        JOIN cd_emp_lov s ON s.row_id = e.station_id)")
                                .text();
    Screen sheet = clerk.post("ue_query_special_emp").active_sheet();
    sheet.click_item("tv_1", "青禾集团 > 一厂 > 装配车间").pick("ddlb_1", station).click("pb_query");
}

} // namespace riri
