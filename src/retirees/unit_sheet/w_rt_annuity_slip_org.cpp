#include "payroll/unit_sheet/w_pr_wages_slip_org.h"

namespace riri {

/// The unit sheet of the retirees' pension and subsidy runs.
class w_rt_annuity_slip_org : public w_pr_wages_slip_org {
public:
    w_rt_annuity_slip_org() {
        SetTitle("离退休人员工资单打印");
        is_payroll_type = "B";
        is_payroll_name = "养老金";
    }
};

RIRI_WINDOW(w_rt_annuity_slip_org);

} // namespace riri
