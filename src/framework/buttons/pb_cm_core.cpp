#include "framework/buttons/pb_cm_core.h"

#include "base/errors/debug.h"
#include "framework/buttons/toolbar.h"
#include "framework/rights/priv_manager.h"

namespace riri {

pb_cm_core::pb_cm_core(const QString& text, const QString& picture) : PictureButton(text, picture) {
    Resize(320, 112);
}

int pb_cm_core::uf_set_right(const QString& right_name) {
    const bool is_free = right_name == "明细" || right_name == "普通";
    const QChar flag = is_free ? right_flag::granted : gu_priv_manager->uf_get_right(right_name);
    if (flag == right_flag::unknown)
        return 0;
    ib_owner = flag == right_flag::granted;
    return 1;
}

int pb_cm_core::uf_set_button_status(const QString& status) {
    if (status != button_enabled && status != button_disabled) {
        debug_assert(false, "pb_cm_core::uf_set_button_status\r\t错误的调用参数！");
        return 0;
    }
    SetEnabled(status == button_enabled && ib_owner);
    return 1;
}

int pb_cm_core::uf_define_status(const QString& initial, const QString& browse, const QString& add,
                                 const QString& modify) {
    auto stored = status_by_state_.begin();
    for (const QString& status : {initial, browse, add, modify}) {
        if (status != button_enabled && status != button_disabled) {
            debug_assert(false, "pb_cm_core::uf_define_status 参数错误！");
            return 0;
        }
        *stored++ = status;
    }
    return 1;
}

int pb_cm_core::uf_set_status(const QString& state) {
    const qsizetype index = QStringList{"0", "1", "2", "3"}.indexOf(state);
    if (index < 0) {
        debug_assert(false, "pb_cm_core::uf_set_status 参数错误！");
        return 0;
    }
    uf_set_button_status(status_by_state_.at(index));
    return 1;
}

void pb_cm_core::SetVisible(bool visible) {
    PictureButton::SetVisible(visible);
    if (toolbar_)
        toolbar_->arrange();
}

void pb_cm_core::SetPlace(Place place) {
    if (toolbar_)
        toolbar_->remove(*this);
    PictureButton::SetPlace(place);
}

int pb_cm_core::ue_press_enter(Key pressed, KeyFlags) {
    if (pressed != Key::Enter)
        return 0;
    on_clicked();
    return 1;
}

} // namespace riri
