/*
 * Lays out a master above a tab of detail grids. Turning a page moves `dw_active_de`, the grid on
 * which the inherited buttons for adding and deleting details act.
 */
#include "framework/sheets/w_cm_master_detail.h"

namespace riri {
namespace {

constexpr int master_percent = 49;

} // namespace

w_cm_master_detail::w_cm_master_detail(const QString& title, const QString& grid_object,
                                       const QString& form_object)
    : master_detail_sheet(title, grid_object, form_object, "未完成明细表中记录的输入,保存失败 !") {
    split_work_area(whole_work_area, master_percent, tab_1);
    tab_1.SetTabOrder(20);
    tab_1.on_selectionchanged.extend([this](int, int page) {
        // Pages count from 1 and the vector from 0, so page 2 selects element 1. A page without a
        // grid leaves the active one unchanged.
        if (page <= std::ssize(dw_detail))
            dw_active_de = dw_detail.at(page - 1);
    });
    for (u_cm_dw* grid : dw_detail)
        grid->uf_setautosetrowidvalue(true);
}

void w_cm_master_detail::set_work_area(int x, int y, int width, int height) {
    split_work_area({x, y, width, height}, master_percent, tab_1);
}

std::vector<u_cm_dw*> w_cm_master_detail::detail_grids() {
    // A bound larger than the vector simply yields all of its grids.
    const auto used = dw_detail | std::views::take(ii_detail_bound);
    return {used.begin(), used.end()};
}

} // namespace riri
