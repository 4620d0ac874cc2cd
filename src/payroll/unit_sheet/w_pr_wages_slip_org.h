#pragma once

#include "payroll/report_sheet/structure_report_sheet.h"

namespace riri {

/// The unit's payroll sheet: for each unit a grey row of totals, which take in the units below it, and then
/// the employees whom it paid itself.
class w_pr_wages_slip_org : public structure_report_sheet {
public:
    w_pr_wages_slip_org();

protected:
    void ue_get_value() override;
};

} // namespace riri
