#pragma once

#include "base/windows/centring.h"
#include "runtime/ui/window.h"

namespace riri {

/// The ancestor of the popups: wait messages, progress bars and previews. It opens centred.
class w_cm_popup : public Window {
public:
    w_cm_popup() : Window(WindowKind::Popup) { SetMinimizeBox(true); }
    w_cm_popup(const QString& title, Size size) : w_cm_popup() {
        SetTitle(title);
        Resize(size.width, size.height);
    }

protected:
    void open() override { gf_cm_center_window(*this); }
};

} // namespace riri
