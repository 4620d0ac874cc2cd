#include "payroll/monthly/w_pr_month_payroll.h"

namespace riri {

/// The bonus runs of the employees in service.
class w_pr_month_prize : public w_pr_month_payroll {
public:
    w_pr_month_prize() {
        SetTitle("在职职工月奖金");
        is_payroll_tye = "A2";
        is_payroll_name = "本月奖金";
    }
};

RIRI_WINDOW(w_pr_month_prize);

} // namespace riri
