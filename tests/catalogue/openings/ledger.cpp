#include "catalogue/opening.h"

namespace riri {

// The sample company posts the wages of 一厂 and its first workshop.

OPENING(w_ei_payroll_glflex) {
    clerk.post("ue_ei_payroll_glflex").active_sheet().click_item("tv_1", "青禾集团 > 一厂");
}

OPENING(w_ei_payroll_to_erp) {
    clerk.post("ue_ei_payroll_to_erp")
        .active_sheet()
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_1", "2025年01月")
        .enter("em_2", "1")
        .click("pb_query");
}

} // namespace riri
