#pragma once

#include "common/tree/id_name.h"
#include "runtime/ui/controls/tree_view.h"

namespace riri {

class DataStore;
class maintenance_sheet;

/// Where a tree finds the children of an item. The store stays its owner's, and all four columns hold text.
struct st_cm_treeview_parm {
    DataStore* datastore = nullptr;
    /// Empty for a flat list.
    QString pid_col;
    QString id_col = "row_id";
    QString name_col = "name";
    QString code_col;
};

/// A tree of parent and child rows under one root, read from memory as its items are expanded. A descendant
/// says in `ue_post_open` what it shows; the root is then selected, with the usual events.
class u_cm_treeview : public TreeView {
public:
    u_cm_treeview();

    /// The selected item. All three are empty for the root.
    QString is_row_id;
    QString is_item_code;
    QString is_item_name;

    /// For a sheet's constructor: runs `selected` after every selection, the root's first one included, and
    /// keeps the selection where it is while the sheet is adding or modifying.
    ///
    ///     tv_1.steer(*this, [this] { dw_grid.Retrieve(tv_1.is_row_id); });
    void steer(const maintenance_sheet& sheet, std::function<void()> selected);

    /// The root's caption is given only by `uf_init_tree`: this changes nothing and answers false.
    bool uf_set_tree_name(const QString& /*as_tree_name*/) { return false; }
    /// A single source serves every level; of several, the n-th gives the children of the items at level n.
    void uf_init_tree(std::vector<st_cm_treeview_parm> sources, const QString& root_caption);
    /// Reads the stores again, for all who share them. The selected item shows its new children at once, and
    /// any other when it is next selected.
    void uf_refresh_data();
    /// Empty for an item that is not there.
    st_cm_id_name uf_get_item_code(TreeHandle handle) const;

    /// Posted by `constructor`, so it follows the window's `open`.
    virtual void ue_post_open() {}
    RIRI_EVENT(u_cm_treeview, ue_post_open);

    void constructor() override { on_ue_post_open.post(); }
    void itempopulate(TreeHandle handle) override;
    void selectionchanged(TreeHandle oldhandle, TreeHandle newhandle) override;

protected:
    /// `uf_init_tree` over a list of `gu_share_datastore` that has `row_id` and `name`.
    void show_shared_list(const QString& root_caption, const QString& list, const QString& code_column,
                          const QString& parent_column = {});

private:
    void uf_create_tree(const QString& root_caption);
    std::vector<st_cm_id_name> read_children(const QString& parent_id, int parent_level) const;

    std::vector<st_cm_treeview_parm> ist_tree_parm;
    TreeHandle il_selected_handle = 0;
    /// Since the first refresh, any item may have children that are out of date.
    bool ib_refreshing = false;
};

} // namespace riri
