#include "framework/about/logos.h"
#include "framework/dialogs/w_cm_popup.h"

namespace riri {

/// Shown after each login, while the shared lists are read. It closes by itself.
class w_cm_splash : public w_cm_popup {
public:
    w_cm_splash() {
        SetTitleBar(false);
        SetControlMenu(false);
        Resize(1874, 940);
    }

protected:
    void open() override {
        w_cm_popup::open();
        Timer(seconds_shown);
    }

    void timer() override { Close(); }

private:
    static constexpr double seconds_shown = 2.5;

    Placed<p_cm_logo> p_logo{this, "p_logo", {0, 0, 1874, 940}, "res\\flash.jpg"};
    Placed<p_cm_qyx> p_qyx{this, "p_qyx", {219, 680, 519, 128}};
};

RIRI_WINDOW(w_cm_splash);

} // namespace riri
