#include "payroll/accounts/w_pr_emp_accounts.h"

namespace riri {

/// The retirees' bank accounts. The list holds every account of the unit and type, and only paid retirees
/// are offered for new ones.
class w_rt_pension_accounts : public w_pr_emp_accounts {
public:
    w_rt_pension_accounts() {
        SetTitle("离退休人员帐号");
        dw_emp.SetDataObject("d_pr_emp_list_unit_b");
    }
};

RIRI_WINDOW(w_rt_pension_accounts);

} // namespace riri
