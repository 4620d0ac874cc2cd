/*
 * Finds the shared list configured for a column, opens a chooser on it and writes the pick into
 * the control's current row. The three result codes tell a caller whether to move on.
 */
#include "lookups/column_picker/u_cm_select_treeview.h"

#include "base/shared_data/share_datastore.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/window.h"

namespace riri {

std::unique_ptr<u_cm_select_treeview> gu_select_tree;

QString u_cm_select_treeview::uf_ver_column(const QString& dwo_name) const {
    const QString configuration = "d_emp_column";
    const Row count = gu_share_datastore->uf_retrieve_count(configuration);
    const DataStore* lists = gu_share_datastore->uf_find_datastore(configuration);
    st_emp_tree configured;
    QString list;
    for (Row row = 1; row <= count; ++row) {
        configured.column << lists->GetItem(row, "col_code").text();
        if (configured.column.back() == dwo_name)
            list = lists->GetItem(row, "dataobject").text();
    }
    return list;
}

int u_cm_select_treeview::uf_open_window(const QString& dwo_name, DataWindow& dw_object) const {
    const QString list = uf_ver_column(dwo_name);
    // Without a list in the shared store there is nothing to offer, so no window opens.
    if (!gu_share_datastore->uf_find_datastore(list))
        return no_list;

    OpenWithParm("w_cm_attribute_datawindow", list);
    // A cancelled chooser leaves its parameter behind.
    const QString chosen = message.text;
    // If "dddw_emp_duty" was passed and comes back unchanged, the clerk cancelled; writing it
    // would put the list's name into the column.
    if (chosen.isEmpty() || chosen == list)
        return nothing_written;
    return dw_object.SetItem(dw_object.GetRow(), dwo_name, chosen) == 1 ? written : nothing_written;
}

void u_cm_select_treeview::pick_and_move_on(DataWindow& control) const {
    // Both other results leave the clerk in the field.
    if (uf_open_window(control.GetColumnName(), control) == written)
        control.tab_forward();
}

} // namespace riri
