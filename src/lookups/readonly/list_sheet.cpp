/*
 * Fixes the look that list sheets share. It asks for both report buttons because `pb_2` and `pb_1`
 * are references bound to them, and a sheet without them would have nothing to bind.
 */
#include "lookups/readonly/list_sheet.h"

namespace riri {

list_sheet::list_sheet(const QString& title, const QString& grid_object)
    : readonly_sheet({.title = title,
                      .grid_object = grid_object,
                      .tree = {32, 16, 750, 1784, anchor::tall},
                      .buttons = Buttons::OptionsAndExport}) {}

void list_sheet::put_buttons_in_row(std::vector<pb_cm_core*> buttons, int x, int y) {
    toolbar.set({std::move(buttons)});
    toolbar.run_across(x, y);
}

searched_list_sheet::searched_list_sheet(const QString& title, const QString& grid_object)
    : list_sheet(title, grid_object) {
    pb_3.on_clicked.extend([this] { on_ue_sort(); });
}

} // namespace riri
