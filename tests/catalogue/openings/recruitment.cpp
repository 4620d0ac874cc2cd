#include "catalogue/opening.h"

namespace riri {

OPENING(w_hr_hire_department) {
    clerk.open("人才超市", "部门需求").click_item("tv_1", "青禾集团 > 一厂");
}

} // namespace riri
