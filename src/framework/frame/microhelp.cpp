#include "framework/frame/microhelp.h"

#include "base/session/app_manager.h"

namespace riri {

void setmicrohelp(const QString& text) {
    if (!gu_app_manager || !gu_app_manager->iw_app_mdi)
        return;
    Message before = std::exchange(message, {.text = text});
    gu_app_manager->iw_app_mdi->TriggerEvent("ue_cm_setmicrohelp");
    message = std::move(before);
}

} // namespace riri
