/*
 * Fills a tree level by level from rows in memory, with an optional id as the only data of an
 * item. itempopulate asks uf_get_item_code for the parent's id, read_children turns that into
 * rows, and uf_set_item_code completes each item after its insertion. A null id stays null from
 * the row through to is_row_id, which keeps it apart from the empty id of the root. Sources and
 * caption must be stored before uf_create_tree, which expands and selects the root at once.
 */
#include "common/tree/u_cm_treeview_bak.h"

#include "common/tree/tree_sources.h"
#include "runtime/expression/quoting.h"

namespace riri {
namespace {

/// An item has the picture of its level, up to the sixth; the last also marks every selected item below the
/// root.
const QStringList level_pictures = {"organisation", "building", "folder", "folder", "folder", "folder_open"};
constexpr int root_level = 1;
constexpr int selected_picture = 6;

std::optional<QString> text_of(const Value& value) {
    return value.is_null() ? std::nullopt : std::optional(value.text());
}

// An empty parent column selects every row. Otherwise only a null parent marks a top row; one that
// holds an empty string is not matched by isnull.
QString child_condition(const QString& parent_column, const std::optional<QString>& parent_id) {
    if (parent_column.isEmpty())
        return "true";
    // An item without an id shows the top rows, as the root does.
    if (!parent_id || parent_id->isEmpty())
        return QString("isnull(%1)").arg(parent_column);
    return parent_column + " = " + quoted(*parent_id);
}

} // namespace

u_cm_treeview_bak::u_cm_treeview_bak() : TreeView(level_pictures) {}

void u_cm_treeview_bak::uf_init_tree(std::vector<st_cm_treeview_parm> sources, const QString& root_caption) {
    ist_tree_parm = std::move(sources);
    is_tree_name = root_caption;
    uf_create_tree();
}

void u_cm_treeview_bak::uf_create_tree() {
    const TreeHandle root = InsertItemLast(0, {.Label = is_tree_name,
                                               .Data = QString(),
                                               .PictureIndex = root_level,
                                               .SelectedPictureIndex = root_level,
                                               .Children = true});
    SetLinesAtRoot(false);
    ExpandItem(root);
    SelectItem(root);
}

void u_cm_treeview_bak::uf_refresh_data() {
    for (const st_cm_treeview_parm& source : ist_tree_parm)
        if (source.datastore)
            source.datastore->Retrieve();
    SetRedraw(false);
    // The item may already be filled, so the event is raised by hand to replace its children.
    on_itempopulate(il_selected_handle);
    SetRedraw(true);
}

std::optional<QString> u_cm_treeview_bak::uf_get_item_code(TreeHandle handle) const {
    // The handle -1 is answered like the root, whose stored id is also empty, without looking up
    // an item.
    if (handle == -1)
        return QString();
    const std::optional<TreeViewItem> item = GetItem(handle);
    return item ? item->data<QString>() : std::nullopt;
}

void u_cm_treeview_bak::uf_set_item_code(TreeHandle handle, const std::optional<QString>& item_code,
                                         const QString& item_label) {
    std::optional<TreeViewItem> item = GetItem(handle);
    if (!item)
        return;
    if (item_code) {
        item->Data = *item_code;
        item->Label = item_label;
        item->Children = true;
    } else {
        // The data is cleared rather than set to an empty string, which would make the item read
        // as the root does.
        item->Data.reset();
    }
    // The item must already be in the tree to have a level: a child of the root has level 2 and
    // gets the picture "building".
    item->PictureIndex = item->Level;
    item->SelectedPictureIndex = selected_picture;
    SetItem(handle, *item);
}

std::vector<u_cm_treeview_bak::ChildRow>
u_cm_treeview_bak::read_children(const std::optional<QString>& parent_id, int parent_level) const {
    const st_cm_treeview_parm* source = source_of_children(ist_tree_parm, parent_level);
    if (!source)
        return {};
    const DataStore& rows = *source->datastore;
    std::vector<ChildRow> found;
    for (const Row row : rows_found(rows, child_condition(source->pid_col, parent_id))) {
        const std::optional<QString> name = text_of(rows.GetItem(row, source->name_col));
        const std::optional<QString> code = text_of(rows.GetItem(row, source->code_col));
        // A label needs both parts: name Sales and code 01 give "Sales [01]", while a null in
        // either gives an empty label.
        found.push_back({.id = text_of(rows.GetItem(row, source->id_col)),
                         .label = name && code ? *name + " [" + *code + "]" : QString()});
    }
    return found;
}

void u_cm_treeview_bak::itempopulate(TreeHandle handle) {
    std::optional<TreeViewItem> parent = GetItem(handle);
    if (!parent)
        return;
    delete_children(handle);
    const std::vector<ChildRow> records = read_children(uf_get_item_code(handle), parent->Level);
    for (const ChildRow& record : records)
        uf_set_item_code(InsertItemLast(handle, QString(), parent->Level + 1), record.id, record.label);
    if (records.empty()) {
        parent->Children = false;
        SetItem(handle, *parent);
    }
}

void u_cm_treeview_bak::selectionchanged(TreeHandle, TreeHandle newhandle) {
    il_selected_handle = newhandle;
    is_row_id = uf_get_item_code(newhandle);
}

} // namespace riri
