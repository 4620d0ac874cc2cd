#include "reports/frame/statistics_sheet.h"

namespace riri {

/// In-service employees of a unit and its sub-units down to a depth, by education.
class w_emp_education_report : public statistics_sheet {
public:
    w_emp_education_report()
        : statistics_sheet({.title = "职工学历分布统计",
                            .report = "d_hr_emp_education_report_composite",
                            .resets_on_unit_change = true,
                            .export_rows = Export::WithTotals}) {}
};

RIRI_WINDOW(w_emp_education_report);

} // namespace riri
