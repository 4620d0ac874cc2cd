/*
 * Decides whether a user may run a module by asking for a code and password in a modal dialog.
 * `gf_cm_validate_module` passes the module's id in `message.text`; `open` looks the module up and
 * offers the codes remembered for it. `ue_ok` tests the password first and the use right second,
 * and both kinds of failure draw on one counter. The verdict waits in `ii_return_value` until
 * `closequery` puts it into `message`, where the function reads it.
 */
#include "base/connection/remembered_users.h"
#include "base/errors/debug.h"
#include "base/session/app_manager.h"
#include "common/module_check/module_check.h"
#include "framework/dialogs/w_cm_response.h"
#include "framework/login/passwords.h"
#include "framework/rights/priv_manager.h"
#include "runtime/ui/application.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

constexpr int passed = 1;
constexpr int not_passed = -1;
// Wrong passwords and missing rights count together: two of the one and one of the other end the
// dialog.
constexpr int most_tries = 3;

/// Whether the user's own row or the group's grants the module.
bool may_use(const QString& user_id, const QString& module_id) {
    const SqlArguments keys{{"user", user_id}, {"module", module_id}};
    const auto granted = [](const Value& flag) { return flag.text() == right_flag::granted; };
    // The group is asked only if the user's own row does not grant the right, so a user's row
    // without the grant does not overrule the group's.
    return granted(sqlca.select_value(
               "SELECT spriv_use FROM sg_user_privilege WHERE suser_id = :user AND smodule_id = :module",
               keys)) ||
           granted(sqlca.select_value("SELECT sg_group_privilege.spriv_use FROM sg_user, sg_group_privilege "
                                      "WHERE sg_user.suser_id = :user "
                                      "AND sg_group_privilege.sgroup_id = sg_user.sgroup_id "
                                      "AND sg_group_privilege.smodule_id = :module",
                                      keys));
}

} // namespace

/// Asks for a user code and its password before a module runs, and remembers here who passed for which
/// module. It is opened with the module's id and hands back 1 or -1 in `message.number`.
class w_cm_validate_module : public w_cm_response {
public:
    w_cm_validate_module() : w_cm_response("模块运行口令验证", {1740, 640}) {
        st_module_name.SetFont(9, 700);
        ddlb_user_id.SetAllowEdit(true);
        ddlb_user_id.SetAccelerator('U');
        ddlb_user_id.SetTabOrder(10);
        sle_user_password.SetAccelerator('P');
        sle_user_password.SetTabOrder(20);
        pb_ok.Move(1310, 268);
        pb_ok.SetDefault(true);
        pb_ok.SetTabOrder(30);
        pb_cancel.Move(1310, 408);
        pb_cancel.SetTabOrder(40);
    }

protected:
    void open() override {
        w_cm_response::open();
        // Kept in the window because `closequery` later overwrites `message` with the answer.
        is_module_id = message.text;
        const auto module = sqlca.select_one(
            "SELECT smodule_id, smodule_name FROM sg_module WHERE smodule_id = :id", {{"id", is_module_id}});
        // Closing here leaves `ii_return_value` at its starting -1, so an undefined module counts
        // as not passed.
        if (!module || module->at(0).text().isEmpty()) {
            debug_assert(false, "在表 sg_module 中未定义该模块ID(" + is_module_id + "),请赶快定义。");
            Close();
            return;
        }
        is_module_name = module->at(1).text();
        st_module_name.SetText(is_module_name);

        const RememberedUsers remembered(is_module_id);
        const QStringList codes = remembered.codes();
        if (codes.isEmpty())
            return;
        for (const QString& code : codes)
            ddlb_user_id.AddItem(code);
        // `indexOf` counts from 0 and the list from 1: the second code has index 1 and becomes
        // item 2. A last user who is not among the codes gives -1 + 1 = 0, which is no item.
        ddlb_user_id.SelectItem(static_cast<int>(codes.indexOf(remembered.last())) + 1);
        sle_user_password.SetFocus();
    }

