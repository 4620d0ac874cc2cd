/*
 * Types the password that the application manager returns, so the program must have started.
 */
#include "app/login.h"

#include "base/session/app_manager.h"

namespace riri {

void log_in(Clerk& clerk, const QString& user_id) {
    clerk.window("w_cm_login")
        .type("ddlb_user_id", user_id)
        .type("sle_user_password", gu_app_manager->uf_get_passwd(user_id))
        .click("pb_ok");
    if (gu_app_manager->is_user_id != user_id)
        give_up(user_id + " cannot log in");
    // The splash may be gone by now, and then nothing is closed.
    clerk.run([] {
        if (const Ref<Window> splash = find_window("w_cm_splash"))
            splash->Close();
    });
}

} // namespace riri
