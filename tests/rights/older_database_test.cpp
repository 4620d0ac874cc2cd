#include "app/app_test.h"
#include "menu/module_menu.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

using testing::Contains;
using testing::Not;

/// The sample company as a version without 组织机构 and 职工月考核 made it, and which has since lost the row
/// of 职工学历档案 but kept its grants. The program has not started on it yet.
class OlderDatabase : public AppTest {
protected:
    OlderDatabase() : AppTest(sample_company(), nobody) {
        db.execute("DELETE FROM sg_group_privilege WHERE smodule_id IN ('0201', '0602');"
                   "DELETE FROM sg_user_privilege WHERE smodule_id IN ('0201', '0602');"
                   "DELETE FROM sg_module WHERE smodule_id IN ('0201', '0602', '0302')");
    }

    void start_as(const QString& user) {
        clerk.start();
        log_in(user);
    }

    /// "group|module" of the entries above.
    QStringList grants() {
        return db.lines("SELECT sgroup_id, smodule_id FROM sg_group_privilege "
                        "WHERE smodule_id IN ('0201', '0602', '0302') ORDER BY sgroup_id, smodule_id");
    }
};

TEST_F(OlderDatabase, TheClerkFindsTheNewEntriesClosedAndTheButtonsOfTheLostOneSwitched) {
    start_as("clerk");

    EXPECT_FALSE(clerk.can_choose("公用资料", "组织机构"));
    EXPECT_FALSE(clerk.can_choose("考勤考核", "职工月考核"));
    EXPECT_TRUE(clerk.can_choose("考勤考核", "职工日考勤"));
    auto education = clerk.open("人事管理", "职工学历档案");
    EXPECT_TRUE(education.is_enabled("pb_add"));
    EXPECT_FALSE(education.is_enabled("pb_delete"));

    const QStringList mended{"ADMIN|0201", "ADMIN|0302", "ADMIN|0602", "CLERK|0302"};
    EXPECT_EQ(grants(), mended);
    EXPECT_EQ(db.count("sg_module"), std::ssize(modules()));
    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(grants(), mended);
    EXPECT_EQ(db.count("sg_module"), std::ssize(modules()));
}

TEST_F(OlderDatabase, TheAdministratorUsesThemAndGrantsThemInTheRightsSheet) {
    start_as("admin");

    auto units = clerk.open("公用资料", "组织机构");
    for (const char* button : {"pb_add", "pb_modify", "pb_delete"})
        EXPECT_TRUE(units.is_enabled(button)) << button;
    EXPECT_TRUE(clerk.can_choose("考勤考核", "职工月考核"));

    auto rights = clerk.open("管理", "权限管理");
    rights.click_item("tv_group", "系统管理员 > 组织机构").click_item("tv_group", "系统管理员 > 职工月考核");
    rights.click_item("tv_group", "人事专员").click_item("tv_module", "人力资源 > 组织机构");
    rights.click_item("tv_module", "人力资源 > 职工月考核").click("cb_grant_single");
    EXPECT_EQ(grants(), (QStringList{"ADMIN|0201", "ADMIN|0302", "ADMIN|0602", "CLERK|0302", "CLERK|0602"}));

    log_in_again("clerk");
    EXPECT_TRUE(clerk.can_choose("考勤考核", "职工月考核"));
    EXPECT_FALSE(clerk.can_choose("公用资料", "组织机构"));
}

/// The sample company as a version made it whose lists had no kind of movement that takes people off and no
/// modes of a training item, and which offered no picker of the health. Its administrator has since renamed
/// a value.
class OlderLists : public AppTest {
protected:
    OlderLists() : AppTest(sample_company(), nobody) {
        db.execute("UPDATE sys_lov SET name = '男性' WHERE type_cd = 'HR_EMP.SEX_FLG' AND lov_cd = 'M'");
        db.execute("UPDATE sys_list_cfg SET title = '民族名称' WHERE col_code = 'nation_id'");
        lists = stored_lists();
        db.execute("DELETE FROM sys_lov WHERE type_cd = 'CD_SWAP_TYPE.FLAG' AND lov_cd = '2';"
                   "DELETE FROM sys_lov WHERE type_cd = 'HR_TRN_PLAN_ITEM.TRN_MODE_CD';"
                   "DELETE FROM sys_list_cfg WHERE col_code = 'health_cd'");
        clerk.start();
        log_in("admin");
    }

    QStringList stored_lists() {
        return db.lines("SELECT type_cd, lov_cd, name, order_by_cd, active_flg, modifiable_flg FROM sys_lov "
                        "UNION ALL SELECT col_code, dataobject, title, dddw_name, data_col, dispay_col "
                        "FROM sys_list_cfg ORDER BY 1, 2");
    }

    QStringList lists;
};

TEST_F(OlderLists, TheFirstStartAddsTheMissingValuesAndPickersAndKeepsWhatWasRenamed) {
    EXPECT_EQ(stored_lists(), lists);

    auto movements = clerk.open("公用资料", "职工流动类型");
    movements.click("pb_modify");
    EXPECT_THAT(movements.grid("dw_grid").choices("flag"), Contains("减员"));

    auto employees = clerk.open("人事管理", "职工基本档案").click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    employees.select_page("tab_single", "编辑").click("pb_modify");
    employees.form("dw_form").double_click(1, "health_cd");
    Grid offered = clerk.dialog().grid("dw_1");
    offered.double_click(offered.row_of("name", "较弱"), "name");
    EXPECT_EQ(employees.form("dw_form").text("health_cd"), "较弱");
}

} // namespace
} // namespace riri
