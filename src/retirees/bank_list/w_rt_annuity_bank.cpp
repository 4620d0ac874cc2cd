#include "payroll/bank_list/w_pr_wages_bank.h"

namespace riri {

/// The bank transfer list of the retirees' pensions or other subsidies.
class w_rt_annuity_bank : public w_pr_wages_bank {
public:
    w_rt_annuity_bank() {
        SetTitle("离退休人员工资银行报盘");
        offer_type(rb_1, "B1", "养老金");
        offer_type(rb_2, "B2", "其他补助");
    }
};

RIRI_WINDOW(w_rt_annuity_bank);

} // namespace riri
