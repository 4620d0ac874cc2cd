#include "base/messages/wait_message.h"

#include "runtime/ui/window.h"

namespace riri {
namespace {

constexpr auto popup_name = "w_cm_message";

} // namespace

void gf_cm_openmessage(const QString& text) {
    // The caller may not have read its own parameter yet.
    const Message callers = message;
    const bool was_open = static_cast<bool>(find_window(popup_name));
    const Ref<Window> popup = OpenWithParm(popup_name, text);
    if (popup && was_open)
        popup->TriggerEvent("ue_show_message");
    message = callers;
}

void gf_cm_closemessage() {
    if (const Ref<Window> popup = find_window(popup_name))
        popup->Close();
}

} // namespace riri
