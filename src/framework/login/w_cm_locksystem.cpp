/*
 * Locks the application by refusing to close its own window. `ue_ok` merely asks for the closing,
 * and the password is compared in `closequery`, so a closing asked for in another way meets the
 * same test. A wrong password returns 1, which keeps the window open.
 */
#include "base/session/app_manager.h"
#include "framework/dialogs/w_cm_response.h"
#include "framework/login/passwords.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/dialogs.h"

namespace riri {

/// Keeps the application from use until the password of its user is typed.
class w_cm_locksystem : public w_cm_response {
public:
    w_cm_locksystem() : w_cm_response("系统解锁", {1480, 440}) {
        st_2.SetTextColor(red);
        sle_logpass.SetAccelerator('U');
        sle_logpass.SetTabOrder(10);
        // Selects the old text whenever the field gets the focus, so that typing replaces it.
        sle_logpass.on_getfocus.extend([this] { sle_logpass.select_all(); });
        pb_ok.Move(1076, 168);
        pb_ok.SetDefault(true);
        pb_cancel.Hide();
    }

protected:
    void ue_ok() override { Close(); }

    int closequery() override {
        if (sle_logpass.Text() == gu_app_manager->uf_get_current_passwd())
            return 0;
        // Counted up before it is shown, so the first wrong try reads 1.
        MessageBox(QString("口令第 %1 次错误").arg(++ii_test_times), "键入的口令不正确。请再试一次。",
                   Icon::Exclamation);
        sle_logpass.SetFocus();
        sle_logpass.select_all();
        return 1;
    }

private:
    static constexpr int red = 255;

    int ii_test_times = 0;

    Placed<Picture> p_1{this, "p_1", {55, 48, 82, 72}, "res\\lockme.bmp"};
    Placed<StaticText> st_2{this, "st_2", {160, 52, 470, 64}, "系统已经被锁定！"};
    Placed<StaticText> st_1{this, "st_1", {640, 52, 756, 64}, "请输入登录口令用来解锁。"};
    Placed<PasswordEdit> sle_logpass{this, "sle_logpass", {55, 176, 975, 96}};
};

RIRI_WINDOW(w_cm_locksystem);

} // namespace riri
