/*
 * Copies a source's rows into a grid for selection and appends the chosen ones to a destination
 * store. `open` keeps the parameters in `istr_parm`; `ue_ok` passes them to `append_selected`,
 * which writes to the destination directly. Until then the destination is untouched, so cancelling
 * needs no undoing.
 */
#include "common/pickers/w_cm_multi_select.h"

#include "base/messages/messages.h"
#include "common/pickers/read_only_copy.h"

#include <QSet>

namespace riri {

w_cm_multi_select::w_cm_multi_select() : w_cm_response("多选窗口", {1486, 1776}) {
    pb_ok.Move(754, 1560);
    pb_cancel.Move(1111, 1560);
    pb_ok.SetDefault(true);
    dw_data.SetTabOrder(10);
    uo_edit.SetTabOrder(10);
    pb_cancel.SetTabOrder(20);
    pb_ok.SetTabOrder(30);
    dw_data.SetBorder(true);
    uo_edit.on_ue_select.extend([this] { dw_data.TriggerEvent("doubleclicked"); });
    dw_data.on_ue_post_constructor.extend([this] {
        dw_data.uf_setmultilineselection(true);
        // Set here too, because without a `dw_source` `open` makes no read-only copy.
        dw_data.modify([](Definition& list) { list.read_only = true; });
    });
}

void w_cm_multi_select::open() {
    w_cm_response::open();
    if (const auto* given = message.get<st_cm_multiselect_parm>())
        istr_parm = *given;
    if (istr_parm.dw_source)
        show_read_only_copy(dw_data, *istr_parm.dw_source);
    uo_edit.uf_init(dw_data);
    uo_edit.uf_setfocus();
}

void w_cm_multi_select::ue_ok() {
    if (dw_data.GetSelectedRow() > 0)
        append_selected(istr_parm);
    Close();
}

void w_cm_multi_select::append_selected(const st_cm_multiselect_parm& columns) {
    DataStore* destination = columns.dw_dest;
    // The selected ids are read as strings below, so they are compared only with a `char` column.
    if (!destination || short_column_type(*destination, columns.dest_idcol) != "char") {
        show_notice("无法检查所选记录是否已经存在，未添加任何记录！", Icon::StopSign);
        return;
    }
    QSet<Value> held;
    for (Row row = 1; row <= destination->RowCount(); ++row)
        held << destination->GetItem(row, columns.dest_idcol);

    // Each call looks for the next selected row after `row`, and 0 ends the loop.
    for (Row row = dw_data.GetSelectedRow(); row > 0; row = dw_data.GetSelectedRow(row)) {
        const Value id = dw_data.GetItemString(row, columns.source_idcol);
        if (id.is_null() || held.contains(id))
            continue;
        // Also catches repeats within the selection: the ids A, B, A append two rows.
        held << id;
        const Row added = destination->InsertRow();
        destination->SetItem(added, columns.dest_idcol, id);
        destination->SetItem(added, columns.dest_cdcol, dw_data.GetItemString(row, columns.source_cdcol));
        destination->SetItem(added, columns.dest_namecol, dw_data.GetItemString(row, columns.source_namecol));
    }
}

RIRI_WINDOW(w_cm_multi_select);

} // namespace riri
