#include "framework/datawindow/u_cm_dw_form.h"

namespace riri {

int u_cm_dw_form::ue_keydown(Key pressed, KeyFlags) {
    if (pressed != Key::Enter)
        return 0;
    tab_forward();
    return 1;
}

} // namespace riri
