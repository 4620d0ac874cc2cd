/*
 * Checks the controls a user moves around in: a tree filled on demand, tabs with pages, and a
 * list. Handlers note each event with its numbers, for a selection the old and the new one, where
 * 0 stands for none. Tree handles are given out in order of insertion, so the expected numbers
 * follow from the order in which items are first expanded.
 */
#include "controls/desk.h"

namespace riri {
namespace {

/// Handle 1 is the root, and each item above level 3 gets two children when it is first expanded.
struct w_navigation : NotingWindow {
    w_navigation() {
        tree.InsertItemLast(0, {.Label = "组织机构", .PictureIndex = 1, .Children = true});
        tree.on_itempopulate.extend([this](TreeHandle handle) { populate(handle); });
        list.AddColumn("列(鼠标双击选择)", Alignment::Left, 700);
        // The label is also stored as the item's data, which a later test reads back.
        for (const char* label : {"工号", "姓名", "性别"})
            list.AddItem({label, label});
        note(tree.on_itempopulate, "populate");
        note(tree.on_selectionchanging, "changing");
        note(tree.on_selectionchanged, "changed");
        note(tree.on_doubleclicked, "twice");
        note(tab.on_selectionchanging, "turning");
        note(tab.on_selectionchanged, "turned");
        note(list.on_itemchanged, "item");
        note(list.on_doubleclicked, "twice");
    }

    void populate(TreeHandle handle) {
        const int level = tree.GetItem(handle)->Level;
        // Expanding the root first gives 一厂 handle 2 and 二厂 handle 3; expanding 一厂 next gives its
        // two children 4 and 5. Only items on level 2 say that they have children, so filling ends
        // at level 3.
        for (const QString number : {"一", "二"})
            tree.InsertItemLast(handle,
                                {number + (level == 1 ? "厂" : "车间"), {}, level + 1, 4, level == 1});
    }

    Placed<TreeView> tree{
        this, "tree", {10, 10, 700, 1300}, QStringList{"Application5!", "Window!", "Menu!", "Query!"}};
    // Members are built in order, so the tab must come before its pages and the pages before what
    // lies on them.
    Placed<Tab> tab{this, "tab", {730, 10, 1500, 1300, anchor::fill}};
    Placed<TabPage> browse{&tab, "browse", {}, "浏览", "Cursor!"};
    Placed<TabPage> edit{&tab, "edit", {}, "编辑", "Custom081!"};
    Placed<ListView> list{&browse, "list", {5, 16, 699, 1150, anchor::tall}, QStringList{"PlaceColumn!"}};
    Placed<SingleLineEdit> sle{&edit, "sle", {40, 40}};
};

struct w_announcing : w_navigation {
    // This runs after the base constructor has attached the notes, so the announcement is
    // recorded.
    w_announcing() { tab.announce_first_page(); }
};

using Navigation = Desk<w_navigation>;

TEST_F(Navigation, ATreeIsFilledOnceAndSelectsOnlyWhenAsked) {
    EXPECT_EQ(screen.focused(), "tree");
    screen.expand("tree", "组织机构");
    EXPECT_EQ(heard(), "populate 1");
    EXPECT_EQ(screen.text("tree"), "");

    // Following the path expands 一厂, which fills it. The click selects 5, and Down goes on to 二厂,
    // which is 3.
    screen.click_item("tree", "一厂 > 二车间").press(Key::Down);
    EXPECT_EQ(heard(), "populate 2, changing 0 5, changed 0 5, changing 5 3, changed 5 3");
    screen.inspect();

    window.tree.CollapseItem(2);
    // The double click opens 一厂 again, but its children are already there, so no second "populate"
    // is heard.
    screen.double_click_item("tree", "一厂");
    EXPECT_EQ(heard(), "changing 3 2, changed 3 2, twice 2");
    EXPECT_EQ(screen.items("tree"), (QStringList{"组织机构", "一厂", "一车间", "二车间", "二厂"}));

    // Deleting the selected item takes its children with it and leaves nothing selected, without
    // an event.
    window.tree.DeleteItem(2);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(screen.text("tree"), "");
    EXPECT_EQ(window.tree.FindItem(TreeNavigation::Current), -1);
    EXPECT_FALSE(window.tree.GetItem(5));
    // Handles of deleted items are not used again: 5 was the last, so the new one is 6.
    EXPECT_EQ(window.tree.InsertItemLast(1, "三厂", 2), 6);
    EXPECT_EQ(window.tree.FindItem(TreeNavigation::Previous, 6), 3);
}

TEST_F(Navigation, ARefusedSelectionStaysWhereItWas) {
    window.tree.ExpandAll(1);
    // Selecting from code raises the same two events as a click.
    window.tree.SelectItem(2);
    EXPECT_EQ(heard(), "populate 1, populate 2, populate 3, changing 0 2, changed 0 2");

    // Returning 1 refuses the change. The selection stays on 2, so both Down keys try for 4, its
    // first child.
    window.tree.on_selectionchanging.extend([] { return 1; });
    screen.click_item("tree", "二厂").press(Key::Down).press(Key::Down);
    EXPECT_EQ(heard(), "changing 2 3, changing 2 4, changing 2 4");
    EXPECT_EQ(screen.text("tree"), "一厂");
}

TEST_F(Navigation, AScriptMayRebuildTheTreeUnderTheClick) {
    window.tree.ExpandAll(1);
    // The handler removes the clicked item before the selection is made. Nothing may be selected
    // then, and the rebuilt items are back in their unexpanded state.
    window.tree.on_selectionchanging.extend([this] {
        window.tree.delete_children(1);
        window.populate(1);
    });
    screen.click_item("tree", "二车间");
    EXPECT_EQ(screen.text("tree"), "");
    EXPECT_EQ(screen.items("tree"), (QStringList{"组织机构", "一厂", "二厂"}));
}

TEST_F(Navigation, APageChangesByClickOrCodeUnlessRefusedOrDisabled) {
    EXPECT_EQ(heard(), "");
    // A disabled page cannot be chosen by click, and disabling the open page does not close it.
    window.edit.SetEnabled(false);
    screen.select_page("tab", "编辑");
    window.edit.SetEnabled(true);
    window.browse.SetEnabled(false);
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(screen.is_visible("list"));

    window.tab.SelectTab(2);
    // The page is already open, so the second call is silent.
    window.tab.SelectTab(2);
    EXPECT_EQ(heard(), "turning 1 2, turned 1 2");
    EXPECT_FALSE(screen.is_visible("list"));

    window.browse.SetEnabled(true);
    // The page can be left only once `sle` holds text. The refused attempt is heard as "turning"
    // without a "turned".
    window.tab.on_selectionchanging.extend([this] { return window.sle.Text().isEmpty() ? 1 : 0; });
    EXPECT_EQ(screen.select_page("tab", "浏览").text("tab"), "编辑");
    EXPECT_EQ(screen.type("sle", "x").select_page("tab", "浏览").text("tab"), "浏览");
    EXPECT_EQ(heard(), "turning 2 1, turning 2 1, turned 2 1");

    EXPECT_EQ(clerk.open_window<w_announcing>().window<w_announcing>().events, QStringList{"turned 0 1"});
}

/// Eight pages whose tabs take two rows.
struct w_many_pages : NotingWindow {
    w_many_pages() {
        tab.SetMultiLine(true);
        note(tab.on_selectionchanged, "turned");
    }

