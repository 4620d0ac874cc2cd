/*
 * Logs a user in, for the first login and for a later change of user. `gf_cm_login` opens the
 * dialog and learns the outcome from `message`, which the dialog fills as it closes. In between,
 * `ue_ok` checks the password and `switch_user` changes the session first and the rights manager
 * second. The menu's rights and the user's name in the frame follow only after a success.
 */
#include "framework/login/login.h"

#include "base/connection/remembered_users.h"
#include "base/session/app_manager.h"
#include "framework/about/logos.h"
#include "framework/dialogs/w_cm_response.h"
#include "framework/login/passwords.h"
#include "framework/rights/priv_manager.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

// The dialog starts with `cancelled`, so every way of closing it counts as no login unless `ue_ok`
// has set `logged_in`.
constexpr int logged_in = 1;
constexpr int cancelled = -1;

/// False, after a message, if the user's name or unit cannot be read. The previous user then stays.
bool switch_user(const QString& user_id, const QString& password) {
    // Copied before the fields are overwritten, so that a failure can put the whole user back. The
    // rights manager is changed only after that point and needs no undoing.
    const SessionUser previous = gu_app_manager->user();
    gu_app_manager->is_user_id = user_id;
    gu_app_manager->uf_set_passwd(password);
    if (gu_app_manager->uf_set_user_id() != 1) {
        gu_app_manager->restore_user(previous);
        return false;
    }
    // The id must be set first, since `uf_set_group_id` looks up the group by it.
    gu_priv_manager->is_user_id = user_id;
    gu_priv_manager->uf_set_group_id();
    return true;
}

} // namespace

/// Checks a user's password and makes that user the session's. It offers the codes used here before.
class w_cm_login : public w_cm_response {
public:
    w_cm_login() : w_cm_response("登录系统", {1701, 800}) {
        ddlb_user_id.SetAllowEdit(true);
        ddlb_user_id.SetAccelerator('U');
        ddlb_user_id.SetTabOrder(10);
        sle_user_password.SetAccelerator('P');
        sle_user_password.SetTabOrder(20);
        pb_ok.Move(1280, 376);
        pb_ok.SetDefault(true);
        pb_cancel.Move(1280, 516);
    }

protected:
    void open() override {
        w_cm_response::open();
        const QStringList codes = remembered_.codes();
        for (const QString& code : codes)
            ddlb_user_id.AddItem(code);
        // `indexOf` counts from 0 and the list from 1, so the third code has index 2 and is
        // selected as 3. A code that is not found gives -1 and thus 0, which is no item's place.
        ddlb_user_id.SelectItem(static_cast<int>(codes.indexOf(remembered_.last())) + 1);
        if (!codes.isEmpty())
            sle_user_password.SetFocus();
    }

    void close() override { message.put(ii_return_value); }

    void ue_ok() override {
        const QString user_id = ddlb_user_id.Text();
        const QString password = sle_user_password.Text();
        if (user_id.isEmpty())
            return refuse("请输入用户编码!", ddlb_user_id);
        if (!gu_app_manager->accepts_password(user_id, password)) {
            refuse("用户编码或密码不正确,请重新输入!", sle_user_password);
            return sle_user_password.select_all();
        }
        // The code is remembered once the password is accepted, even if the switch below fails.
        remembered_.remember(user_id);
        if (switch_user(user_id, password))
            ii_return_value = logged_in;
        // Closes after a failed switch too; the result is then still `cancelled`.
        Close();
    }

    void ue_cancel() override { Close(); }

private:
    static void refuse(const QString& text, Control& field) {
        MessageBox("登录", text);
        field.SetFocus();
    }

    int ii_return_value = cancelled;
    const RememberedUsers remembered_;

    Placed<p_cm_logo> p_logo{this, "p_logo", {0, 0, 1673, 309}, "res\\LOGIN_pic.jpg"};
    Placed<StaticText> st_2{this, "st_2", {73, 400, 370, 64}, "用户编码(&U)："};
    Placed<DropDownListBox> ddlb_user_id{this, "ddlb_user_id", {450, 388, 760, 88}};
    Placed<StaticText> st_3{this, "st_3", {73, 540, 370, 64}, "登录口令(&P)："};
    Placed<PasswordEdit> sle_user_password{this, "sle_user_password", {450, 528, 760, 88}};
};

RIRI_WINDOW(w_cm_login);

int gf_cm_login() {
    Open<w_cm_login>();
    // Read straight after `Open`, before anything else can put another value into `message`.
    if (message.number != logged_in)
        return 0;
    Open("w_cm_splash");
    gu_priv_manager->uf_set_mdiwindow_right(*gu_app_manager->iw_app_mdi);
    gu_app_manager->iw_app_mdi->PostEvent("ue_cm_show_username");
    return 1;
}

} // namespace riri
