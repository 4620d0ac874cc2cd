#include "payroll/slips/w_pr_wages_slip.h"

namespace riri {

/// The retirees' slips, of their pension and subsidy structures.
class w_rt_annuity_slip : public w_pr_wages_slip {
public:
    w_rt_annuity_slip() {
        SetTitle("离退休人员工资条打印");
        is_payroll_type = "B";
        is_payroll_name = "养老金";
    }
};

RIRI_WINDOW(w_rt_annuity_slip);

} // namespace riri
