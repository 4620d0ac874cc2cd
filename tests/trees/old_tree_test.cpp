/*
 * Checks a tree that fills its levels from data stores, each linked by a parent column. A small
 * window carries the tree, and the fixture supplies rows that include odd ones without a code or
 * an id. The tests look at the state right after the init, the source used for each level, the
 * published id of the selection and the extent of a refresh.
 */
#include "common/tree/u_cm_treeview_bak.h"
#include "session/tree_test.h"

namespace riri {
namespace {

struct w_old_tree : Window {
    w_old_tree() : Window(WindowKind::Sheet) { Resize(1200, 1200); }

    Placed<u_cm_treeview_bak> tv_1{this, "tv_1", {20, 20, 1100, 1000}};
};

class OldTree : public TreeTest<w_old_tree, u_cm_treeview_bak> {
protected:
    // Gives one row a null id, which differs from the empty id that another row has.
    OldTree() : TreeTest("d_old_tree_rows") { rows.SetItem(6, "row_id", Value()); }
};

TEST_F(OldTree, HasTheRootSelectedAndItsChildrenShownWhenItsInitReturns) {
    clerk.run([&] {
        // A value left from earlier use, to show that the init clears it.
        tree.is_row_id = "before";
        tree.uf_init_tree({{.datastore = &rows, .pid_col = "parent", .code_col = "code"}}, "根");
        const TreeHandle root = tree.FindItem(TreeNavigation::Root);
        EXPECT_EQ(tree.FindItem(TreeNavigation::Current), root);
        EXPECT_TRUE(tree.GetItem(root)->Expanded);
        EXPECT_EQ(tree.is_row_id, QString());
        // Checked inside the same run, before any later event could change the state. The root
        // keeps 根 as its name.
        EXPECT_FALSE(tree.uf_set_tree_name("别的"));
    });
    // Rows without a code give no label; a row whose parent is "" is nobody's child.
    EXPECT_EQ(sheet.items("tv_1"), (QStringList{"根", "一厂 [01]", "", ""}));
    EXPECT_EQ(sheet.text("tv_1"), "根");
}

TEST_F(OldTree, TakesEachLevelFromItsSourceAndGivesNoneBelowTheLast) {
    // Each parent column stands for one source, given in the order of the levels.
    struct Case {
        QStringList parent_columns;
        QString expanded;
        bool has_children;
        QStringList items;
    };
    const Case cases[] = {
        // An item whose id is "" shows the top rows again.
        {{"parent"},
         "一厂 > 空号",
         true,
         {"根", "一厂 [01]", "车间 [0101]", "空号 [04]", "一厂 [01]", "", "", "", ""}},
        {{""},
         "车间",
         false,
         {"根", "一厂 [01]", "车间 [0101]", "", "班组 [010101]", "仓库 [02]", "", "空号 [04]"}},
        {{"", "parent"},
         "车间 > 班组",
         false,
         {"根", "一厂 [01]", "车间 [0101]", "班组 [010101]", "", "班组 [010101]", "仓库 [02]", "",
          "空号 [04]"}},
    };
    for (const auto& [parent_columns, expanded, has_children, items] : cases) {
        show(parent_columns);
        sheet.expand("tv_1", expanded);
        EXPECT_EQ(sheet.items("tv_1"), items) << parent_columns.join(',').toStdString();
        EXPECT_EQ(sheet.shows_arrow("tv_1", expanded), has_children)
            << parent_columns.join(',').toStdString();
    }

    // A column that the rows do not have leaves the root alone in the tree.
    show({"no_such_column"});
    EXPECT_EQ(sheet.items("tv_1"), QStringList{"根"});
}

TEST_F(OldTree, PublishesTheIdOfTheSelectedItemAlone) {
    show({"parent"});
    sheet.click_item("tv_1", "一厂");
    // The quote in this id would break a filter that put it in unescaped.
    EXPECT_EQ(tree.is_row_id, "o'1");
    sheet.press(Key::Down);
    EXPECT_EQ(tree.is_row_id, "3");
    sheet.press(Key::Down);
    // A null id is published as no value at all, not as an empty string.
    EXPECT_EQ(tree.is_row_id, std::nullopt);
    EXPECT_EQ(tree.is_item_code + tree.is_item_name, "");
}

TEST_F(OldTree, ARefreshRebuildsTheSelectedItemAlone) {
    const auto add_unit = [&](const QString& id, const QString& code, const Value& parent) {
        // The code is used as the name too, so the labels read like "一厂 [一厂]".
        db.execute(
            "INSERT INTO cd_org_unit (row_id, org_unit_cd, name, par_org_unit_id) VALUES (:id, :code, :code, "
            ":parent)",
            {{"id", id}, {"code", code}, {"parent", parent}});
    };
    const Value top = db.value("SELECT row_id FROM cd_org_unit");
    add_unit("u1", "一厂", top);
    DataStore units{"d_old_tree_units"};
    units.Retrieve();
    clerk.run([&] {
        tree.uf_init_tree({{.datastore = &units, .pid_col = "par_org_unit_id", .code_col = "org_unit_cd"}},
                          "根");
    });
    // 总部 has to be selected, since the refresh works on the selected item.
    sheet.expand("tv_1", "总部").click_item("tv_1", "总部");
    EXPECT_EQ(sheet.items("tv_1"), (QStringList{"根", "总部 [01]", "一厂 [一厂]"}));

    add_unit("u2", "二厂", top);
    // This unit has no parent and would belong beside 总部. It stays out of the tree, because the
    // refresh renews only what is below the selection, where 二厂 does appear.
    add_unit("u3", "仓库", Value());
    clerk.run([&] { tree.uf_refresh_data(); });
    EXPECT_EQ(sheet.items("tv_1"), (QStringList{"根", "总部 [01]", "一厂 [一厂]", "二厂 [二厂]"}));
}

} // namespace
} // namespace riri
