#include "codes/sheets/code_table_sheet.h"

namespace riri {

/// Employee statuses, whose flag decides who counts as in service and who as retired.
class w_cd_emp_status : public code_table_sheet {
public:
    w_cd_emp_status() : code_table_sheet("职工状态维护", "d_cd_emp_status_grid", "d_cd_emp_status_form") {}

protected:
    void retrieve_list() override { dw_grid.Retrieve(is_emp_pro_type); }
    void fill_new_row(Row row) override { dw_form.SetItem(row, "type_cd", is_emp_pro_type); }

private:
    const QString is_emp_pro_type = "EMP_STATUS";
};

RIRI_WINDOW(w_cd_emp_status);

} // namespace riri
