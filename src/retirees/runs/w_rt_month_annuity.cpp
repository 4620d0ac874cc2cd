#include "retirees/runs/retiree_run_sheet.h"

namespace riri {

/// The retirees' monthly pensions.
class w_rt_month_annuity : public retiree_run_sheet {
public:
    w_rt_month_annuity() : retiree_run_sheet("离退休人员月养老金", "B1", "本月养老金") {}
};

RIRI_WINDOW(w_rt_month_annuity);

} // namespace riri
