#include "base/session/app_manager.h"
#include "framework/about/logos.h"
#include "framework/dialogs/w_cm_response.h"

namespace riri {

/// The application's name and version, and the unit of its user.
class w_cm_about : public w_cm_response {
public:
    w_cm_about() : w_cm_response("关于", {1714, 1060}) {
        st_app_name.SetFont(10.5, 700);
        st_user.SetBorder(Border::Lowered);
        pb_ok.Move(1292, 796);
        pb_ok.SetDefault(true);
        pb_ok.SetCancel(true);
        pb_cancel.Hide();
    }

protected:
    void open() override {
        w_cm_response::open();
        st_version.SetText("版本号：" + gu_app_manager->is_app_version);
        st_app_name.SetText(gu_app_manager->is_app_name);
        st_user.SetText(gu_app_manager->is_unit_name);
    }

    void ue_ok() override { Close(); }

private:
    Placed<p_cm_login> p_1{this, "p_1", {73, 56, 1539, 284}, "res\\splash.bmp"};
    Placed<StaticText> st_app_name{this, "st_app_name", {73, 392, 1060, 76}};
    Placed<StaticText> st_version{this, "st_version", {1150, 400, 462, 64}, "版本号：", Alignment::Right};
    Placed<StaticText> st_user{this, "st_user", {73, 508, 1539, 192}, "", Alignment::Center};
    Placed<Line> ln_1{this, "ln_1", {73, 748, 1539, 4}};
};

RIRI_WINDOW(w_cm_about);

} // namespace riri
