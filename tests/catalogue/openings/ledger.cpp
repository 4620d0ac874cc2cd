#include "catalogue/opening.h"

namespace riri {

OPENING(w_ei_payroll_glflex) {
    clerk.post("ue_ei_payroll_glflex").active_sheet().click_item("tv_1", "青禾集团 > 一厂");
}

} // namespace riri
