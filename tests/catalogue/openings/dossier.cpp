#include "catalogue/opening.h"

namespace riri {

// The workshop's first employee was recruited into it, so the movements page has a line.
OPENING(w_hm_emp_dossier) {
    clerk.open("查询统计", "职工档案报表")
        .click_item("tv_1", "青禾集团 > 一厂 > 装配车间")
        .select_page("tab_1", "流动台帐");
}

} // namespace riri
