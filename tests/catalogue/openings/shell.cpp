#include "catalogue/opening.h"

namespace riri {

OPENING(w_zkhm_mainframe) {
    clerk.open("公用资料", "组织机构");
}

OPENING(w_cm_splash) {
    // Its timer is stopped, or on a busy machine it would close before it is looked at.
    clerk.run([] { Open("w_cm_splash")->Timer(0); });
}

} // namespace riri
