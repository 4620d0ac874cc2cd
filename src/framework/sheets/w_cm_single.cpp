/*
 * Sets up one grid that is both list and master of its sheet, so a new row is appended, focused
 * and typed into in the same control; an empty `grid_object` leaves the grid's own data object in
 * place.
 */
#include "framework/sheets/w_cm_single.h"

namespace riri {

w_cm_single::w_cm_single(const QString& title, const QString& grid_object) : maintenance_sheet(title) {
    if (!grid_object.isEmpty())
        dw_mgrid.SetDataObject(grid_object);
    dw_mgrid.SetBorder(true);
    dw_mgrid.SetTabOrder(10);
    dw_mgrid.SetRowFocusIndicator(row_arrow);
    dw_mgrid.uf_setautosetrowidvalue(true);
}

void w_cm_single::set_work_area(int x, int y, int width, int height) {
    dw_mgrid.SetPlace({x, y, width, height, anchor::fill});
}

Row w_cm_single::append_row() {
    return append_to(dw_mgrid);
}

void w_cm_single::start_typing() {
    if (status() == SheetStatus::Add)
        go_to_first_column(dw_mgrid);
    else
        dw_mgrid.SetFocus();
}

} // namespace riri
