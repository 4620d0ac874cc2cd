#include "common/search_bar/u_cm_fastsite.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/sheets/w_cm_single_tab.h"

namespace riri {

/// The retirees' records laid out beside a list of units and a short list of one unit's people. Nothing opens
/// it, and nothing binds or fills its three further controls: retirees are kept in the pension module.
class w_hr_emp_retire_informatiion : public w_cm_single_tab {
public:
    w_hr_emp_retire_informatiion()
        : w_cm_single_tab("离退休职工档案维护", "d_hr_emp_retire_informatiion_grid",
                          "d_hr_emp_retire_informatiion_form") {
        Resize(3465, 1912);
        const int right = dw_2.X() + dw_2.Width();
        const int top = dw_2.Y() + dw_2.Height() + gap;
        const int bottom = dw_1.Y() + dw_1.Height();
        uo_1.SetPlace({dw_2.X(), bottom - uo_1.Height(), uo_1.Width(), uo_1.Height(), anchor::bottom});
        set_work_area(dw_2.X(), top, right - dw_2.X(), uo_1.Y() - gap - top);
        dw_2.SetTabOrder(lists_tab_order);
        dw_1.SetTabOrder(lists_tab_order);
    }

private:
    static constexpr int gap = 20;
    static constexpr int lists_tab_order = 90;

    Placed<u_cm_fastsite> uo_1{this, "uo_1"};
    Placed<u_cm_dw_grid> dw_2{this, "dw_2", {581, 28, 2432, 440, anchor::wide}, "d_hr_emp_people_grid"};
    Placed<DataWindow> dw_1{this, "dw_1", {9, 32, 549, 1748, anchor::tall}, "dddw_cd_org_unit"};
};

RIRI_WINDOW(w_hr_emp_retire_informatiion);

} // namespace riri
