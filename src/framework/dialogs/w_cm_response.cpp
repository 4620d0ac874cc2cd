#include "framework/dialogs/w_cm_response.h"

#include "base/windows/centring.h"

namespace riri {

w_cm_response::w_cm_response(const QString& title, Size size) : Window(WindowKind::Response) {
    constexpr Size margin{55, 40};
    constexpr int spacing = 37;

    SetTitle(title);
    Resize(size.width, size.height);
    pb_cancel.Move(WorkSpaceWidth() - margin.width - pb_cancel.Width(),
                   WorkSpaceHeight() - margin.height - pb_cancel.Height());
    pb_ok.Move(pb_cancel.X() - spacing - pb_ok.Width(), pb_cancel.Y());
    pb_ok.SetTabOrder(late_tab_order);
    pb_cancel.SetTabOrder(late_tab_order + 1);
    pb_ok.on_clicked.extend([this] { on_ue_ok(); });
    pb_cancel.on_clicked.extend([this] { on_ue_cancel(); });
}

void w_cm_response::open() {
    gf_cm_center_window(*this);
}

} // namespace riri
