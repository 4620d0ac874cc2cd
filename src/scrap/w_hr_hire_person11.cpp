#include "employees/records/w_hr_emp_base.h"
#include "recruitment/applicants/group_headings.h"

namespace riri {

/// A trial of the employee-record sheet on applications: a unit's pending applicants stand in the strip
/// above, and the list below reads applications by the wished unit. Nothing opens it.
class w_hr_hire_person11 : public w_hr_emp_base {
public:
    w_hr_hire_person11()
        : w_hr_emp_base("内部人员应聘信息维护", "d_hr_erc_information_browse_person",
                        "d_hr_erc_information_edit_person") {
        pb_restore.SetText("取消 ");
        dw_2.SetDataObject("d_hr_erc_information_grid_person");
        dw_1.SetDataObject("d_hr_emp_information_grid_argu");
        for (DataStore* control : {static_cast<DataStore*>(&dw_grid), static_cast<DataStore*>(&dw_form),
                                   static_cast<DataStore*>(&dw_2)})
            name_the_group(*control);
    }
};

RIRI_WINDOW(w_hr_hire_person11);

} // namespace riri
