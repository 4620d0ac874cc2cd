#pragma once

#include "framework/datawindow/trimmed_codes.h"
#include "framework/sheets/w_cm_single_tab.h"

namespace riri {

/// A short table of codes, listed whole when the sheet opens and typed in the grid or in the form.
class code_table_sheet : public w_cm_single_tab {
public:
    void ue_postopen() override {
        w_cm_single_tab::ue_postopen();
        retrieve_list();
    }

protected:
    code_table_sheet(const QString& title, const QString& grid_object, const QString& form_object)
        : w_cm_single_tab(title, grid_object, form_object) {
        ib_allowlineedit = true;
        pb_query.Hide();
    }

    [[nodiscard]] int check_before_save() override {
        trim_codes(dw_form, "item_cd");
        return 1;
    }

    virtual void retrieve_list() { dw_grid.Retrieve(); }
};

} // namespace riri
