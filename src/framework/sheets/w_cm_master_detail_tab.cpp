/*
 * Lays out a master above a single detail grid and keeps the list of details that are deleted with
 * it. That list starts empty, so even `dw_dgrid1` is deleted with its master only if a descendant
 * registers it.
 */
#include "framework/sheets/w_cm_master_detail_tab.h"

namespace riri {
namespace {

constexpr int master_percent = 57;

} // namespace

w_cm_master_detail_tab::w_cm_master_detail_tab(const QString& title, const QString& grid_object,
                                               const QString& form_object, const QString& detail_object)
    : master_detail_sheet(title, grid_object, form_object, "明细表中未输入记录 ,保存失败 !") {
    toolbar.set({{&pb_query, &pb_print},
                 {&pb_add, &pb_delete, &pb_modify},
                 {&pb_save, &pb_restore},
                 {&pb_adddetail, &pb_deldetail},
                 {&pb_exit}});
    split_work_area(whole_work_area, master_percent, dw_dgrid1);
    if (!detail_object.isEmpty())
        dw_dgrid1.SetDataObject(detail_object);
    dw_dgrid1.SetBorder(true);
    dw_dgrid1.SetTabOrder(20);
    dw_dgrid1.uf_setautosetrowidvalue(true);
}

void w_cm_master_detail_tab::set_work_area(int x, int y, int width, int height) {
    split_work_area({x, y, width, height}, master_percent, dw_dgrid1);
}

void w_cm_master_detail_tab::wf_add_detaildw(const std::vector<u_cm_dw*>& details) {
    // The list never shrinks, and each call writes from the front: registering two details after
    // three replaces the first two and keeps the third.
    idw_detail.resize(std::max(idw_detail.size(), details.size()));
    std::ranges::copy(details, idw_detail.begin());
}

} // namespace riri
