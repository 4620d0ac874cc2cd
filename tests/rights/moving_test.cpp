/*
 * Tests the step that takes an item out of one code tree and puts it into another, mostly by
 * calling it directly on the trees of an open rights sheet. Trees are written out as text, so one
 * comparison covers labels, codes, pictures and nesting. The fixture gives the group one module
 * with a listed application and one without, which supplies both a movable item and one that has
 * nowhere to go.
 */
#include "rights/administration.h"
#include "rights/manager/code_tree.h"

namespace riri {
namespace {

/// Every item of a tree with its code and picture, those below it in brackets.
QString outline(const CodeTree& tree, TreeHandle under = tree_top) {
    QStringList items;
    for (const TreeHandle item : tree.children(under)) {
        QString text = QString("%1:%2:%3")
                           .arg(tree.GetItem(item)->Label, tree.wf_get_item_code(item))
                           .arg(tree.GetItem(item)->PictureIndex);
        // The recursion ends at an item without children, whose outline is empty, so a leaf gets
        // no brackets.
        if (const QString below = outline(tree, item); !below.isEmpty())
            text += " (" + below + ")";
        items << text;
    }
    return items.join(' ');
}

/// The group "档案室" holds "归档"; a module "旧档" belongs to an application that is not listed.
class Moving : public Administration {
protected:
    Moving() {
        db.execute("INSERT INTO sg_module (smodule_id, smodule_name, sapp_id) VALUES ('X1', '旧档', 'XX');"
                   "INSERT INTO sg_group_privilege (sgroup_id, smodule_id) VALUES ('G', 'D1'), ('G', 'X1')");
    }
};

TEST_F(Moving, AnItemWithChildrenOrWithoutAPlaceToGoStaysWhereItWas) {
    auto sheet = open_sheet();
    struct Case {
        QString source, item, target;
        /// The code of the target's root, or none for a parent that is not there.
        QString parent;
        bool refused_with_box;
    };
    // An empty parent code finds no item, which gives the third case a leaf with no place to go.
    // That one is refused silently; the first two move a group that has children and raise a box.
    for (const auto& [source, item, target, parent, refused_with_box] :
         {Case{"tv_group", "G", "tv_module", "DA", true}, Case{"tv_user", "G", "tv_user_module", "DA", true},
          Case{"tv_group", "D1", "tv_module", {}, false}}) {
        auto& from = sheet.control<CodeTree>(source);
        auto& to = sheet.control<CodeTree>(target);
        const TreeHandle group = from.wf_get_app_handle("G");
        const TreeHandle moved = item == "G" ? group : from.children(group).front();
        const QString before = outline(from) + " | " + outline(to);
        if (refused_with_box)
            clerk.expect_box("要移动的结点不是页结点！");
        const auto boxes = clerk.boxes().size();
        clerk.run([&] { EXPECT_EQ(from.wf_move_item(moved, to, to.wf_get_app_handle(parent)), no_item); });
        EXPECT_EQ(outline(from) + " | " + outline(to), before) << source.toStdString();
        // An assertion that ends the test, because back() below needs at least one box.
        ASSERT_EQ(clerk.boxes().size(), boxes + (refused_with_box ? 1 : 0));
        if (refused_with_box) {
            EXPECT_EQ(clerk.boxes().back().title, "系统");
        }
    }
}

TEST_F(Moving, ALeafBecomesTheLastModuleOfItsNewParent) {
    auto sheet = open_sheet();
    auto& groups = sheet.control<CodeTree>("tv_group");
    auto& modules = sheet.control<CodeTree>("tv_user_module");
    const TreeHandle archive = modules.wf_get_app_handle("DA");
    TreeHandle moved = no_item;
    clerk.run([&] {
        moved = groups.wf_move_item(groups.children(groups.wf_get_app_handle("G")).front(), modules, archive);
    });
    // The returned handle belongs to the target tree, not to the one the item left.
    EXPECT_EQ(modules.children(archive).back(), moved);
    // The user page already listed D1, so it now appears twice: a move appends the item and
    // neither sorts nor merges by code.
    EXPECT_EQ(outline(modules, archive), "归档:D1:2 借阅:D2:2 销毁:D3:2 归档:D1:2");
    EXPECT_EQ(outline(groups, groups.wf_get_app_handle("G")), "旧档:X1:2");
}

TEST_F(Moving, ARevokedModuleOfAnUnlistedApplicationLeavesBothTrees) {
    // "tv_module" has no application to put "旧档" under. The revoke must still delete its row and
    // take it out of the group, leaving D1 alone.
    auto sheet = open_sheet().click_item("tv_group", "档案室 > 旧档").click("cb_revoke_single");
    EXPECT_THAT(outline(sheet.control<CodeTree>("tv_group")).toStdString(), Not(HasSubstr("旧档")));
    EXPECT_THAT(outline(sheet.control<CodeTree>("tv_module")).toStdString(), Not(HasSubstr("旧档")));
    EXPECT_EQ(db.lines("SELECT smodule_id FROM sg_group_privilege WHERE sgroup_id = 'G'"), QStringList{"D1"});
}

} // namespace
} // namespace riri
