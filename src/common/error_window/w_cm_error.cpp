/*
 * The last window of a failing session: it takes the error report from message.text, keeps it
 * folded away until asked for, and halts the application when it is closed. The visibility of
 * mle_mess is the only record of whether the details are open.
 */
#include "base/session/app_manager.h"
#include "base/windows/centring.h"
#include "runtime/ui/application.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Says that the system must close after an error, shows the report on request, and ends the application.
class w_cm_error : public Window {
public:
    w_cm_error() : Window(WindowKind::Response) {
        SetTitle("系统错误");
        Resize(width, expanded_height);
        mle_mess.SetDisplayOnly(true);
        mle_mess.SetBackColor(parchment);
        cb_close.SetDefault(true);
        // Enter and Esc both press this button, so either key ends the application.
        cb_close.SetCancel(true);
        cb_close.on_clicked.extend([this] { Close(); });
        cb_detail.on_clicked.extend([this] { show_details(!mle_mess.Visible()); });
    }

protected:
    void open() override {
        mle_mess.SetText(message.text);
        // The application's name replaces the general title only if the manager exists and has
        // one, as an error may come before that.
        if (gu_app_manager && !gu_app_manager->is_app_name.isEmpty())
            SetTitle(gu_app_manager->is_app_name);
        show_details(false);
        // Centred after folding, so the position fits the height of 400; unfolding to 900 does not
        // centre it again.
        gf_cm_center_window(*this);
    }

    // Close() comes through here, so closing the window ends the program and no value is returned
    // to its caller.
    int closequery() override { Halt(); }

private:
    static constexpr int width = 1934;
    static constexpr int collapsed_height = 400;
    static constexpr int expanded_height = 900;
    static constexpr int parchment = 0xf0fbff;

    void show_details(bool shown) {
        mle_mess.SetVisible(shown);
        Resize(width, shown ? expanded_height : collapsed_height);
        cb_detail.SetText(shown ? "隐藏详细信息" : "详细信息>>");
    }

    Placed<Picture> plb_1{this, "plb_1", {50, 44, 101, 88}, "Custom027!"};
    Placed<Picture> plb_2{this, "plb_2", {50, 164, 101, 88}, "Custom026!"};
    Placed<StaticText> st_1{this, "st_1", {190, 56, 1190, 64}, "系统出现错误，将被关闭。"};
    Placed<StaticText> st_2{this, "st_2", {190, 176, 1190, 64}, "如果仍有问题，请与程序供应商联系。"};
    Placed<CommandButton> cb_close{this, "cb_close", {1426, 40, 430, 96}, "关闭"};
    Placed<CommandButton> cb_detail{this, "cb_detail", {1426, 160, 430, 96}, "详细信息>>"};
    Placed<MultiLineEdit> mle_mess{this, "mle_mess", {50, 296, 1806, 460}};
};

RIRI_WINDOW(w_cm_error);

} // namespace riri
