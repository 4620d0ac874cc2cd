/*
 * Checks a tree view that builds its items from the rows of a data store, one source column per
 * step down. `show` fills the tree for a list of parent columns, the sheet plays the clerk's
 * clicks and keys, and the results are read back as item texts or from the tree's published `is_`
 * strings. Children are looked up only at an item's first expansion, so the order of expanding and
 * changing `rows` decides what a test sees.
 */
#include "session/tree_test.h"

namespace riri {
namespace {

struct w_tree : Window {
    w_tree() : Window(WindowKind::Sheet) { Resize(1200, 1200); }

    Placed<u_cm_treeview> tv_1{this, "tv_1", {20, 20, 1100, 1000}};
};

class Tree : public TreeTest<w_tree, u_cm_treeview> {
protected:
    Tree() : TreeTest("d_tree_rows") {}

    QStringList all_items() {
        // Items exist only once their parent has been expanded, so the whole tree is opened before
        // it is listed.
        clerk.run([&] { tree.ExpandAll(0); });
        return sheet.items("tv_1");
    }
};

TEST_F(Tree, TakesItsShapeFromItsSources) {
    // One "parent" column is followed to any depth, while two give two levels, so 班组 on the third
    // is missing.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"parent"}, {"根", "一厂[01]", "车间[0101]", "班组[010101]", "二厂[]"}},
        {{""}, {"根", "一厂[01]", "车间[0101]", "二厂[]", "班组[010101]"}},
        {{"parent", "parent"}, {"根", "一厂[01]", "车间[0101]", "二厂[]"}},
        {{"no_such_column"}, {"根"}},
    };
    for (const auto& [parent_columns, items] : cases) {
        show(parent_columns);
        EXPECT_EQ(all_items(), items);
    }
    // Only `uf_init_tree` names the root.
    EXPECT_FALSE(tree.uf_set_tree_name("别的"));
    EXPECT_EQ(sheet.items("tv_1").front(), "根");
}

TEST_F(Tree, AnItemShowsItsArrowUntilItsFirstExpansionFindsNoChildren) {
    show({"parent"});
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "一厂"));
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "二厂"));
    sheet.expand("tv_1", "二厂");
    EXPECT_FALSE(sheet.shows_arrow("tv_1", "二厂"));

    sheet.expand("tv_1", "一厂 > 车间");
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "一厂"));
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "一厂 > 车间"));
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "一厂 > 车间 > 班组"));
    sheet.click_item("tv_1", "一厂 > 车间 > 班组").press(Key::Right);
    EXPECT_FALSE(sheet.shows_arrow("tv_1", "一厂 > 车间 > 班组"));

    // Below a flat list nothing is found.
    show({""});
    EXPECT_TRUE(sheet.shows_arrow("tv_1", "车间"));
    sheet.click_item("tv_1", "车间").press(Key::Right);
    EXPECT_FALSE(sheet.shows_arrow("tv_1", "车间"));
}

TEST_F(Tree, AnItemReadsTheRowsAsTheyAreAtItsFirstExpansion) {
    show({"parent"});
    // Row 3 is 二厂, so 车间 changes its parent before 二厂 is first expanded.
    rows.SetItem(2, "parent", "3");
    sheet.click_item("tv_1", "二厂 > 车间");
    EXPECT_EQ(tree.is_item_code, "0101");
}

TEST_F(Tree, PublishesItsSelectionAndCatchesUpAfterARefresh) {
    show({"parent"});
    EXPECT_EQ(sheet.text("tv_1"), "根");
    sheet.click_item("tv_1", "一厂 > 车间");
    EXPECT_EQ((QStringList{tree.is_row_id, tree.is_item_code, tree.is_item_name}),
              (QStringList{"2", "0101", "车间"}));

    // 二厂 is expanded while still childless, so 车间 can only appear below it through the refresh.
    sheet.expand("tv_1", "二厂").click_item("tv_1", "二厂");
    rows.SetItem(2, "parent", "3");
    clerk.run([&] { tree.uf_refresh_data(); });
    sheet.click_item("tv_1", "一厂");
    EXPECT_EQ(sheet.items("tv_1"), (QStringList{"根", "一厂[01]", "二厂[]", "车间[0101]"}));

    sheet.click_item("tv_1", "根");
    EXPECT_EQ(tree.is_row_id + tree.is_item_code + tree.is_item_name, "");
}

} // namespace
} // namespace riri
