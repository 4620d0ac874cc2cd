#include "reports/rosters/list_sheet.h"

namespace riri {

list_sheet::list_sheet(const QString& title, const QString& grid_object) : w_cm_single(title, grid_object) {
    pb_2.SetText("选项 ");
    pb_2.on_clicked.extend([this] { dw_mgrid.uf_select_col(); });
    pb_1.on_clicked.extend([this] { dw_mgrid.uf_export_display_totext(); });
    tv_1.SetTabOrder(1);
}

void list_sheet::put_buttons_in_row(std::vector<pb_cm_core*> buttons, int x, int y) {
    toolbar.set({std::move(buttons)});
    toolbar.run_across(x, y);
}

/// Browsing opens the buttons of adding and saving again, which a list that never writes keeps shut.
void list_sheet::ue_set_button_status(const QString& status) {
    w_cm_single::ue_set_button_status(status);
    for (Control* button :
         std::initializer_list<Control*>{&pb_add, &pb_delete, &pb_modify, &pb_save, &pb_restore})
        button->SetEnabled(false);
}

searched_list_sheet::searched_list_sheet(const QString& title, const QString& grid_object)
    : list_sheet(title, grid_object) {
    pb_3.on_clicked.extend([this] { on_ue_sort(); });
}

} // namespace riri
