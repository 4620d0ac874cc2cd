/*
 * Brings up training sheets with entries in them. The first two are filled by typing into an added
 * record; the plan print is given its rows by SQL and then queried for everything.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_tr_course_plan) {
    Screen sheet = clerk.open("教育培训", "培训计划").click("pb_add");
    sheet.form("dw_form").pick("plan_type_cd", "月度计划").type("attrib_03", "安全生产培训班");
    sheet.click("pb_adddetail")
        .grid("dw_dgrid1")
        .type("trn_goal", "熟悉操作规程")
        .type("start_dt", "2025.03.10");
}

OPENING(w_tr_course_his) {
    Screen sheet = clerk.post("ue_tr_course_his").active_sheet().click("pb_add");
    sheet.form("dw_form").type("trn_unit", "职工学校").type("trn_begin_dt", "2025.03.10");
}

/// The sample company keeps no plans.
OPENING(w_trn_plan) {
    // The item names its plan by the row_id 'plan', so the plan goes in first. The plan's unit is
    // looked up by name, so without 一厂 there would be no plan row.
    db.execute(R"(
        INSERT INTO hr_trn_plan (row_id, org_unit_id, plan_type_cd, attrib_03, modification_num)
        SELECT 'plan', row_id, 'MONTH_PLAN', '安全生产培训班', 0 FROM cd_org_unit WHERE name = '一厂';
        INSERT INTO hr_trn_plan_item (row_id, trn_plan_id, trn_goal, trn_content, trn_mode_cd, trn_type_cd,
                                      trn_attend_num, duty_dept, coop_dept, plan_course_hour, start_dt,
                                      modification_num)
            VALUES ('item', 'plan', '熟悉操作规程', '安全操作规程', '1', '0', 30, '安全科(王明)', '工会', 12.5,
                    '2025-03-10 00:00:00', 0))");
    Screen sheet = clerk.open("教育培训", "培训计划打印");
    sheet.press(Key::F8);
    // The boxes open on the click of pb_ok, so their answers come before it.
    clerk.expect_box(testing::HasSubstr("查询所有数据"), Yes)
        .expect_box(testing::HasSubstr("是否继续查询"), Yes);
    clerk.dialog().click("pb_ok");
}

} // namespace riri
