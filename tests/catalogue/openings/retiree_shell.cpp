#include "catalogue/opening.h"

namespace riri {

/// Nothing ever lists rows in it, so it is opened plainly and its print button is left untried.
OPENING(w_hr_emp_retire_informatiion) {
    open_with(clerk, "w_hr_emp_retire_informatiion", QString());
}

} // namespace riri
