#include "codes/sheets/code_table_sheet.h"

namespace riri {

/// What attendance and assessment record, and the payroll item that a month's total of each becomes.
class w_cd_assess_item : public code_table_sheet {
public:
    w_cd_assess_item() : code_table_sheet("考勤考核项目", "d_cd_assess_item_grid", "d_cd_assess_item_form") {}
};

RIRI_WINDOW(w_cd_assess_item);

} // namespace riri
