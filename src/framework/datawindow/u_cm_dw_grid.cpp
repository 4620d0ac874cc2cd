#include "framework/datawindow/u_cm_dw_grid.h"

namespace riri {

void u_cm_dw_grid::ue_post_constructor() {
    u_cm_dw::ue_post_constructor();
    uf_setisform(false);
    uf_setselectedcurrentrow(true);
}

void u_cm_dw_grid::clicked(Row row, const QString& object) {
    uf_showsortarrow(row, object);
    if (row == 0)
        return;
    const ColumnRef column = can_focus(row, object) ? ColumnRef(object) : ColumnRef(0);
    if (move_focus(row, column) == 1 && uf_getmultilineselection())
        select_by_click(row);
}

void u_cm_dw_grid::select_by_click(Row row) {
    const Row anchor = std::exchange(il_oldrow, row);
    if (KeyDown(Key::Control)) {
        SelectRow(row, !IsSelected(row));
    } else if (!KeyDown(Key::Shift)) {
        SelectRow(0, false);
        il_oldrow = 0;
    } else if (anchor == 0) {
        SelectRow(row, true);
    } else {
        SelectRow(0, false);
        for (Row between = std::min(anchor, row); between <= std::max(anchor, row); ++between)
            SelectRow(between, true);
    }
}

void u_cm_dw_grid::rowfocuschanged(Row currentrow) {
    on_ue_prerowchanged();
    if (!uf_getmultilineselection() && uf_getselectedcurrentrow() && currentrow > 0) {
        SelectRow(0, false);
        SelectRow(currentrow, true);
    }
    on_ue_postrowchanged.post();
}

// Nothing is painted until the sheet has followed the new row too.
void u_cm_dw_grid::ue_prerowchanged() {
    SetRedraw(false);
}

void u_cm_dw_grid::ue_postrowchanged() {
    SetRedraw(true);
}

int u_cm_dw_grid::ue_keydown(Key pressed, KeyFlags) {
    if (pressed != Key::Enter)
        return 0;
    if (ib_autoaddrow && GetColumnName() == is_last_edit_col && GetRow() == RowCount())
        on_ue_addrow();
    else
        tab_forward();
    return 1;
}

} // namespace riri
