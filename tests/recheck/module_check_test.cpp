/*
 * Runs the password check of a module the way a user meets it: the call waits in its dialog, the
 * test types a user and a password there, and the answer lands in a shared field when the dialog
 * ends. What the user was told is read from the message boxes, and what is remembered from the ini
 * file, where each module has its own section. Expected boxes are announced before the click that
 * raises them.
 */
#include "common/module_check/module_check.h"
#include "framework/rights/priv_manager.h"
#include "runtime/os/ini_file.h"
#include "runtime/ui/controls.h"
#include "session/test_session.h"

namespace riri {
namespace {

const QString title = "模块运行口令验证";
const QString three_tries = "你在“管理员”的计算机上试验了三次口令，但是都不正确。";
const QString wrong_password = "键入的口令不正确。请再试一次。";
const QString payroll_refused = "该用户没有模块“职工月工资”的使用权限。";

// In the sample company "clerk" (password "clerk") may use the records of 03 职工档案 through the group, but
// not 0504 职工月工资; "admin" has every right and an empty password.
class ModuleCheck : public SessionTest {
protected:
    // The base class sets up the sample company before the global rights manager is made, and the
    // destructor drops the manager while the session still stands.
    ModuleCheck() : SessionTest(sample_company()) { gu_priv_manager = std::make_unique<u_cm_priv_manager>(); }
    ~ModuleCheck() override { gu_priv_manager.reset(); }

    /// The dialog, while the check waits in it for its result.
    Screen check(const QString& module_id) {
        // An answer left from an earlier check would otherwise pass for the answer of this one.
        result.reset();
        // The module id is copied into the lambda, because this function returns while the lambda
        // still waits in the dialog; a reference to the id could outlive the string.
        clerk.run([=, this] { result = gf_cm_validate_module(module_id); });
        return clerk.dialog();
    }

    static void try_user(Screen& dialog, const QString& user_id, const QString& password) {
        dialog.type("ddlb_user_id", user_id).type("sle_user_password", password).click("pb_ok");
    }

    std::vector<std::pair<QString, QString>> boxes() const {
        std::vector<std::pair<QString, QString>> shown;
        for (const auto& box : clerk.boxes())
            shown.emplace_back(box.title, box.text);
        return shown;
    }

