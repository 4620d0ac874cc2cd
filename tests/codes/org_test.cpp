/*
 * Works the 组织机构 sheet, which keeps the units as a tree, and checks the parent, depth and path
 * that its saves store in cd_org_unit. A click in tv_1 lists the units below the one selected, and
 * edits go through the form of the current row. Several tests write to the table while the sheet
 * is open, in the part of another clerk whose change the sheet has not read. The last test reads
 * the overview without a sheet.
 */
#include "app/app_test.h"

namespace riri {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Organisation : public AppTest {
protected:
    Screen open_at(const QString& path) {
        return clerk.open("公用资料", "组织机构").click_item("tv_1", path);
    }

    void save(Screen& sheet, const std::string& complaint = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        if (!complaint.empty())
            clerk.expect_box(HasSubstr(complaint));
        sheet.click("pb_save");
    }

    /// "parent|depth|path"
    QString place_of(const QString& name) {
        // The LEFT JOIN keeps a unit without a parent, whose text then begins with a bar, as in
        // |1|002. A name that is not stored gives an empty string, which the tests use to show
        // that a unit is absent.
        return db
            .lines("SELECT p.name, u.level_seq, u.level_num FROM cd_org_unit u "
                   "LEFT JOIN cd_org_unit p ON p.row_id = u.par_org_unit_id WHERE u.name = :name",
                   {{"name", name}})
            .join(' ');
    }
};

TEST_F(Organisation, AUnitIsAddedBelowTheSelectedOneAndDeletedAgain) {
    auto sheet = clerk.open("公用资料", "组织机构");
    Grid list = sheet.grid("dw_grid");
    Grid form = sheet.form("dw_form");
    EXPECT_EQ(list.texts("name"), QStringList{"青禾集团"});
    EXPECT_FALSE(sheet.is_visible("pb_query"));

    // Nothing is selected in the tree, so the new unit gets no parent and becomes the second one
    // at the top, with the path 002.
    sheet.click("pb_add");
    form.type("org_unit_cd", "02").type("name", "联营公司");
    save(sheet);
    EXPECT_EQ(place_of("联营公司"), "|1|002");

    sheet.click_item("tv_1", "青禾集团").expand("tv_1", "青禾集团 > 一厂").inspect("w_cd_org_browsing");
    sheet.click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    EXPECT_EQ(list.row_count(), 0);
    // The unsaved unit holds the tree at its parent, so the click on 二厂 does not move the
    // selection.
    sheet.click("pb_add").click_item("tv_1", "青禾集团 > 二厂");
    EXPECT_EQ(sheet.text("tv_1"), "装配车间[010202]");

    form.type("name", "总装班");
    save(sheet, "单位编码");
    form.type("org_unit_cd", "0103");
    save(sheet, "单位编码");
    // Neither of the two refused saves may have stored the unit.
    EXPECT_EQ(place_of("总装班"), "");
    form.type("org_unit_cd", "01020201").type("org_limited", "12").enter("org_value_set", "7");
    sheet.inspect("w_cd_org_adding");
    save(sheet);
    // The path has three digits for each level: 001 for 青禾集团, 002 for 一厂, 002 for 装配车间 and 001 for
    // the new unit, the first below it.
    EXPECT_EQ(place_of("总装班"), "装配车间|4|001002002001");
    EXPECT_THAT(sheet.items("tv_1"), Contains("总装班[01020201]"));

    // The listed row still has no path, which must not be written back.
    sheet.click("pb_modify");
    form.type("contact", "王明");
    save(sheet);
    EXPECT_EQ(place_of("总装班"), "装配车间|4|001002002001");

    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet.click("pb_delete");
    EXPECT_EQ(place_of("总装班"), "");
    EXPECT_THAT(sheet.items("tv_1"), Not(Contains("总装班[01020201]")));
}

TEST_F(Organisation, ABranchMovesAnywhereButBelowItself) {
    auto sheet = open_at("青禾集团");
    Grid form = sheet.form("dw_form");
    sheet.grid("dw_grid").click_row(2);
    sheet.click("pb_modify");
    // Row 2 is 一厂. Picking the unit itself or one below it does not take, and the column keeps the
    // old parent 01.
    for (const char* own_branch : {"一厂", "装配车间"})
        EXPECT_EQ(form.pick("par_org_unit_id", own_branch).text("par_org_unit_id"), "01");

    form.pick("par_org_unit_id", "二厂").type("org_unit_cd", "010309");
    EXPECT_EQ(form.text("par_org_unit_id_1"), "二厂");
    save(sheet);
    // Only 一厂 was edited, but the units below it get new paths too. The numbers among siblings
    // close up: 二厂 takes the 002 that 一厂 has left, 一厂 comes third below it, and 装配车间 stays second.
    EXPECT_EQ(place_of("装配车间"), "一厂|4|001002003002");
    EXPECT_THAT(sheet.items("tv_1"), Not(Contains("一厂[0102]")));
    sheet.click_item("tv_1", "青禾集团 > 二厂 > 一厂");
    EXPECT_EQ(sheet.grid("dw_grid").texts("name"), (QStringList{"机加工车间", "装配车间"}));
}

TEST_F(Organisation, ALoopMadeWithAnotherClerkUndoesTheWholeSave) {
    auto sheet = open_at("青禾集团");
    sheet.grid("dw_grid").click_row(2);
    sheet.click("pb_modify").form("dw_form").pick("par_org_unit_id", "二厂");
    // On the screen 一厂 now goes below 二厂, while the table has 二厂 below 一厂. Neither change is a
    // loop by itself, so it can only be found at the save.
    db.execute(
        "UPDATE cd_org_unit SET par_org_unit_id = (SELECT row_id FROM cd_org_unit WHERE name = '一厂') "
        "WHERE name = '二厂'");
    save(sheet, "循环");
    EXPECT_EQ(place_of("一厂"), "青禾集团|2|001002");

    // The refused edit is still on the sheet, so choosing another parent is enough to save it.
    sheet.form("dw_form").pick("par_org_unit_id", "销售公司");
    save(sheet);
    EXPECT_EQ(place_of("二厂"), "一厂|4|001002001003");
}

TEST_F(Organisation, AUnitInUseIsNotDeletedNowOrByTheNextSave) {
    auto sheet = open_at("青禾集团 > 一厂");
    clerk.expect_box("确认删除本记录吗?", Yes).expect_box(testing::_);
    sheet.click("pb_delete");
    EXPECT_EQ(sheet.grid("dw_grid").texts("name"), (QStringList{"机加工车间", "装配车间"}));

    // The refused deletion must not stay pending. Otherwise this save, meant for the contact
    // alone, would try to delete the unit again.
    sheet.click("pb_modify").form("dw_form").type("contact", "王明");
    save(sheet);
    EXPECT_EQ(db.lines("SELECT name FROM cd_org_unit WHERE contact = '王明'"), QStringList{"机加工车间"});
}

TEST_F(Organisation, ACodeIsStoredWithoutTheSpacesTypedAroundIt) {
    auto sheet = open_at("青禾集团");
    // The space does not get 0101 past the check, and 0105 below is stored without the spaces on
    // either side.
    sheet.click("pb_add").form("dw_form").type("org_unit_cd", "0101 ").type("name", "联营公司");
    save(sheet, "单位编码");
    sheet.form("dw_form").type("org_unit_cd", " 0105 ");
    save(sheet);
    EXPECT_EQ(db.lines("SELECT org_unit_cd FROM cd_org_unit WHERE name = '联营公司'"), QStringList{"0105"});
}

TEST_F(Organisation, AUnitListedBeforeItsCodeWasReusedChangesNothingOfTheNewOne) {
    db.execute("INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, modification_num) "
               "SELECT 'gone', '0109', '旧单位', row_id, 0 FROM cd_org_unit WHERE name = '青禾集团'");
    refresh_shared_lists();
    auto sheet = open_at("青禾集团");
    Grid list = sheet.grid("dw_grid");
    list.click_row(list.control().find_row("org_unit_cd", Value("0109")));
    db.execute("DELETE FROM cd_org_unit WHERE row_id = 'gone'");
    // The new unit has the same code and the same modification_num as the one deleted, so only
    // row_id tells that the listed row is another record.
    db.execute("INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, modification_num) "
               "SELECT 'reused', '0109', '新单位', row_id, 0 FROM cd_org_unit WHERE name = '一厂'");
    sheet.click("pb_modify").form("dw_form").type("contact", "王明").pick("par_org_unit_id", "二厂");
    save(sheet, "其它用户");
    // The unit was inserted without depth and path. That both are still empty shows that the
    // refused save has not worked out paths either.
    EXPECT_EQ(place_of("新单位"), "一厂||");
    EXPECT_EQ(db.count("cd_org_unit WHERE contact = '王明'"), 0);
}

TEST_F(Organisation, EveryUnitOffersToExpandUntilItsRetrievedRowsShowNoUnitBelowIt) {
    auto sheet = clerk.open("公用资料", "组织机构");
    // Expanding reads nothing from the database, so a unit that another clerk adds is not yet there.
    db.execute("INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id, modification_num) "
               "SELECT 'new', '01020201', '总装班', row_id, 0 FROM cd_org_unit WHERE name = '装配车间'");
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "青禾集团 > 一厂 > 装配车间"));
    sheet.expand("tv_1", "青禾集团 > 一厂 > 装配车间");
    EXPECT_FALSE(sheet.shows_arrow("tv_1", "青禾集团 > 一厂 > 装配车间"));
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "青禾集团 > 一厂"));
}

TEST_F(Organisation, TheOverviewListsEachUnitAfterItsParent) {
    DataStore units("d_cd_org_unit_query_level");
    // As many rows as there are units, so none is lost or listed twice when the tree is laid out.
    ASSERT_EQ(units.Retrieve(), db.count("cd_org_unit"));
    EXPECT_EQ(units.GetItem(3, "indented_name"), "    人力资源部");
}

} // namespace
} // namespace riri
