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

} // namespace riri
