#include "catalogue/opening.h"

namespace riri {

OPENING(w_cm_getdate) {
    open_with(clerk, "w_cm_getdate", QString("2024-03-15"));
}

} // namespace riri
