/*
 * Opens w_cm_validate_module with the string 0504 as its parameter.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_cm_validate_module) {
    open_with(clerk, "w_cm_validate_module", "0504");
}

} // namespace riri
