#include "codes/sheets/code_table_sheet.h"

namespace riri {

/// The types of employment contract.
class w_cd_contract_type : public code_table_sheet {
public:
    w_cd_contract_type() : code_table_sheet("合同类型", "d_cd_contr_type_grid", "d_cd_contr_type_form") {}
};

RIRI_WINDOW(w_cd_contract_type);

} // namespace riri
