#pragma once

#include "common/tree/u_cm_treeview.h"
#include "framework/datawindow/trimmed_codes.h"
#include "framework/sheets/w_cm_single_tab.h"

namespace riri {

/// The codes filed under the item that is selected in a tree, typed in the grid or in the form.
template <std::derived_from<u_cm_treeview> Tree>
class code_tree_sheet : public w_cm_single_tab {
protected:
    code_tree_sheet(const QString& title, const QString& grid_object, const QString& form_object,
                    int tree_width = 700)
        : w_cm_single_tab(title, grid_object, form_object) {
        ib_allowlineedit = true;
        pb_query.Hide();

        const Place area = whole_work_area;
        const int taken = tree_width + area.x;
        tv_1.SetPlace({area.x, area.y, tree_width, area.height, anchor::tall});
        set_work_area(area.x + taken, area.y, area.width - taken, area.height);
        tv_1.steer(*this, [this] {
            ue_type_changed();
            wf_set_button_status(SheetStatus::Browse);
        });
    }

    [[nodiscard]] int check_before_save() override {
        trim_codes(dw_form, "item_cd");
        return 1;
    }

    /// Lists the codes of the tree's selected item.
    virtual void ue_type_changed() = 0;

    Placed<Tree> tv_1{this, "tv_1"};
};

} // namespace riri