    IniFile ini{db.ini_file()};
    std::optional<bool> result;
};

TEST_F(ModuleCheck, TheThirdFailedTryEndsItWithFalseWhateverFailed) {
    Screen dialog = check("0504");
    EXPECT_EQ(dialog.title(), title);
    EXPECT_EQ(dialog.control<StaticText>("st_module_name").Text(), "职工月工资");
    EXPECT_EQ(dialog.focused(), "ddlb_user_id");
    EXPECT_EQ(dialog.tab_order(), (QStringList{"ddlb_user_id", "sle_user_password", "pb_ok", "pb_cancel"}));
    clerk.expect_box(wrong_password).expect_box(wrong_password).expect_box(three_tries);
    try_user(dialog, "clerk", "Clerk");
    EXPECT_EQ(dialog.focused(), "sle_user_password");
    try_user(dialog, "clerk", "clerk ");
    // The password is right this time, but 0504 is not open to this user. As the third failure it
    // brings the box about three tries in place of the refusal, under the dialog's plain title.
    try_user(dialog, "clerk", "clerk");
    EXPECT_EQ(result, false);
    EXPECT_FALSE(dialog.is_open());

    dialog = check("0504");
    clerk.expect_box(payroll_refused).expect_box(wrong_password).expect_box(three_tries);
    // A refusal uses up a try although its title carries no number: the wrong password after it is
    // titled as the second error, and the next failure ends the check.
    try_user(dialog, "clerk", "clerk");
    try_user(dialog, "clerk", "");
    dialog.type("sle_user_password", "x").press(Key::Enter);
    EXPECT_EQ(result, false);

    const std::vector<std::pair<QString, QString>> expected{{"口令第 1 次错误", wrong_password},
                                                            {"口令第 2 次错误", wrong_password},
                                                            {title, three_tries},
                                                            {title, payroll_refused},
                                                            {"口令第 2 次错误", wrong_password},
                                                            {"口令第 3 次错误", three_tries}};
    EXPECT_EQ(boxes(), expected);
    EXPECT_EQ(ini.text("0504", "UserName"), "");
}

TEST_F(ModuleCheck, TheGroupsRightServesWhereTheUsersOwnWithholdsIt) {
    db.execute(
        "INSERT INTO sg_user_privilege (suser_id, smodule_id, spriv_use) VALUES ('clerk', '0301', 'N')");
    db.execute(
        "INSERT INTO sg_user_privilege (suser_id, smodule_id, spriv_use) VALUES ('clerk', '0504', 'Y')");

    // 0301 is withheld from the user but granted to the group, and 0504 is the other way round.
    // Either grant is enough.
    Screen dialog = check("0301");
    try_user(dialog, "clerk", "clerk");
    EXPECT_EQ(result, true);
    EXPECT_EQ(gu_priv_manager->is_user_id, "clerk");
    EXPECT_EQ(gu_priv_manager->is_group_id, "CLERK");
    // Passing the check changes the user in the rights manager, not the one the application runs
    // under.
    EXPECT_EQ(gu_app_manager->is_user_id, "admin");

    check("0504").type("ddlb_user_id", "clerk").type("sle_user_password", "clerk").press(Key::Enter);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(clerk.boxes().empty());
}

TEST_F(ModuleCheck, AnEmptyOrUnknownPasswordNeverPasses) {
    Screen dialog = check("0101");
    clerk.expect_box("请输入用户编码!")
        .expect_box(wrong_password)
        .expect_box(wrong_password)
        .expect_box(three_tries);
    // A missing user code does not use up a try: four boxes appear, and the fourth is the one
    // titled as the third error.
    try_user(dialog, "", "");
    EXPECT_EQ(dialog.focused(), "ddlb_user_id");
    // The stored password of admin is empty as well, so a bare comparison of the two texts would
    // let this pass.
    try_user(dialog, "admin", "");
    // Types whatever the lookup gives for a user who does not exist; matching that text must not
    // be enough.
    try_user(dialog, "nobody", gu_app_manager->uf_get_passwd("nobody"));
    db.execute("UPDATE sg_user SET suser_password = NULL WHERE suser_id = 'admin'");
    try_user(dialog, "admin", "");
    EXPECT_EQ(result, false);
    EXPECT_EQ(clerk.boxes().at(3).title, "口令第 3 次错误");
}

TEST_F(ModuleCheck, ANewCodeIsRememberedOnceAndAListedOneOnlyAsTheLastToPass) {
    // A code is compared whole: "clerk" is neither "clerk1" nor the second, empty entry.
    ASSERT_TRUE(ini.set("0301", "UserCount", "2"));
    // UserCount says 2 but UserName2 is not written, which makes the second entry empty. The last
    // user "clerk" is not in the list, so the field starts blank.
    ASSERT_TRUE(ini.set("0301", "UserName1", "clerk1"));
    ASSERT_TRUE(ini.set("0301", "UserName", "clerk"));
    Screen dialog = check("0301");
    dialog.inspect();
    EXPECT_EQ(dialog.items("ddlb_user_id"), (QStringList{"clerk1", ""}));
    EXPECT_EQ(dialog.text("ddlb_user_id"), "");
    EXPECT_EQ(dialog.focused(), "sle_user_password");
    try_user(dialog, "clerk", "clerk");
    EXPECT_EQ(result, true);
    EXPECT_EQ(ini.number("0301", "UserCount"), 3);
    EXPECT_EQ(ini.text("0301", "UserName3"), "clerk");

    ASSERT_TRUE(ini.set("0301", "UserName", "clerk1"));
    dialog = check("0301");
    EXPECT_EQ(dialog.items("ddlb_user_id"), (QStringList{"clerk1", "", "clerk"}));
    EXPECT_EQ(dialog.text("ddlb_user_id"), "clerk1");
    dialog.type("ddlb_user_id", "clerk").type("sle_user_password", "clerk").click("pb_ok");
    EXPECT_EQ(result, true);
    EXPECT_EQ(ini.number("0301", "UserCount"), 3);
    EXPECT_EQ(ini.text("0301", "UserName"), "clerk");

    dialog = check("0301");
    EXPECT_EQ(dialog.text("ddlb_user_id"), "clerk");
    dialog.type("sle_user_password", "clerk").click("pb_ok");
    EXPECT_EQ(result, true);
    EXPECT_EQ(ini.number("0301", "UserCount"), 3);
    EXPECT_EQ(ini.text("0302", "UserName"), "");
}

TEST_F(ModuleCheck, CancelTheCloseBoxAndAModuleThatIsNotDefinedGiveFalse) {
    check("0301").click("pb_cancel");
    EXPECT_EQ(result, false);
    // A right user and password are typed, but closing the dialog does not submit them.
    check("0301").type("ddlb_user_id", "clerk").type("sle_user_password", "clerk").close();
    EXPECT_EQ(result, false);

    for (const char* module_id : {"9999", "  ", ""}) {
        // These ids are answered without a dialog, so the result can be read straight after the
        // call.
        clerk.run([&, this] { result = gf_cm_validate_module(module_id); });
        EXPECT_EQ(result, false) << module_id;
        EXPECT_TRUE(open_windows().empty());
    }
    EXPECT_TRUE(clerk.boxes().empty());
}

} // namespace
} // namespace riri
