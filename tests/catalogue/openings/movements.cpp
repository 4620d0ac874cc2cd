/*
 * Opens w_hr_empid_modify with the string 100001 as its parameter.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_hr_empid_modify) {
    open_with(clerk, "w_hr_empid_modify", QString("100001"));
}

} // namespace riri
