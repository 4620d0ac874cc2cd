// The two popups that a long script shows while it works. Only that script closes them.

#include "base/windows/centring.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace riri {

/// The popup of `gf_cm_openmessage`.
class w_cm_message : public Window {
public:
    w_cm_message() : Window(WindowKind::Popup) {
        SetTitleBar(false);
        SetControlMenu(false);
        Resize(1500, 280);
        outline.SetBorder(Border::Box);
    }

protected:
    void open() override {
        st_message.SetText(message.text);
        gf_cm_center_window(*this);
    }

private:
    /// The text in `message` replaces the one on show.
    void ue_show_message() {
        st_message.SetText(message.text);
        paint_now();
    }
    RIRI_EVENT(w_cm_message, ue_show_message);

    Placed<StaticText> outline{this, "outline", {0, 0, 1500, 280}};
    Placed<Picture> p_1{this, "p_1", {82, 76, 146, 128}, "res\\timer_5.bmp"};
    Placed<StaticText> st_message{this, "st_message", {283, 108, 1170, 64}};
};

/// Shows the text that it is opened with.
class w_cm_waiting : public Window {
public:
    w_cm_waiting() : Window(WindowKind::Popup) {
        SetTitle("等待");
        SetControlMenu(false);
        Resize(1300, 344);
    }

protected:
    void open() override {
        gf_cm_center_window(*this);
        st_message.SetText(message.text.isNull() ? "正在运行，请等待..." : message.text);
    }

private:
    Placed<StaticText> st_message{this, "st_message", {46, 88, 1180, 64}, "", Alignment::Center};
};

RIRI_WINDOW(w_cm_message);
RIRI_WINDOW(w_cm_waiting);

} // namespace riri
