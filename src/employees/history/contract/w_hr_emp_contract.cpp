#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's contracts. One signed later than the employee's present one takes its place.
class w_hr_emp_contract : public w_hr_emp_base {
public:
    w_hr_emp_contract()
        : w_hr_emp_base("职工合同档案维护", "d_hr_emp_contract_grid", "d_hr_emp_contract_form") {
        copy_on_save({.columns = {"contract_type_id", "contract_period"},
                      .record_date = "sign_dt",
                      .employee_date = "sign_dt"});
    }

protected:
    void fill_new_row(Row row) override {
        w_hr_emp_base::fill_new_row(row);
        dw_form.SetItem(row, "org_unit_id", chosen_employee("org_unit_id"));
        dw_form.SetItem(row, "staton_id", chosen_employee("station_id"));
    }
};

RIRI_WINDOW(w_hr_emp_contract);

} // namespace riri
