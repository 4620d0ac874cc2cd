/*
 * Builds a tree from rows in memory, one level at a time. uf_init_tree stores the sources before
 * the root is expanded, since expansion leads to itempopulate, which takes the parent's id, has
 * read_children collect the matching rows and inserts them as items. Each item carries its
 * st_cm_id_name record, so both the id for the next level and the values published by
 * selectionchanged come from the item itself. Once uf_refresh_data has run, ib_refreshing stays
 * set and each selection rebuilds the children of the item selected.
 */
#include "common/tree/u_cm_treeview.h"

#include "common/tree/tree_sources.h"

#include "base/shared_data/share_datastore.h"
#include "framework/sheets/maintenance_sheet.h"
#include "runtime/expression/quoting.h"

namespace riri {
namespace {

/// An item has the picture of its level. The last also marks the selected item.
const QStringList level_pictures = {"organisation", "building", "folder", "folder",     "folder",
                                    "folder",       "folder",   "folder", "folder_open"};
constexpr int root_level = 1;
// Pictures count from 1, so 9 is the last of the nine, folder_open.
constexpr int selected_picture = 9;

QString child_condition(const QString& parent_column, const QString& parent_id) {
    if (parent_column.isEmpty())
        return "true";
    // A top row may hold its missing parent as null or as an empty string, so both are accepted.
    if (parent_id.isEmpty())
        return QString("isnull(%1) or %1 = ''").arg(parent_column);
    return parent_column + " = " + quoted(parent_id);
}

} // namespace

u_cm_treeview::u_cm_treeview() : TreeView(level_pictures) {}

void u_cm_treeview::steer(const maintenance_sheet& sheet, std::function<void()> selected) {
    // Answering 1 refuses the change of selection and 0 allows it. The sheet is held by reference,
    // so it must outlive the tree's events.
    on_selectionchanging.extend([&sheet] { return sheet.is_editing() ? 1 : 0; });
    on_selectionchanged.extend(std::move(selected));
}

void u_cm_treeview::uf_init_tree(std::vector<st_cm_treeview_parm> sources, const QString& root_caption) {
    ist_tree_parm = std::move(sources);
    uf_create_tree(root_caption);
}

void u_cm_treeview::show_shared_list(const QString& root_caption, const QString& list,
                                     const QString& code_column, const QString& parent_column) {
    DataStore* rows = gu_share_datastore->uf_find_datastore(list);
    uf_init_tree({{.datastore = rows, .pid_col = parent_column, .code_col = code_column}}, root_caption);
}

void u_cm_treeview::uf_create_tree(const QString& root_caption) {
    const TreeHandle root = InsertItemLast(0, {.Label = root_caption,
                                               .Data = st_cm_id_name{"", "", ""},
                                               .PictureIndex = root_level,
                                               .Children = true});
    SetLinesAtRoot(false);
    ExpandItem(root);
    // Posting delays the selection until the current event has finished, so its handlers can rely
    // on what the caller sets up after uf_init_tree.
    Post([this, root] { SelectItem(root); });
}

void u_cm_treeview::uf_refresh_data() {
    for (const st_cm_treeview_parm& source : ist_tree_parm)
        if (source.datastore)
            source.datastore->Retrieve();
    ib_refreshing = true;
    SetRedraw(false);
    // Raised directly, because expanding an item that is already filled does not fill it again.
    on_itempopulate(il_selected_handle);
    ExpandItem(il_selected_handle);
    SetRedraw(true);
}

st_cm_id_name u_cm_treeview::uf_get_item_code(TreeHandle handle) const {
    return GetItem(handle).value_or(TreeViewItem()).data<st_cm_id_name>().value_or(st_cm_id_name());
}

std::vector<st_cm_id_name> u_cm_treeview::read_children(const QString& parent_id, int parent_level) const {
    const st_cm_treeview_parm* source = source_of_children(ist_tree_parm, parent_level);
    if (!source)
        return {};
    const DataStore& rows = *source->datastore;
    std::vector<st_cm_id_name> found;
    for (const Row row : rows_found(rows, child_condition(source->pid_col, parent_id)))
        found.push_back({.id = rows.GetItem(row, source->id_col).text(),
                         .code = rows.GetItem(row, source->code_col).text(),
                         .name = rows.GetItem(row, source->name_col).text()});
    return found;
}

void u_cm_treeview::itempopulate(TreeHandle handle) {
    std::optional<TreeViewItem> parent = GetItem(handle);
    // The items of a tree without sources are its owner's.
    if (!parent || ist_tree_parm.empty())
        return;
    // Old children go first, or a second filling would show them twice.
    delete_children(handle);
    const std::vector<st_cm_id_name> records = read_children(uf_get_item_code(handle).id, parent->Level);
    // Every child offers to expand: whether it has children is learnt only when it first does, so that
    // showing a level costs one pass over the rows.
    for (const st_cm_id_name& record : records)
        InsertItemLast(handle, {.Label = record.name + '[' + record.code + ']',
                                .Data = record,
                                .PictureIndex = parent->Level + 1,
                                .SelectedPictureIndex = selected_picture,
                                .Children = true});
    // GetItem gave a copy, so the change needs SetItem. An empty level withdraws the offer to
    // expand, and a later filling that finds rows restores it.
    parent->Children = !records.empty();
    SetItem(handle, *parent);
}

void u_cm_treeview::selectionchanged(TreeHandle, TreeHandle newhandle) {
    if (ib_refreshing)
        on_itempopulate(newhandle);
    il_selected_handle = newhandle;
    const st_cm_id_name selected = uf_get_item_code(newhandle);
    is_row_id = selected.id;
    is_item_code = selected.code;
    is_item_name = selected.name;
}

} // namespace riri
