#pragma once

#include "common/tree/u_cm_treeview.h"

namespace riri {

/// The older form of `u_cm_treeview`, kept for owners written against it: an item holds its id alone, a label
/// reads "name [code]", and the root is selected before `uf_init_tree` returns.
class u_cm_treeview_bak : public TreeView {
public:
    u_cm_treeview_bak();

    /// The id of the selected item: "" for the root, null for an item made from a row without an id.
    std::optional<QString> is_row_id = QString();
    /// Never filled: this tree publishes the id alone.
    QString is_item_code;
    QString is_item_name;

    /// The root's caption is given only by `uf_init_tree`: this changes nothing and answers false.
    bool uf_set_tree_name(const QString& /*as_tree_name*/) { return false; }
    /// A single source serves every level; of several, the n-th gives the children of the items at level n,
    /// and the items below the last have none. In the parent-column branch the top rows are those whose
    /// parent is null.
    void uf_init_tree(std::vector<st_cm_treeview_parm> sources, const QString& root_caption);
    /// Reads the stores again and rebuilds the children of the selected item; every other item keeps those it
    /// has.
    void uf_refresh_data();
    /// "" for the handle -1; null for an item without an id, or one that is not there.
    std::optional<QString> uf_get_item_code(TreeHandle handle) const;
    /// Without an id, the item keeps its label and whether it offers to expand.
    void uf_set_item_code(TreeHandle handle, const std::optional<QString>& item_code,
                          const QString& item_label);

    /// Posted by `constructor`, so it follows the window's `open`.
    virtual void ue_post_open() {}
    RIRI_EVENT(u_cm_treeview_bak, ue_post_open);

    void constructor() override { on_ue_post_open.post(); }
    void itempopulate(TreeHandle handle) override;
    void selectionchanged(TreeHandle oldhandle, TreeHandle newhandle) override;

private:
    struct ChildRow {
        std::optional<QString> id;
        QString label;
    };

    void uf_create_tree();
    std::vector<ChildRow> read_children(const std::optional<QString>& parent_id, int parent_level) const;

    QString is_tree_name;
    std::vector<st_cm_treeview_parm> ist_tree_parm;
    TreeHandle il_selected_handle = 0;
};

} // namespace riri
