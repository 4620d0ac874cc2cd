#include "framework/frame/status_bar.h"

#include "base/session/app_manager.h"
#include "runtime/datawindow/properties.h"

namespace riri {
namespace {

void set_transparent(Definition& bar) {
    dw::set_property(bar, u"st_process.background.mode", "1");
    dw::set_property(bar, u"st_process.background.color", "536870912");
}

} // namespace

StatusBar::StatusBar() : DataWindow("d_cm_status_bar") {
    Resize(1879, 80);
    SetBorder(false);
    SetScrollBars(false);
    SetTabOrder(0);
}

void StatusBar::prepare_progress() {
    const QString full_width = Describe("st_process.width");
    modify([&](Definition& bar) {
        set_transparent(bar);
        dw::set_property(bar, u"st_width.text", full_width);
    });
}

void StatusBar::show_user(const SessionUser& user, QDate today) {
    modify([&](Definition& bar) { bar.object(u"st_unitname")->text = user.is_unit_name; });
    SetItem(1, "user", user.is_user_id + "—" + user.is_user_name);
    SetItem(1, "sys_date", DateTime{today});
}

void StatusBar::show_text(const QString& text) {
    modify([&](Definition& bar) { bar.object(u"st_mess")->text = text; });
    paint_now();
}

void StatusBar::show_progress(std::int16_t percent) {
    const auto full = static_cast<std::int16_t>(Value(Describe("st_width.text")).integer());
    modify([&](Definition& bar) {
        if (percent == 0) {
            set_transparent(bar);
            return;
        }
        dw::set_property(bar, u"st_process.background.mode", "2");
        dw::set_property(bar, u"st_process.background.color", "8388608");
        dw::set_property(bar, u"st_process.width", static_cast<int>(percent / 100.0 * full));
    });
    paint_now();
}

void StatusBar::stretch_to(int width) {
    if (width <= 10)
        return;
    const int text_start = Describe("line_1.x1").toInt() + 44;
    modify([&](Definition& bar) {
        dw::set_property(bar, u"line_1.x2", width);
        dw::set_property(bar, u"line_3.x1", width);
        dw::set_property(bar, u"line_3.x2", width);
        dw::set_property(bar, u"line_2.x2", width - 54);
        dw::set_property(bar, u"st_mess.width", width - text_start);
        dw::set_property(bar, u"p_resize.x", width - 54);
    });
}

} // namespace riri
