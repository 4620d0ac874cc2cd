/*
 * Changes the password of the logged-in user. `ue_ok` makes its checks one after another, and the
 * first that fails shows its reason, puts the focus on the field to correct and leaves the dialog
 * open. Only after the database has taken the new password does the session take it too, so the
 * two do not drift apart when the update fails.
 */
#include "base/connection/scramble.h"
#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "framework/dialogs/w_cm_response.h"
#include "framework/login/passwords.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Lets the user replace their own password.
class w_cm_change_passwd : public w_cm_response {
public:
    w_cm_change_passwd() : w_cm_response("更改密码", {1728, 584}) {
        sle_old_passwd.SetTabOrder(10);
        sle_new_passwd.SetTabOrder(20);
        sle_passwd_affirm.SetTabOrder(30);
        pb_ok.Move(1316, 60);
        pb_ok.SetDefault(true);
        pb_cancel.Move(1316, 204);
    }

protected:
    void ue_ok() override {
        const QString password = sle_new_passwd.Text();
        if (sle_old_passwd.Text() != gu_app_manager->uf_get_current_passwd())
            return refuse("原密码不正确，请重新输入!", sle_old_passwd);
        // Two empty fields are equal and pass this test, which is why emptiness is tested
        // separately below.
        if (password != sle_passwd_affirm.Text())
            return refuse("新密码与确认密码不一致，请重新输入!", sle_new_passwd);
        if (password.isEmpty())
            return refuse("新密码不能为空，请重新输入!", sle_new_passwd);
        if (const QString refusal = password_refusal(password); !refusal.isEmpty())
            return refuse(refusal, sle_new_passwd);
        // On failure the dialog stays open with its fields as typed, and the session keeps the old
        // password.
        if (!store(password)) {
            MessageBox("数据库", "更新数据库出错!" + sqlca.SQLErrText);
            return;
        }
        // The lock window and the old-password check above compare with the session's password, so
        // it has to follow the stored one.
        gu_app_manager->uf_set_passwd(password);
        show_notice("你已经成功修改了密码!");
        Close();
    }

    void ue_cancel() override { Close(); }

private:
    static void refuse(const QString& text, PasswordEdit& field) {
        show_notice(text);
        field.SetFocus();
    }

    /// Also false if the user has been deleted since the login.
    static bool store(const QString& password) {
        // An UPDATE that matches no row is no SQL error, so the row count must be looked at as
        // well. It is read only after `execute` has succeeded, and therefore belongs to this
        // statement.
        return sqlca.execute("UPDATE sg_user SET suser_password = :password WHERE suser_id = :id",
                             {{"password", gf_cm_encrypt(password)}, {"id", gu_app_manager->is_user_id}}) &&
               sqlca.SQLNRows == 1;
    }

    Placed<StaticText> st_1{this, "st_1", {46, 74, 360, 64}, "原密码：", Alignment::Right};
    Placed<PasswordEdit> sle_old_passwd{this, "sle_old_passwd", {421, 60, 820, 92}};
    Placed<StaticText> st_2{this, "st_2", {46, 206, 360, 64}, "新密码：", Alignment::Right};
    Placed<PasswordEdit> sle_new_passwd{this, "sle_new_passwd", {421, 192, 820, 92}};
    Placed<StaticText> st_3{this, "st_3", {46, 338, 360, 64}, "新密码确认：", Alignment::Right};
    Placed<PasswordEdit> sle_passwd_affirm{this, "sle_passwd_affirm", {421, 324, 820, 92}};
};

RIRI_WINDOW(w_cm_change_passwd);

} // namespace riri