    int closequery() override {
        // Every way of closing reports through here, and only a passed `ue_ok` has set the value
        // to 1.
        message.put(ii_return_value);
        return 0;
    }

    void ue_ok() override {
        const QString user_id = ddlb_user_id.Text();
        // A missing user code is not counted as a try.
        if (user_id.isEmpty()) {
            MessageBox(Title(), "请输入用户编码!");
            ddlb_user_id.SetFocus();
            return;
        }
        // An empty password can match only an empty stored one, and that never passes here.
        const QString password = sle_user_password.Text();
        // An empty password is refused before `accepts_password` is asked, but it does use up a
        // try.
        if (password.isEmpty() || !gu_app_manager->accepts_password(user_id, password)) {
            // The increment happens inside the title, so the second failure reads "第 2 次" and the
            // comparison below already sees 2.
            const QString title = "口令第 " + QString::number(++ii_test_times) + " 次错误";
            if (ii_test_times == most_tries)
                return give_up(title);
            MessageBox(title, "键入的口令不正确。请再试一次。", Icon::Exclamation);
            sle_user_password.SetFocus();
            return;
        }
        // Reached only with a matching password, so nobody learns about a user's rights without
        // it.
        if (!may_use(user_id, is_module_id)) {
            if (++ii_test_times == most_tries)
                return give_up(Title());
            MessageBox(Title(), "该用户没有模块“" + is_module_name + "”的使用权限。", Icon::Exclamation);
            sle_user_password.SetFocus();
            return;
        }
        // Nothing is remembered or switched until both checks have passed. The rights manager is
        // shared, and it keeps this user after the dialog has closed.
        RememberedUsers(is_module_id).remember(user_id);
        gu_priv_manager->is_user_id = user_id;
        gu_priv_manager->uf_set_group_id();
        ii_return_value = passed;
        Close();
    }

    void ue_cancel() override {
        ii_return_value = not_passed;
        Close();
    }

private:
    /// The third failed try, whatever failed, ends the dialog.
    void give_up(const QString& title) {
        // Both callers come here only when the counter equals `most_tries`, so it beeps three
        // times.
        Beep(ii_test_times);
        MessageBox(title,
                   "你在“" + gu_app_manager->is_user_name + "”的计算机上试验了三次口令，但是都不正确。",
                   Icon::Exclamation);
        ii_return_value = not_passed;
        Close();
    }

    int ii_return_value = not_passed;
    // Runs for the life of the dialog; choosing another user code does not reset it.
    int ii_test_times = 0;
    QString is_module_id;
    QString is_module_name;

    Placed<Picture> p_1{this, "p_1", {50, 56, 164, 144}, "res\\password.bmp"};
    Placed<StaticText> st_4{this, "st_4", {270, 64, 120, 64}, "运行"};
    Placed<StaticText> st_module_name{this, "st_module_name", {390, 64, 860, 64}};
    Placed<StaticText> st_1{this, "st_1", {270, 152, 980, 64}, "需要验证用户口令。"};
    Placed<StaticText> st_2{this, "st_2", {270, 284, 370, 64}, "用户编码(&U)："};
    Placed<DropDownListBox> ddlb_user_id{this, "ddlb_user_id", {650, 272, 600, 88}};
    Placed<StaticText> st_3{this, "st_3", {270, 424, 370, 64}, "模块口令(&P)："};
    Placed<PasswordEdit> sle_user_password{this, "sle_user_password", {650, 412, 600, 88}};
};

RIRI_WINDOW(w_cm_validate_module);

bool gf_cm_validate_module(const QString& as_module_id) {
    // An id of nothing but spaces is refused without opening the dialog. The spaces are removed
    // from a copy, so the dialog gets the id as given.
    if (QString(as_module_id).remove(' ').isEmpty())
        return false;
    OpenWithParm("w_cm_validate_module", as_module_id);
    // Read straight after the window closes, before another use of the shared `message` can
    // replace the answer.
    return message.number == passed;
}

} // namespace riri
