/*
 * Runs the same scenarios against the group page and the user page of the rights sheet. A Page
 * value supplies the control names, the table and the key for one of them, and Granting uses it to
 * press buttons, read the stored rows and list the three modules of "档案" in either tree. The tests
 * compare trees and table after each step, because a module has to change sides in both together.
 * A last test, run once, covers a group selected on the user page.
 */
#include "rights/administration.h"

namespace riri {
namespace {

struct Page {
    QString name, caption, holder, holders, modules, buttons, rights, table, column, code;
};

// The parameter's printed form becomes the suffix of the test name, so a Page name may hold only
// letters, digits and underscores.
void PrintTo(const Page& page, std::ostream* out) {
    *out << page.name.toStdString();
}

class Granting : public Administration, public testing::WithParamInterface<Page> {
protected:
    const Page& page = GetParam();

    void press(Screen& sheet, const QString& button) { sheet.click(page.buttons + button); }

    /// "module|use|delete|print"
    QStringList stored() {
        return db.lines(QString("SELECT smodule_id, spriv_use, spriv_delete, spriv_print FROM %1 "
                                "WHERE %2 = :code ORDER BY smodule_id")
                            .arg(page.table, page.column),
                        {{"code", page.code}});
    }

    /// The modules of "档案" that the tree shows.
    static QString shown(const Screen& sheet, const QString& tree) {
        QStringList items = sheet.items(tree);
        // Filtering keeps the order of the tree, so the expected strings also check where a moved
        // module lands.
        items.removeIf([](const QString& item) {
            return !QStringList{"归档", "借阅", "销毁"}.contains(item);
        });
        return items.join(' ');
    }
};

TEST_P(Granting, ModulesMoveBothWaysAndTicksAreSavedOnLeaving) {
    auto sheet = open_sheet(page.caption);
    Grid rights = sheet.form(page.rights);
    for (const char* button : {"grant_single", "grant_all", "revoke_single", "revoke_all"})
        press(sheet, button);

    sheet.click_item(page.holders, page.holder).click_item(page.modules, "档案");
    // An application is selected here and not a module, so a single grant must store nothing.
    press(sheet, "grant_single");
    EXPECT_EQ(stored(), QStringList());
    sheet.click_item(page.modules, "档案 > 借阅");
    // Only the first press adds a row. The other three, made with the holder itself selected, must
    // neither double D2 nor take it back.
    for (const char* button : {"grant_single", "grant_single", "grant_all", "revoke_single"})
        press(sheet, button);
    EXPECT_EQ(stored(), QStringList{"D2|Y|Y|Y"});
    EXPECT_FALSE(sheet.is_visible(page.rights));

    sheet.click_item(page.holders, page.holder + " > 借阅").click_item(page.modules, "档案 > 销毁");
    // Turns the delete right of D2 from Y to N. No button saves it: the N is expected in the table
    // once another module has been selected.
    rights.click("spriv_delete");
    sheet.inspect("rights_of_" + page.name);
    press(sheet, "grant_all");
    // "借阅" was granted earlier and stays in front; the two modules from grant_all are appended
    // behind it.
    EXPECT_EQ(shown(sheet, page.holders), "借阅 归档 销毁");
    EXPECT_EQ(shown(sheet, page.modules), "");
    sheet.click_item(page.holders, page.holder + " > 归档");
    EXPECT_EQ(stored(), (QStringList{"D1|Y|Y|Y", "D2|Y|N|Y", "D3|Y|Y|Y"}));

    // The tick goes with its module, and the second click has nothing to act on.
    rights.click("spriv_use");
    for (const char* button : {"revoke_single", "revoke_single", "revoke_all"})
        press(sheet, button);
    EXPECT_EQ(shown(sheet, page.modules), "归档");
    // This tick is left pending on the selected module, so leaving by pb_exit has to save it as
    // well.
    sheet.click_item(page.holders, page.holder + " > 销毁");
    rights.click("spriv_print");
    sheet.click("pb_exit");
    EXPECT_EQ(stored(), (QStringList{"D2|Y|N|Y", "D3|Y|Y|N"}));

    sheet = open_sheet(page.caption).click_item(page.holders, page.holder + " > 销毁");
    press(sheet, "revoke_all");
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(shown(sheet, page.modules), "归档 借阅 销毁");
    // Rows of other groups must outlive revoke_all, which may delete only those of the selected
    // holder.
    EXPECT_GT(db.count("sg_group_privilege"), 0);
}

TEST_P(Granting, AFailureIsShownAndTheTreesStayTrue) {
    auto sheet =
        open_sheet(page.caption).click_item(page.holders, page.holder).click_item(page.modules, "档案");
    // The row is added after the trees were loaded, so the sheet still offers D2. grant_all then
    // stores D1, fails on D2 and stops before D3, which leaves "归档" granted and the other two
    // where they were.
    db.execute(QString("INSERT INTO %1 (%2, smodule_id) VALUES (:code, 'D2')").arg(page.table, page.column),
               {{"code", page.code}});
    clerk.expect_box(HasSubstr(page.table.toStdString()));
    press(sheet, "grant_all");
    EXPECT_EQ(shown(sheet, page.holders), "归档");
    EXPECT_EQ(shown(sheet, page.modules), "借阅 销毁");

    for (const QString& table : {page.table, QString("sg_module")}) {
        take_away(table);
        clerk.expect_box(HasSubstr(table.toStdString()));
        press(sheet, "revoke_all");
        put_back(table);
        EXPECT_EQ(shown(sheet, page.holders), "归档");
    }
    // One row is D1 from the sheet, the other the D2 inserted above; the failed revokes removed
    // neither.
    EXPECT_EQ(stored().size(), 2);

    sheet.click_item(page.holders, page.holder + " > 归档").form(page.rights).click("spriv_use");
    // The pending tick now has no row to update. Closing must report that and still close the
    // sheet.
    db.execute(QString("DELETE FROM %1 WHERE smodule_id = 'D1'").arg(page.table));
    clerk.expect_box(HasSubstr("其它用户"));
    sheet.click("pb_exit");
    EXPECT_FALSE(sheet.is_open());

    take_away(page.table);
    clerk.expect_box(HasSubstr(page.table.toStdString()));
    open_sheet();
}

INSTANTIATE_TEST_SUITE_P(Pages, Granting,
                         testing::Values(Page{"group", "用户组", "档案室", "tv_group", "tv_module", "cb_",
                                              "dw_priv", "sg_group_privilege", "sgroup_id", "G"},
                                         Page{"user", "用户", "档案室 > 小李", "tv_user", "tv_user_module",
                                              "cb_user_", "dw_user_priv", "sg_user_privilege", "suser_id",
                                              "li"}),
                         testing::PrintToStringParamName());

TEST_F(Administration, AGroupOnTheUserPageIsGrantedNothing) {
    auto sheet = open_sheet("用户");
    EXPECT_FALSE(sheet.is_enabled("tv_user_module"));
    // A module is selected before going back to the group, so the buttons below are pressed after
    // a real selection and still must not store a row.
    sheet.click_item("tv_user", "档案室 > 小李").click_item("tv_user_module", "档案 > 归档");
    sheet.click_item("tv_user", "档案室");
    EXPECT_FALSE(sheet.is_enabled("tv_user_module"));
    sheet.click("cb_user_grant_single").click("cb_user_grant_all").click("cb_user_revoke_all");
    EXPECT_EQ(db.count("sg_user_privilege"), 0);
    EXPECT_THAT(sheet.items("tv_user"), Contains("小李"));
}

} // namespace
} // namespace riri
