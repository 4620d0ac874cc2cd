#pragma once

#include "framework/sheets/maintenance_sheet.h"

namespace riri {

/// The sheet of one grid, in which the rows are both listed and edited.
class w_cm_single : public maintenance_sheet {
public:
    explicit w_cm_single(const QString& title = "产品信息维护", const QString& grid_object = {});

protected:
    void set_work_area(int x, int y, int width, int height) override;

    u_cm_dw& list() override { return dw_mgrid; }
    u_cm_dw& master() override { return dw_mgrid; }
    Row append_row() override;
    void start_typing() override;

    Placed<u_cm_dw_grid> dw_mgrid{this, "dw_mgrid", whole_work_area};
};

} // namespace riri
