/*
 * Drives the application through a simulated clerk to check what belongs to the logged-in user:
 * rights, status bar, password and open sheets. Tests arrange rows through `db` or `add_user`, act
 * through `clerk` and the screens it returns, then read back windows, global managers and tables.
 * An `expect_box` is registered before the step that raises the box, and several are registered in
 * the order in which the boxes come.
 */
#include "app/app_test.h"
#include "base/connection/scramble.h"
#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"
#include "framework/rights/priv_manager.h"
#include "runtime/ui/frame.h"
#include "runtime/ui/menu.h"

namespace riri {
namespace {

using testing::StartsWith;

/// A sheet with unsaved work.
struct w_test_unsaved : Window {
    w_test_unsaved() : Window(WindowKind::Sheet) {}
    // Returning 0 lets the window close and 1 keeps it, so Yes gives the work up and No stops
    // whatever wanted the sheet closed.
    int closequery() override { return confirm("提问", "放弃修改？") ? 0 : 1; }
};

class Session : public AppTest {
protected:
    QString status(const QString& field) { return clerk.frame().form("dw_frame_status_bar").text(1, field); }

    // Enter submits the three fields and raises any message within this call, so a caller
    // registers its expected box first. Whether the dialog stays open afterwards is left to the
    // caller to check.
    static void try_passwords(Screen& dialog, const QString& old, const QString& wanted,
                              const QString& again) {
        dialog.type("sle_old_passwd", old).type("sle_new_passwd", wanted).type("sle_passwd_affirm", again);
        dialog.press(Key::Enter);
    }
};

TEST_F(Session, AUserWithFewerRightsFindsEntriesButtonsAndShortcutsDisabled) {
    add_user("A01", {{"m_cd_org_unit", "use update"}, {"m_cd_station", "entry update"}}, "一厂");
    auto sheet = clerk.open("公用资料", "组织机构");
    EXPECT_TRUE(sheet.is_enabled("pb_add"));
    // This goes straight to the table, behind the application's back. The new name can reach the
    // shared datastore only if the next login loads it again, which the `Find` below checks: it
    // gives a row number above 0 for a match.
    db.execute("UPDATE cd_org_unit SET name = '第二厂' WHERE name = '二厂'");

    log_in_again("A01");
    EXPECT_FALSE(sheet.is_open());
    EXPECT_EQ(status("user"), "A01—A01");
    EXPECT_EQ(status("st_unitname"), "一厂");
    DataStore& units = *gu_share_datastore->uf_find_datastore("dddw_cd_org_unit");
    EXPECT_GT(units.Find("name = '第二厂'"), 0);
    EXPECT_FALSE(clerk.can_choose("公用资料", "岗位代码"));
    EXPECT_FALSE(clerk.can_choose("管理", "权限管理"));

    sheet = clerk.open("公用资料", "组织机构");
    EXPECT_FALSE(sheet.is_enabled("pb_add"));
    EXPECT_FALSE(sheet.is_enabled("pb_delete"));
    // Saving depends on the mode as well as the rights: F5 calls for `entry` and F6 for `update`.
    // A01 holds `use update`, so the save button is off after F5 and on after F6.
    EXPECT_FALSE(sheet.press(Key::F5).is_enabled("pb_save"));
    EXPECT_TRUE(sheet.press(Key::F6).is_enabled("pb_save"));
}

TEST_F(Session, EachSheetKeepsTheRightsOfItsOwnEntryHoweverFastTheClerkIs) {
    // Clicks the entries one straight after the other within a single `run`, without waiting for
    // the window that an earlier entry opens.
    const auto choose_at_once = [this](const QStringList& entries) {
        clerk.run([entries] {
            for (const QString& entry : entries)
                main_frame()->MenuID()->find_item(entry)->on_clicked();
        });
    };
    add_user("A01", {{"m_cd_contract_type", "use update"}, {"m_cd_swap_type", "use entry delete"}});
    // The second entry is chosen while the login asked for by the first is still to come. No sheet
    // may be left from it once A01 is in.
    choose_at_once({"m_cm_relogin", "m_cd_station"});
    log_in("A01");
    EXPECT_TRUE(main_frame()->sheets().empty());

    // The two grants are opposites: the first entry has `update` without `delete`, the second
    // `delete` without `update`. If a sheet took its rights from its neighbour's entry, both the
    // delete button and the save button after F6 would come out wrong.
    choose_at_once({"m_cd_contract_type", "m_cd_swap_type", "m_cm_refresh_share_data"});
    auto movements = clerk.window("w_cd_swap_type");
    EXPECT_TRUE(movements.is_enabled("pb_delete"));
    EXPECT_FALSE(movements.press(Key::F6).is_enabled("pb_save"));

    // Going back to the first sheet after the second has been used shows that its rights were not
    // replaced meanwhile.
    auto contracts = clerk.open("窗口", "合同类型");
    clerk.expect_box("是否保存数据？", Yes);
    contracts.press(Key::F6).select_page("tab_single", "编辑").press(Key::F2);
    EXPECT_FALSE(contracts.is_enabled("pb_delete"));
    EXPECT_FALSE(contracts.press(Key::F5).is_enabled("pb_save"));
}

TEST_F(Session, WhatIsChosenAheadOfADialogIsDroppedRatherThanRunBehindIt) {
    auto contracts = clerk.open("公用资料", "合同类型");
    // Taken before the clicks, so that a row added by the F5 entry would show in the comparison at
    // the end.
    const int rows = contracts.grid("dw_grid").row_count();
    clerk.run([] {
        MenuItem& menu = *main_frame()->MenuID();
        for (const QString entry :
             {"m_cm_shortcut_f5", "m_cd_station", "m_cm_relogin", "m_cm_change_password"})
            menu.find_item(entry)->on_clicked();
    });
    // The dialog of the last entry is the one that opens. Each earlier entry would have left a
    // trace: another login closes the sheet, the station entry makes a second one, and F5 adds a
    // row or enables saving.
    clerk.window("w_cm_change_passwd").close();
    EXPECT_TRUE(contracts.is_open());
    EXPECT_EQ(main_frame()->sheets().size(), 1);
    EXPECT_FALSE(contracts.is_enabled("pb_save"));
    EXPECT_EQ(contracts.grid("dw_grid").row_count(), rows);
}

TEST_F(Session, TheRightToAddChangesNoStoredRow) {
    add_user("A01", {{"m_cd_contract_type", "use entry"}});
    log_in_again("A01");
    auto sheet = clerk.open("公用资料", "合同类型").click("pb_add");
    Grid list = sheet.grid("dw_grid").type("item_cd", "X1").type("name", "甲");
    // The row just added is within A01's rights, but this edits row 1, which was there before. The
    // save is then refused as a whole: the count of 0 covers the new name as well as the changed
    // one.
    list.type(1, "name", "改过");
    clerk.expect_box("是否保存数据？", Yes).expect_box(StartsWith("您没有修改权限"));
    sheet.click("pb_save");
    EXPECT_EQ(db.count("cd_contract_type WHERE name IN ('甲', '改过')"), 0);

    // The first answer belongs to `pb_restore`, which drops both edits, and the second to
    // `pb_save`. With the new row alone, the same user may save, so the count becomes 1.
    clerk.expect_box("确定要放弃所作的修改吗?", Yes).expect_box("是否保存数据？", Yes);
    sheet.click("pb_restore").click("pb_add");
    list.type("item_cd", "X1").type("name", "甲");
    sheet.click("pb_save");
    EXPECT_EQ(db.count("cd_contract_type WHERE name IN ('甲', '改过')"), 1);
}

TEST_F(Session, ACancelledOrFailedLoginLeavesThePreviousUser) {
    add_user("A01", {});
    // Without a department the login fails late, while the user's unit is being set up, and not at
    // the password check. That is the point where a half-changed session could be left behind.
    db.execute("UPDATE sg_user SET sdept_id = NULL WHERE suser_id = 'A01'");
    const SessionUser before = gu_app_manager->user();

    // The first dialog is cancelled and the second fails; the checks below cover both, comparing
    // the user, the rights and the status bar with what held before.
    clerk.open("系统", "重新登录").close();
    auto login = clerk.open("系统", "重新登录");
    clerk.expect_box(StartsWith("设置用户单位信息出错!"));
    login.type("ddlb_user_id", "A01").click("pb_ok");

    EXPECT_FALSE(login.is_open());
    EXPECT_FALSE(clerk.is_open("w_cm_splash"));
    EXPECT_EQ(gu_app_manager->user(), before);
    EXPECT_EQ(gu_priv_manager->is_user_id, "admin");
    EXPECT_EQ(status("user"), "admin—管理员");
    EXPECT_TRUE(clerk.can_choose("管理", "权限管理"));
}

TEST_F(Session, ASheetWithUnsavedWorkStopsAnotherLoginAndTheExit) {
    auto unsaved = clerk.open_window<w_test_unsaved>();
    auto units = clerk.open("公用资料", "组织机构");

    // With No to the exit itself, no sheet is asked: a single box is expected although unsaved
    // work is open.
    clerk.expect_box("真的退出系统吗?", No).choose("系统", "退出系统");
    EXPECT_TRUE(units.is_open());

    // Sheets are not closed all or none. The one without unsaved work is gone even though the
    // other refuses, and that refusal keeps the login dialog from opening.
    clerk.expect_box("放弃修改？", No).choose("系统", "重新登录");
    EXPECT_FALSE(units.is_open());
    EXPECT_FALSE(clerk.is_open("w_cm_login"));

    clerk.expect_box("真的退出系统吗?", Yes).expect_box("放弃修改？", No).frame().close();
    EXPECT_TRUE(unsaved.is_open());

    clerk.expect_box("真的退出系统吗?", Yes).expect_box("放弃修改？", Yes).click_toolbar("退出系统");
    EXPECT_TRUE(clerk.has_ended());
}

TEST_F(Session, APasswordIsChangedOnlyIfItCanBeUsed) {
    auto dialog = clerk.open("系统", "口令变更");
    // The rows also fix the order of the checks. The first has a wrong old password and differing
    // new ones, and the old one is reported; the second has an empty new password and a differing
    // confirmation, and the difference is reported. Thirteen Chinese characters are too long,
    // though the next test accepts more Latin ones, so the limit does not count characters.
    const struct {
        QString old, wanted, again;
        const char* message;
    } refused[] = {
        {"x", "new", "other", "原密码不正确"},
        {"", "", "new", "新密码与确认密码不一致"},
        {"", "", "", "新密码不能为空"},
        {"", "-1", "-1", "密码不能是"},
        {"", QString(13, u'密'), QString(13, u'密'), "密码不能超过"},
    };
    for (const auto& each : refused) {
        clerk.expect_box(StartsWith(each.message));
        try_passwords(dialog, each.old, each.wanted, each.again);
    }

    // Renaming the stored user leaves the update no row to change. The password held by the
    // session must then stay as it was, so it may not be replaced before the database has accepted
    // the new one.
    db.execute("UPDATE sg_user SET suser_id = 'gone' WHERE suser_id = 'admin'");
    clerk.expect_box(StartsWith("更新数据库出错!"));
    try_passwords(dialog, "", "new", "new");
    EXPECT_TRUE(dialog.is_open());
    EXPECT_EQ(gu_app_manager->uf_get_current_passwd(), "");
    EXPECT_EQ(db.count("sg_user WHERE suser_id = 'gone' AND suser_password IS NULL"), 1);
}

TEST_F(Session, TheLongestPasswordUnlocksTheScreenAndLogsIn) {
    // Spaces at both ends, both kinds of quote and mixed case would show up trimming, broken
    // quoting or case folding anywhere between the field and the table.
    const QString longest = " W'W\"WWWWWWWWWWWWWWWWWw ";
    auto dialog = clerk.open("系统", "口令变更");
    clerk.expect_box("你已经成功修改了密码!");
    // The new password is typed too long and the confirmation exactly. They match only because the
    // field cuts its input at the limit.
    try_passwords(dialog, "", longest + "beyond", longest);
    EXPECT_FALSE(dialog.is_open());
    EXPECT_EQ(db.value("SELECT suser_password FROM sg_user WHERE suser_id = 'admin'").text(),
              gf_cm_encrypt(longest));

    auto lock = clerk.click_toolbar("锁定").dialog();
    EXPECT_EQ(clerk.frame().window().State(), WindowState::Minimized);
    for (int tries = 0; tries < 3; ++tries)
        clerk.expect_box("键入的口令不正确。请再试一次。");
    // None of these gets past the lock, neither Escape nor closing the window, and the lower-case
    // password shows that case counts. Three of the attempts raise the box, whose title carries
    // the running number.
    lock.press(Key::Escape).press(Key::Enter).type_keys(longest.toLower()).press(Key::Enter).close();
    EXPECT_EQ(clerk.boxes().back().title, "口令第 3 次错误");

    lock.type_keys(longest).press(Key::Enter);
    EXPECT_FALSE(lock.is_open());
    EXPECT_EQ(clerk.frame().window().State(), WindowState::Maximized);
    log_in_again("admin");
    EXPECT_FALSE(clerk.is_open("w_cm_login"));
}

} // namespace
} // namespace riri
