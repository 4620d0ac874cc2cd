#include "codes/sheets/code_table_sheet.h"

namespace riri {

/// The kinds of account that an employee holds, and the payroll items that are paid into each.
class w_cd_accounts_type : public code_table_sheet {
public:
    w_cd_accounts_type()
        : code_table_sheet("职工帐号类别", "d_cd_accounts_type_grid", "d_cd_accounts_type_form") {}
};

RIRI_WINDOW(w_cd_accounts_type);

} // namespace riri
