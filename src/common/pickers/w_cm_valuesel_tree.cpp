#include "common/tree/company_caption.h"
#include "common/tree/u_cm_treeview.h"
#include "framework/dialogs/w_cm_response.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/expression/quoting.h"
#include "runtime/ui/application.h"

namespace riri {
namespace {

/// The root, then one picture a level.
const QStringList level_pictures = {"group", "user", "folder", "folder", "document", "document", "question"};
constexpr int root_level = 1;
/// Between a value's id and its name in the item's data.
constexpr QChar id_end = '\t';

} // namespace

/// Lets the clerk choose a value of the deepest level of a hierarchy that it is opened with: a
/// `std::vector<st_cm_treeview_parm>`, whose n-th store holds the values of level n, each under the value of
/// the level above that its parent column names. However it closes, it leaves an `st_cm_id_name` in
/// `message`, with the id and name of the chosen value or with none. The stores stay their opener's, but
/// are handed back sorted by their first column.
class w_cm_valuesel_tree : public w_cm_response {
public:
    w_cm_valuesel_tree() : w_cm_response("值选择", {2002, 1900}) {
        pb_ok.Move(1303, 1652);
        pb_cancel.Move(1623, 1652);
        pb_ok.SetDefault(true);
        tv_1.SetTabOrder(10);
        pb_1.SetTabOrder(20);
        pb_ok.SetTabOrder(30);
        pb_cancel.SetTabOrder(40);
        pb_1.SetVisible(false);
        pb_1.on_clicked.extend([this] { on_ue_expand.post(); });
        tv_1.on_itemexpanding.extend(this, &w_cm_valuesel_tree::tv_1_itemexpanding);
        tv_1.on_doubleclicked.extend(this, &w_cm_valuesel_tree::tv_1_doubleclicked);
    }

    void ue_ok() override {
        st_cm_id_name chosen;
        const std::optional<TreeViewItem> item = tv_1.GetItem(tv_1.FindItem(TreeNavigation::Current));
        const std::optional<QString> data = item ? item->data<QString>() : std::nullopt;
        if (data && item->Level == deepest_level()) {
            const qsizetype end = data->indexOf(id_end);
            chosen.id = data->left(end);
            chosen.name = data->mid(end + 1);
        }
        finish(chosen);
    }
    void ue_cancel() override { finish({}); }

    /// Expands every item, and leaves each level's store filtered to the children of the last item expanded
    /// above it.
    virtual void ue_expand() {
        tv_1.SetRedraw(false);
        ib_isexpandall = true;
        show_hourglass();
        tv_1.ExpandAll(tv_1.FindItem(TreeNavigation::Root));
        ib_isexpandall = false;
        tv_1.SetRedraw(true);
    }
    RIRI_EVENT(w_cm_valuesel_tree, ue_expand);

protected:
    void open() override {
        w_cm_response::open();
        show_hourglass();
        if (const auto* given = message.get<std::vector<st_cm_treeview_parm>>())
            ist_tree_parm = *given;
        const TreeHandle root = tv_1.InsertItemLast(0, gf_cm_company_caption(), root_level);
        if (!ist_tree_parm.empty() && ist_tree_parm.front().datastore) {
            const DataStore& rows = *ist_tree_parm.front().datastore;
            for (Row row = 1; row <= rows.RowCount(); ++row)
                add_value(root, root_level + 1, ist_tree_parm.front(), row);
        }
        tv_1.ExpandItem(root);
        tv_1.SetFocus();
    }

    /// The close box, too, leaves an answer.
    int closequery() override {
        if (!ib_clickbuttom) {
            ib_clickbuttom = true;
            message.put(st_cm_id_name());
        }
        for (const st_cm_treeview_parm& level : ist_tree_parm)
            if (level.datastore) {
                level.datastore->SetSort("#1 A");
                level.datastore->Sort();
            }
        return 0;
    }

    virtual void tv_1_doubleclicked(TreeHandle handle) {
        const std::optional<TreeViewItem> item = tv_1.GetItem(handle);
        if (item && item->Level == deepest_level())
            on_ue_ok();
    }

    /// Reads an item's children at its first expansion, from the store of its level, in the order of their
    /// ids.
    virtual void tv_1_itemexpanding(TreeHandle handle) {
        if (!ib_isexpandall)
            show_hourglass();
        std::optional<TreeViewItem> item = tv_1.GetItem(handle);
        if (!item || item->Level == root_level || item->ExpandedOnce || item->Level >= deepest_level())
            return;
        const st_cm_treeview_parm& level = ist_tree_parm[item->Level - 1];
        if (!level.datastore)
            return;
        DataStore& rows = *level.datastore;
        rows.SetFilter(level.pid_col + " = " + quoted(wf_get_item_code(handle)));
        rows.Filter();
        rows.SetSort(level.id_col + " A");
        rows.Sort();
        if (rows.RowCount() == 0) {
            item->Children = false;
            tv_1.SetItem(handle, *item);
        }
        for (Row row = 1; row <= rows.RowCount(); ++row)
            add_value(handle, item->Level + 1, level, row);
        if (!ib_isexpandall) {
            rows.SetFilter("");
            rows.Filter();
        }
    }

private:
    int deepest_level() const { return static_cast<int>(ist_tree_parm.size()) + 1; }

    void add_value(TreeHandle parent, int item_level, const st_cm_treeview_parm& level, Row row) {
        const Value id = level.datastore->GetItem(row, level.id_col);
        const Value name = level.datastore->GetItem(row, level.name_col);
        const bool is_whole = !id.is_null() && !name.is_null();
        const TreeHandle handle =
            tv_1.InsertItemLast(parent, is_whole ? id.text() + ' ' + name.text() : QString(), item_level);
        if (is_whole)
            wf_set_item_code(handle, id.text() + id_end + name.text());
    }

    /// An item that has a value offers to expand, unless it is of the deepest level.
    void wf_set_item_code(TreeHandle handle, const std::optional<QString>& item_code) {
        std::optional<TreeViewItem> item = tv_1.GetItem(handle);
        if (!item)
            return;
        if (item_code) {
            item->Data = *item_code;
            if (item->Level < deepest_level())
                item->Children = true;
        } else {
            item->Data.reset();
        }
        tv_1.SetItem(handle, *item);
    }

    /// Null for an item without a value.
    std::optional<QString> wf_get_item_code(TreeHandle handle) const {
        const std::optional<TreeViewItem> item = tv_1.GetItem(handle);
        const std::optional<QString> data = item ? item->data<QString>() : std::nullopt;
        return data ? std::optional(data->section(id_end, 0, 0)) : std::nullopt;
    }

    void finish(const st_cm_id_name& chosen) {
        ib_clickbuttom = true;
        CloseWithReturn(chosen);
    }

    std::vector<st_cm_treeview_parm> ist_tree_parm;
    bool ib_isexpandall = false;
    bool ib_clickbuttom = false;

    Placed<TreeView> tv_1{this, "tv_1", {32, 28, 1915, 1512}, level_pictures};
    Placed<pb_cm_expand> pb_1{this, "pb_1", {37, 1652}};
};

RIRI_WINDOW(w_cm_valuesel_tree);

} // namespace riri
