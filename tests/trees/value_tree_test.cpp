#include "common/tree/u_cm_treeview.h"
#include "runtime/os/ini_file.h"
#include "session/test_session.h"

namespace riri {
namespace {

class ValueTree : public SessionTest {
protected:
    Screen open(const std::vector<DataStore*>& levels) {
        std::vector<st_cm_treeview_parm> parameter;
        for (DataStore* level : levels)
            parameter.push_back({.datastore = level, .pid_col = "pid"});
        clerk.run([=] { OpenWithParm("w_cm_valuesel_tree", parameter); });
        return clerk.dialog();
    }
    /// What the dialog left for its opener.
    static QString chosen() {
        const auto* value = message.get<st_cm_id_name>();
        return value ? value->id + "|" + value->code + "|" + value->name : "nothing";
    }
    static QStringList ids(const DataStore& rows) {
        QStringList found;
        for (Row row = 1; row <= rows.RowCount(); ++row)
            found << rows.GetItem(row, "row_id").text();
        return found;
    }

    DataStore level1{"d_value_tree_level1"};
    DataStore level2{"d_value_tree_level2"};
    DataStore level3{"d_value_tree_level3"};
};

TEST_F(ValueTree, GivesTheChosenValueOfTheDeepestLevelAndSortsTheLevelsBack) {
    Screen dialog = open({&level1, &level2, &level3});
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "B 乙方", "A'1 甲方"}));
    dialog.expand("tv_1", "A'1 甲方 > A1 甲一").expand("tv_1", "A'1 甲方 > A2 甲二");
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "B 乙方", "A'1 甲方", "A1 甲一", "A1a 甲一\t甲",
                                                 "A1b 甲一乙", "A2 甲二"}));
    EXPECT_FALSE(dialog.shows_arrow("tv_1", "A'1 甲方 > A2 甲二"));
    EXPECT_FALSE(dialog.shows_arrow("tv_1", "A'1 甲方 > A1 甲一 > A1a"));
    EXPECT_TRUE(dialog.shows_arrow("tv_1", "B 乙方"));

    // Folding and unfolding reads nothing again.
    dialog.click_item("tv_1", "A'1 甲方").press(Key::Left).press(Key::Right);
    EXPECT_EQ(dialog.items("tv_1").count("A1 甲一"), 1);

    dialog.inspect().click_item("tv_1", "A'1 甲方 > A1 甲一 > A1a").click("pb_ok");
    EXPECT_EQ(chosen(), "A1a||甲一\t甲");
    EXPECT_EQ(ids(level1), (QStringList{"A'1", "B"}));
    EXPECT_EQ(ids(level2), (QStringList{"AX", "A1", "A2", "B1"}));
    EXPECT_EQ(ids(level3), (QStringList{"A1a", "A1b", "B1a"}));
}

TEST_F(ValueTree, GivesAnEmptyValueForAnyOtherChoiceAndForItsCloseBox) {
    open({&level1, &level2, &level3}).close();
    EXPECT_EQ(chosen(), "||");

    for (const QString item : {"集团", "A'1 甲方", "A'1 甲方 > A1 甲一"}) {
        message.object.reset();
        open({&level1, &level2, &level3}).click_item("tv_1", item).click("pb_ok");
        EXPECT_EQ(chosen(), "||") << item.toStdString();
    }

    Screen dialog = open({&level1, &level2, &level3});
    dialog.double_click_item("tv_1", "B 乙方").double_click_item("tv_1", "B 乙方 > B1 乙一");
    EXPECT_TRUE(dialog.is_open());
    dialog.double_click_item("tv_1", "B 乙方 > B1 乙一 > B1a");
    EXPECT_FALSE(dialog.is_open());
    EXPECT_EQ(chosen(), "B1a||乙一甲");
}

TEST_F(ValueTree, ShowsOneLevelOfLeavesOrTheRootAlone) {
    level1.SetItem(1, "name", Value());
    Screen dialog = open({&level1});
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "", "A'1 甲方"}));
    EXPECT_FALSE(dialog.shows_arrow("tv_1", "A'1 甲方"));
    dialog.click_item("tv_1", "A'1 甲方").click("pb_ok");
    EXPECT_EQ(chosen(), "A'1||甲方");

    dialog = open({&level1, &level2});
    const TreeView& tree = dialog.control<TreeView>("tv_1");
    for (const TreeHandle handle : tree.children(tree.FindItem(TreeNavigation::Root))) {
        const TreeViewItem item = *tree.GetItem(handle);
        EXPECT_EQ(item.Data.has_value(), !item.Label.isEmpty());
        EXPECT_EQ(item.Children, !item.Label.isEmpty());
    }
    dialog.click("pb_cancel");

    dialog = open({});
    EXPECT_EQ(dialog.items("tv_1"), QStringList{"集团"});
    dialog.click("pb_ok");
    EXPECT_EQ(chosen(), "||");
}

TEST_F(ValueTree, FiltersALevelForEachExpansionAndAfterExpandingAllLeavesItFiltered) {
    level1.SetFilter("row_id <> 'B'");
    level1.Filter();
    level2.SetFilter("row_id = 'A2'");
    level2.Filter();
    Screen dialog = open({&level1, &level2, &level3});
    dialog.expand("tv_1", "A'1 甲方");
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "A'1 甲方", "A1 甲一", "A2 甲二"}));
    dialog.click("pb_cancel");
    EXPECT_EQ(level1.RowCount(), 1);
    EXPECT_EQ(level2.RowCount(), 4);

    // The first level came back sorted, so "B 乙方" is expanded last.
    level1.SetFilter("");
    level1.Filter();
    dialog = open({&level1, &level2, &level3});
    clerk.run([&] { dialog.window().PostEvent("ue_expand"); });
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "A'1 甲方", "A1 甲一", "A1a 甲一\t甲", "A1b 甲一乙",
                                                 "A2 甲二", "B 乙方", "B1 乙一", "B1a 乙一甲"}));
    dialog.click("pb_cancel");
    EXPECT_EQ(ids(level2), QStringList{"B1"});
    EXPECT_EQ(ids(level3), QStringList{"B1a"});
}

TEST_F(ValueTree, NamesItsRootForTheCompany) {
    EXPECT_EQ(open({}).items("tv_1"), QStringList{"集团"});
    clerk.dialog().click("pb_cancel");

    share({"dddw_cd_org_unit"});
    EXPECT_EQ(open({}).items("tv_1"), QStringList{"总部"});
    clerk.dialog().click("pb_cancel");

    ASSERT_TRUE(IniFile(db.ini_file()).set("Application", "CompanyName", "青禾集团"));
    EXPECT_EQ(open({}).items("tv_1"), QStringList{"青禾集团"});
    clerk.dialog().click("pb_cancel");
}

} // namespace
} // namespace riri