    Placed<Tab> tab{this, "tab", {10, 10, 1300, 1000, anchor::fill}};
    Placed<TabPage> pages[8]{{&tab, "p1", {}, "基本信息"}, {&tab, "p2", {}, "学历档案"},
                             {&tab, "p3", {}, "履历档案"}, {&tab, "p4", {}, "社会关系"},
                             {&tab, "p5", {}, "职务档案"}, {&tab, "p6", {}, "职称档案"},
                             {&tab, "p7", {}, "流动台帐"}, {&tab, "p8", {}, "奖惩档案"}};
    // Index 6 is the seventh page, 流动台帐, so the field shows whether that page is open.
    Placed<SingleLineEdit> sle{&pages[6], "sle", {40, 40}};
};

using ManyPages = Desk<w_many_pages>;

TEST_F(ManyPages, TabsOnSeveralRowsEachFitTheWidthAndTheSelectedRowLiesNextToThePage) {
    const QList<QStringList> first = screen.tab_rows("tab");
    ASSERT_GE(first.size(), 2);
    // Rows are listed from the top, so the last one lies next to the page and holds the selected
    // tab.
    EXPECT_EQ(first.back().front(), "基本信息");
    QStringList all;
    for (const QStringList& row : first)
        all << row;
    EXPECT_EQ(all.size(), 8);
    // Eight tabs in all and eight different names mean that no tab is missing or listed twice.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 8);

    screen.select_page("tab", "流动台帐");
    EXPECT_EQ(heard(), "turned 1 7");
    EXPECT_TRUE(screen.tab_rows("tab").back().contains("流动台帐"));
    // The row with the first page has moved to the top to make way for the selected one.
    EXPECT_EQ(screen.tab_rows("tab").front().front(), "基本信息");
    EXPECT_TRUE(screen.is_visible("sle"));
    screen.inspect();

    screen.select_page("tab", "学历档案");
    EXPECT_EQ(heard(), "turned 7 2");
    // 学历档案 shares a row with the first page, so selecting it restores the first arrangement.
    EXPECT_EQ(screen.tab_rows("tab"), first);
    EXPECT_FALSE(screen.is_visible("sle"));
}

TEST_F(Navigation, AListViewReportsTheItemThatTakesADeletedOnesPlace) {
    screen.double_click_item("list", "性别");
    // Item 3 was selected and last, so the selection passes to item 2, and unlike in the tree this
    // is reported.
    window.list.DeleteItem(3);
    EXPECT_EQ(heard(), "item 3, twice 3, item 2");
    EXPECT_EQ(screen.text("list"), "姓名");
    EXPECT_EQ(window.list.GetItem(window.list.FindItem("工号"))->Data, "工号");

    // Without an item the double click lands beside the entries and reports -1.
    screen.double_click("list");
    EXPECT_EQ(heard(), "twice -1");
}

} // namespace
} // namespace riri
