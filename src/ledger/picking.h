#pragma once

#include "framework/datawindow/u_cm_dw.h"

namespace riri {

/// Offers the rows of the current column's list in the find window, and moves on to the next field, which
/// accepts what was chosen.
inline void pick_from_list_and_move_on(u_cm_dw& control) {
    control.uf_get_dddwvalues();
    control.tab_forward();
}

} // namespace riri
