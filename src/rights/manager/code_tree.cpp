/*
 * Keeps trees whose items show a name and carry the code of their row, and moves leaves from one
 * tree to another. A handle that leads nowhere is an ordinary case here: the lookups answer an
 * empty code, level 0 or no_item, and callers test for these.
 */
#include "rights/manager/code_tree.h"

#include "runtime/ui/dialogs.h"

namespace riri {

TreeHandle CodeTree::append(TreeHandle parent, const QString& code, const QString& name, int picture) {
    return InsertItemLast(parent, {.Label = name, .Data = code, .PictureIndex = picture});
}

void CodeTree::rename(TreeHandle item, const QString& name) {
    if (auto found = GetItem(item)) {
        // Only the label of the fetched item changes before it is written back, so its code and
        // picture stay.
        found->Label = name;
        SetItem(item, *found);
    }
}

QString CodeTree::wf_get_item_code(TreeHandle item) const {
    const auto found = GetItem(item);
    return found ? found->data<QString>().value_or(QString()) : QString();
}

TreeHandle CodeTree::wf_get_app_handle(const QString& code) const {
    // Only roots are compared, so an item further down with the same code is not found.
    for (const TreeHandle root : children(tree_top))
        if (wf_get_item_code(root) == code)
            return root;
    return no_item;
}

void CodeTree::wf_delete_tree() {
    for (const TreeHandle root : children(tree_top))
        delete_children(root);
}

TreeHandle CodeTree::wf_move_item(TreeHandle item, CodeTree& target, TreeHandle parent) {
    const auto source = GetItem(item);
    if (!source)
        return no_item;
    if (FindItem(TreeNavigation::Child, item) != no_item) {
        MessageBox("系统", "要移动的结点不是页结点！", Icon::Information, Buttons::Ok);
        return no_item;
    }
    // Added first, so that an item which has nowhere to go stays where it was.
    const TreeHandle moved = target.append(parent, wf_get_item_code(item), source->Label, module_picture);
    if (moved == no_item)
        return no_item;
    target.ExpandItem(parent);
    DeleteItem(item);
    return moved;
}

int CodeTree::level_of(TreeHandle item) const {
    const auto found = GetItem(item);
    return found ? found->Level : 0;
}

TreeHandle CodeTree::branch_at(int level, TreeHandle item) const {
    // From a module on level 3, level 1 is reached through the user to the group. An item above
    // the wanted level, or one that is gone and so has level 0, ends the loop at once and gives
    // no_item.
    while (level_of(item) > level)
        item = FindItem(TreeNavigation::Parent, item);
    return level_of(item) == level ? item : no_item;
}

} // namespace riri
