#include "retirees/runs/retiree_run_sheet.h"

namespace riri {

/// What retirees are paid besides their pensions.
class w_rt_other_subsidy : public retiree_run_sheet {
public:
    w_rt_other_subsidy() : retiree_run_sheet("离退休人员其他补助", "B2", "本月其他补助") {}
};

RIRI_WINDOW(w_rt_other_subsidy);

} // namespace riri
