// The two popups that a long script shows while it works. Only that script closes them.

#include "framework/dialogs/w_cm_popup.h"
#include "runtime/ui/controls.h"

namespace riri {

/// The popup of `gf_cm_openmessage`.
class w_cm_message : public w_cm_popup {
public:
    w_cm_message() : w_cm_popup({}, {1500, 280}) {
        SetTitleBar(false);
        SetControlMenu(false);
        outline.SetBorder(Border::Box);
        st_process.SetEnabled(false);
    }

protected:
    void open() override {
        show_message();
        w_cm_popup::open();
    }

private:
    /// The text in `message` replaces the one on show; no share of the work done is shown.
    void show_message() {
        st_process.SetText("");
        st_message.SetText(message.text);
    }
    void ue_show_message() {
        show_message();
        paint_now();
    }
    RIRI_EVENT(w_cm_message, ue_show_message);

    Placed<StaticText> outline{this, "outline", {0, 0, 1500, 280}};
    Placed<StaticText> st_process{this, "st_process", {1253, 180, 200, 64}, "100%", Alignment::Right};
    Placed<Picture> p_1{this, "p_1", {82, 76, 146, 128}, "res\\timer_5.bmp"};
    Placed<StaticText> st_message{this, "st_message", {283, 108, 1170, 64}, "请稍候·······"};
};

/// Shows the text that it is opened with.
class w_cm_waiting : public w_cm_popup {
public:
    w_cm_waiting() : w_cm_popup("等待", {1300, 344}) { SetControlMenu(false); }

protected:
    void open() override {
        w_cm_popup::open();
        st_message.SetText(message.text.isNull() ? "正在运行，请等待..." : message.text);
    }

private:
    Placed<StaticText> st_message{this, "st_message", {46, 88, 1180, 64}, "", Alignment::Center};
};

RIRI_WINDOW(w_cm_message);
RIRI_WINDOW(w_cm_waiting);

} // namespace riri
