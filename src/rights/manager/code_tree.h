#pragma once

#include "runtime/ui/controls/tree_view.h"

#include <QHash>

namespace riri {

constexpr TreeHandle tree_top = 0;
constexpr TreeHandle no_item = -1;

/// A tree whose items each stand for a row: they show its name and carry its code.
class CodeTree : public TreeView {
public:
    // Places in the picture list, alike in all four trees of the rights sheet.
    static constexpr int root_picture = 1;
    static constexpr int module_picture = 2;
    static constexpr int user_picture = 3;

    /// By their codes.
    using Items = QHash<QString, TreeHandle>;

    using TreeView::TreeView;

    /// The item last selected. It may have been moved or deleted since, and then has no level.
    TreeHandle il_current = no_item;

    /// Adds nothing under `no_item`.
    TreeHandle append(TreeHandle parent, const QString& code, const QString& name, int picture);
    void rename(TreeHandle item, const QString& name);

    QString wf_get_item_code(TreeHandle item) const;
    /// The root of that code, be it an application or a group.
    TreeHandle wf_get_app_handle(const QString& code) const;
    /// Leaves only the roots.
    void wf_delete_tree();
    /// Makes a leaf the last child of an item of another tree, as a module with its label and code, and
    /// answers its new handle. An item with children is refused with a box; one that is not there, or a
    /// parent that is not, is refused silently. A refusal answers `no_item` and changes neither tree.
    [[nodiscard]] TreeHandle wf_move_item(TreeHandle item, CodeTree& target, TreeHandle parent);

    /// 1 for a root, 0 for an item that is not there.
    int level_of(TreeHandle item) const;
    /// The item itself, or the one above it, that lies on that level.
    TreeHandle branch_at(int level, TreeHandle item) const;

    void selectionchanged(TreeHandle, TreeHandle newhandle) override { il_current = newhandle; }
};

} // namespace riri
