#include "framework/dialogs/w_cm_progress.h"

namespace riri {

w_cm_progress::w_cm_progress() : w_cm_popup("请稍候", {1500, 400}) {
    SetMinimizeBox(false);
    st_1.SetEnabled(false);
    pb_cancel.on_clicked.extend([this] { ib_cancel = true; });
}

void w_cm_progress::open() {
    w_cm_popup::open();
    BringToTop();
    st_1.SetText("正在" + message.text + "，请稍候...");
}

RIRI_WINDOW(w_cm_progress);

} // namespace riri
