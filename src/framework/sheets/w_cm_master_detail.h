#pragma once

#include "framework/sheets/master_detail_sheet.h"

namespace riri {

/// A master with two detail grids, on the pages of a second tab. Their rows are deleted with the master.
class w_cm_master_detail : public master_detail_sheet {
public:
    explicit w_cm_master_detail(const QString& title = {}, const QString& grid_object = {},
                                const QString& form_object = {});

protected:
    void set_work_area(int x, int y, int width, int height) override;
    std::vector<u_cm_dw*> detail_grids() override;
    std::vector<u_cm_dw*> dependent_details() override { return detail_grids(); }
    u_cm_dw& active_detail() override { return *dw_active_de; }

    Placed<DataTab> tab_1{this, "tab_1"};
    Placed<TabPage> tabpage_1{&tab_1, "tabpage_1", {}, "标签1"};
    Placed<TabPage> tabpage_2{&tab_1, "tabpage_2", {}, "标签2"};
    Placed<u_cm_dw_grid> dw_dgrid1{&tabpage_1, "dw_dgrid1"};
    Placed<u_cm_dw_grid> dw_dgrid2{&tabpage_2, "dw_dgrid2"};

    /// The grid of each page; only the first `ii_detail_bound` are loaded and saved.
    std::vector<u_cm_dw*> dw_detail{&dw_dgrid1, &dw_dgrid2};
    int ii_detail_bound = 2;
    /// The grid of the selected page.
    u_cm_dw* dw_active_de = &dw_dgrid1;
};

} // namespace riri
