#include "framework/frame/status_bar.h"

#include "base/session/app_manager.h"
#include "runtime/datawindow/definition.h"

namespace riri {

StatusBar::StatusBar()
    : DataWindow("d_cm_status_bar"), full_progress_width_(definition().object(u"st_process")->width) {
    Resize(3634, 80);
    SetBorder(false);
    SetScrollBars(false);
    SetTabOrder(0);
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
    modify([&](Definition& bar) {
        dw::Object& progress = *bar.object(u"st_process");
        progress.visible = percent != 0;
        if (percent != 0)
            progress.width = full_progress_width_ * percent / 100;
    });
    paint_now();
}

void StatusBar::stretch_to(int width) {
    modify([&](Definition& bar) {
        for (const QStringView name : {u"st_mess", u"line_1"}) {
            dw::Object& object = *bar.object(name);
            object.width = std::max(0, width - object.x);
        }
    });
}

} // namespace riri
