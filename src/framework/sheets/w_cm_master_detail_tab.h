#pragma once

#include "framework/sheets/master_detail_sheet.h"

namespace riri {

/// A master with one detail grid below its tab, and any further details that a descendant registers.
class w_cm_master_detail_tab : public master_detail_sheet {
public:
    explicit w_cm_master_detail_tab(const QString& title = {}, const QString& grid_object = {},
                                    const QString& form_object = {}, const QString& detail_object = {});

protected:
    /// Names the details, `dw_dgrid1` perhaps among them, whose rows are deleted with their master. They are
    /// also reset after a commit and discarded with the rest, but the descendant loads and saves them.
    void wf_add_detaildw(const std::vector<u_cm_dw*>& details);

    void set_work_area(int x, int y, int width, int height) override;
    std::vector<u_cm_dw*> detail_grids() override { return {&dw_dgrid1}; }
    std::vector<u_cm_dw*> dependent_details() override { return idw_detail; }
    u_cm_dw& active_detail() override { return dw_dgrid1; }

    Placed<u_cm_dw_grid> dw_dgrid1{this, "dw_dgrid1"};

    /// The details' own key column.
    QString is_detail_field = "row_id";
    std::vector<u_cm_dw*> idw_detail;
};

} // namespace riri
