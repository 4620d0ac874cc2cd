#include "framework/dialogs/w_cm_mess.h"

namespace riri {

w_cm_mess::w_cm_mess() : w_cm_response({}, {2016, 1208}) {
    pb_cancel.SetTabOrder(10);
    tab_1.SetTabOrder(20);
    pb_ok.SetTabOrder(30);
}

void w_cm_mess::open() {
    w_cm_response::open();
    mle_1.SetText(message.text);
    // The caret would stand at the end, and a long text be shown from its middle.
    mle_1.SelectText(1, 0);
}

RIRI_WINDOW(w_cm_mess);

} // namespace riri
