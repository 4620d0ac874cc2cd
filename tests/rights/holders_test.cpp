/*
 * Checks how groups and users are added, changed and deleted from the rights sheet and its two
 * dialogs. Most tests provoke a refusal first, then correct the input in the same open dialog and
 * save, so they also show that a refusal loses nothing. Expected message boxes are registered
 * before the click that raises them. Tables are renamed for a moment to make a statement fail at a
 * chosen step. One test follows a new user from the creation of the group to a login with the
 * granted rights.
 */
#include "base/connection/scramble.h"
#include "rights/administration.h"

namespace riri {
namespace {

class Holders : public Administration {
protected:
    Screen dialog_of(Screen& sheet, const QString& button) {
        sheet.click(button);
        return clerk.dialog();
    }

    // The box appears while the click is being handled, so it has to be expected first. The
    // complaint may be just a part of the text, such as a table name.
    void click_refused(Screen& window, const QString& button, const std::string& complaint) {
        clerk.expect_box(HasSubstr(complaint));
        window.click(button);
    }

    // The column holds the password in encoded form; decoding it lets the tests compare with what
    // was typed.
    QString password_of(const QString& user) {
        return gf_cm_decode(
            db.value("SELECT suser_password FROM sg_user WHERE suser_id = :id", {{"id", user}}));
    }
};

class NewCompany : public AppTest {
protected:
    NewCompany() : AppTest(empty_company()) {}
};

TEST_F(NewCompany, ANewUserFindsExactlyWhatTheGroupWasGranted) {
    auto sheet = clerk.open("管理", "权限管理").click("pb_add");
    auto dialog = clerk.dialog();
    dialog.form("dw_group").type("sgroup_id", "HR").type("sgroup_name", "人事科");
    dialog.inspect().click("pb_ok");

    const QString application = db.value("SELECT sapp_name FROM sg_application").text();
    sheet.click_item("tv_group", "人事科").click_item("tv_module", application + " > 组织机构");
    // A new grant carries all three rights. The click takes the delete right away, which is why
    // pb_delete alone is disabled for the new user at the end.
    sheet.click("cb_grant_single")
        .click_item("tv_group", "人事科 > 组织机构")
        .form("dw_priv")
        .click("spriv_delete");

    sheet.control<Tab>("tab_privilege").SelectTab(2);
    sheet.click_item("tv_user", "人事科").click("pb_add");
    dialog = clerk.dialog();
    // These 24 letters are accepted, while 13 Chinese characters are refused in a later test, so
    // the limit is not a plain count of characters.
    const QString longest_password = "abcdefghijklmnopqrstuvwx";
    Grid form = dialog.form("dw_user");
    form.type("suser_id", "wang").type("suser_name", "王明").type("suser_password", longest_password);
    form.type("norg_num", "2").type("norg_mask_num", "10").click("cb_select_dept");
    // The department picker opens on top of the user dialog, so clerk.dialog() now gives the
    // picker, while "form" still refers to the dialog below.
    clerk.dialog().click_item("tv_1", "总部").click("pb_ok");
    // The group was not typed: it comes from the item selected in the tree when pb_add was
    // clicked.
    EXPECT_EQ(form.text("sgroup_id_1"), "人事科");
    EXPECT_EQ(form.text("sdept_name"), "总部");
    dialog.inspect().click("pb_ok");
    EXPECT_THAT(sheet.items("tv_user"), Contains("王明"));

    clerk.choose("系统", "重新登录");
    clerk.dialog().type("ddlb_user_id", "wang").type("sle_user_password", longest_password).click("pb_ok");
    // Rights are read for the user who logs in, so an entry that was not granted to the group must
    // be closed.
    EXPECT_FALSE(clerk.can_choose("管理", "权限管理"));
    EXPECT_FALSE(clerk.can_choose("公用资料", "岗位代码"));
    auto units = clerk.open("公用资料", "组织机构");
    EXPECT_TRUE(units.is_enabled("pb_add"));
    EXPECT_TRUE(units.is_enabled("pb_modify"));
    EXPECT_FALSE(units.is_enabled("pb_delete"));
}

TEST_F(Holders, AGroupIsCheckedStoredRenamedAndDeleted) {
    auto sheet = open_sheet();
    click_refused(sheet, "pb_modify", "请选择您要修改的用户组！");
    // Closing the dialog without saving must leave the tree at its two groups.
    dialog_of(sheet, "pb_add").close();
    EXPECT_EQ(sheet.items("tv_group").size(), 2);

    auto dialog = dialog_of(sheet, "pb_add").click("pb_ok");
    dialog.form("dw_group").type("sgroup_name", "临时");
    click_refused(dialog, "pb_ok", "用户组编码不能为空！");
    // The blanks are cut off before the check for duplicates: " G " is reported as the existing
    // code "G".
    dialog.form("dw_group").type("sgroup_id", " G ");
    click_refused(dialog, "pb_ok", "用户组编码G已经存在，请另输入一个!");
    // "Add" is also the text that opens this dialog for adding. A group with that very code must
    // still open for changing, as the title after pb_modify shows.
    dialog.form("dw_group").type("sgroup_id", "Add");
    // The insert fails while the table is away. The dialog must stay open with its entries,
    // because the next pb_ok saves them unchanged.
    take_away("sg_group");
    click_refused(dialog, "pb_ok", "sg_group");
    put_back("sg_group");
    dialog.click("pb_ok");

    dialog = dialog_of(sheet.click_item("tv_group", "临时"), "pb_modify");
    EXPECT_EQ(dialog.title(), "用户组维护——[修改]");
    EXPECT_FALSE(dialog.form("dw_group").is_editable("sgroup_id"));
    dialog.form("dw_group").type("sgroup_name", "借调");
    dialog.click("pb_ok");
    EXPECT_EQ(sheet.text("tv_group"), "借调");

    // Gives the group three rows of rights, which the failed delete below must keep and the
    // successful one must remove.
    sheet.click_item("tv_module", "档案").click("cb_grant_all").click_item("tv_group", "借调 > 归档");
    click_refused(sheet, "pb_delete", "当前选中的不是用户组！");
    click_refused(sheet.click_item("tv_group", "档案室"), "pb_delete", "当前用户组中还有用户，不能删除！");
    // Whether the group still has users cannot be found out now, and the delete must end with the
    // error instead of going on.
    take_away("sg_user");
    click_refused(sheet.click_item("tv_group", "借调"), "pb_delete", "sg_user");
    put_back("sg_user");

    // The second statement fails, and takes the first back.
    take_away("sg_group");
    clerk.expect_box("真的要删除当前用户组吗？", Yes);
    click_refused(sheet, "pb_delete", "sg_group");
    put_back("sg_group");
    EXPECT_EQ(db.count("sg_group_privilege WHERE sgroup_id = 'Add'"), 3);
    EXPECT_THAT(sheet.items("tv_user"), Contains("借调"));

    // The answers are used in order: the first click is declined and changes nothing, the second
    // deletes.
    clerk.expect_box("真的要删除当前用户组吗？", No).expect_box("真的要删除当前用户组吗？", Yes);
    sheet.click("pb_delete").click("pb_delete");
    EXPECT_EQ(db.count("sg_group_privilege WHERE sgroup_id = 'Add'"), 0);
    EXPECT_EQ(db.count("sg_group"), 2);
    for (const char* tree : {"tv_group", "tv_user"})
        EXPECT_THAT(sheet.items(tree), Not(Contains("借调")));
}

TEST_F(Holders, EachEventSaysWhatShouldHaveBeenSelected) {
    // Puts a module below the group and another below the user, so that the cases can select an
    // item that is neither.
    db.execute("INSERT INTO sg_group_privilege (sgroup_id, smodule_id) VALUES ('G', 'D1');"
               "INSERT INTO sg_user_privilege (suser_id, smodule_id) VALUES ('li', 'D1')");
    const struct {
        QString page, item, button, text;
    } cases[] = {
        {"用户组", "", "pb_modify", "请选择您要修改的用户组！"},
        {"用户组", "", "pb_delete", "请选择您要删除的用户组！"},
        {"用户组", "档案室 > 归档", "pb_modify", "当前选中的不是用户组！"},
        {"用户", "", "pb_add", "请选择您要添加用户的用户组！"},
        {"用户", "", "pb_modify", "请选择您要修改的用户！"},
        {"用户", "", "pb_delete", "请选择您要删除的用户！"},
        {"用户", "档案室", "pb_modify", "当前选中的不是用户！"},
        {"用户", "档案室 > 小李 > 归档", "pb_delete", "当前选中的不是用户！"},
    };
    for (const auto& [page, item, button, text] : cases) {
        // Each case opens the sheet anew, since a selection left by the previous one would change
        // the message. An empty item means nothing is selected.
        auto sheet = open_sheet(page);
        if (!item.isEmpty())
            sheet.click_item(page == "用户组" ? "tv_group" : "tv_user", item);
        clerk.expect_box(text);
        sheet.click(button);
        sheet.close();
    }
}

TEST_F(Holders, AUsersPasswordSurvivesRefusedSavesAndIsReplacedWhole) {
    // "&" also separates group and user in the text that opens the user dialog, so a group code
    // containing it must not be split there.
    db.execute("INSERT INTO sg_group (sgroup_id, sgroup_name) VALUES ('R&D', '研发')");
    auto sheet = open_sheet("用户");
    click_refused(sheet, "pb_add", "请选择您要添加用户的用户组！");
    auto dialog = dialog_of(sheet.click_item("tv_user", "研发"), "pb_add");
    click_refused(dialog, "pb_ok", "用户编码不能为空！");

    const QString unit = db.value("SELECT row_id FROM cd_org_unit").text();
    // The entries follow the order of the checks, and each complaint shows how far the save got.
    // After the name it stops at "norg_num", so an empty password is allowed; "-1" stops it
    // earlier, at the password, and "secret" brings it back to "norg_num". The duplicate code
    // comes last, after the unit has been found.
    const std::tuple<QString, QString, std::string> entries[] = {
        {"suser_id", "li ", "用户名称不能为空！"},
        {"suser_name", "小赵", "组织分片号不能为空！"},
        {"suser_password", "-1", "密码不能是"},
        {"suser_password", QString(13, u'密'), "密码不能超过"},
        {"suser_password", "secret", "组织分片号不能为空！"},
        {"norg_num", "0", "组织分片号不可为零!"},
        {"norg_num", "7", "有效位数不能为空！"},
        {"norg_mask_num", "0", "有效位数不可为零!"},
        {"norg_mask_num", "10", "部门编码不能为空！"},
        {"sdept_id", "404", "所在单位不存在"},
        {"sdept_id", unit, "用户编码li已经存在，请另输入一个!"},
    };
    for (const auto& [column, text, complaint] : entries) {
        dialog.form("dw_user").type(column, text);
        click_refused(dialog, "pb_ok", complaint);
    }
    // The refusal of a duplicate puts the cursor back on the code that has to be changed.
    EXPECT_EQ(dialog.form("dw_user").current_column(), "suser_id");
    dialog.form("dw_user").type("suser_id", " zhao");
    dialog.click("pb_ok");
    EXPECT_EQ(password_of("zhao"), "secret");

    dialog = dialog_of(sheet.click_item("tv_user", "研发 > 小赵"), "pb_modify");
    EXPECT_FALSE(dialog.form("dw_user").is_editable("suser_id"));
    // "secret" has six characters and the field shows five, so the dialog displays a filler and
    // not the password or its length.
    EXPECT_EQ(dialog.form("dw_user").text("suser_password").size(), 5);
    // Entering the password field without typing must not count as a change, or the filler would
    // be saved as the password.
    dialog.form("dw_user").click("suser_password").type("suser_name", "老赵");
    dialog.inspect("w_sg_user_dm_changing").click("pb_ok");
    EXPECT_EQ(sheet.text("tv_user"), "老赵");
    EXPECT_EQ(password_of("zhao"), "secret");

    for (const QString typed : {"new", ""}) {
        dialog = dialog_of(sheet, "pb_modify");
        dialog.form("dw_user").click("suser_password");
        // With the cursor at the end, typed keys would normally be appended to the filler. The
        // stored result must be "new" alone, and a single Backspace must empty the whole password.
        dialog.press(Key::End);
        typed.isEmpty() ? dialog.press(Key::Backspace) : dialog.type_keys(typed);
        dialog.click("pb_ok");
        EXPECT_EQ(password_of("zhao"), typed);
    }
}

TEST_F(Holders, AUserGoesWithItsRightsAndOneThatIsGoneCannotBeOpened) {
    auto sheet = open_sheet("用户").click_item("tv_user", "档案室");
    click_refused(sheet, "pb_delete", "当前选中的不是用户！");
    sheet.click_item("tv_user", "档案室 > 小李")
        .click_item("tv_user_module", "档案")
        .click("cb_user_grant_all");
    dialog_of(sheet, "pb_modify").click("pb_ok");

    // Without a unit the user can no longer be opened for changing, though the item stays in the
    // tree and can still be deleted.
    db.execute("UPDATE sg_user SET sdept_id = NULL WHERE suser_id = 'li'");
    click_refused(sheet, "pb_modify", "你不能修改该用户信息。");
    EXPECT_EQ(sheet.text("tv_user"), "小李");

    clerk.expect_box("真的要删除当前用户吗？", Yes);
    sheet.click("pb_delete");
    // Neither count can be negative, so a sum of zero proves that both the rights and the user are
    // gone.
    EXPECT_EQ(db.count("sg_user_privilege") + db.count("sg_user WHERE suser_id = 'li'"), 0);
    EXPECT_THAT(sheet.items("tv_user"), Not(Contains("小李")));
}

TEST_F(Holders, TheDialogsOpenByNameWithAText) {
    // "Add" asks for a new entry, and for a user the group follows it, as in "Add&G". Other texts
    // name the existing entry: "G" for a group, "G&li" for a user within its group.
    const std::tuple<QString, QString, QString> cases[] = {
        {"w_sg_group_dm", "Add", "用户组维护——[增加]"},
        {"w_sg_group_dm", "G", "用户组维护——[修改]"},
        {"w_sg_user_dm", "Add&G", "用户维护——[增加]"},
        {"w_sg_user_dm", "G&li", "用户维护——[修改]"},
    };
    for (const auto& [window, parameter, title] : cases) {
        clerk.run([&] { OpenWithParm(window, parameter); });
        EXPECT_EQ(clerk.dialog().title(), title);
        clerk.dialog().close();
        // A dialog closed without saving answers with -1 and an empty text, whatever text it was
        // opened with.
        EXPECT_EQ(message.number, -1);
        EXPECT_EQ(message.text, "");
    }
}

} // namespace
} // namespace riri
