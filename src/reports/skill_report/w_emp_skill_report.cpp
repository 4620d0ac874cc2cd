#include "reports/frame/statistics_sheet.h"

namespace riri {

/// How many in-service employees of each trade a unit and its sub-units have, by age band and technical
/// grade.
class w_emp_skill_report : public statistics_sheet {
public:
    w_emp_skill_report()
        : statistics_sheet({.title = "主要技术工种素质状况统计",
                            .report = "d_hr_emp_skill_report_composite",
                            .plain_report = true,
                            .export_rows = Export::WithTotals}) {}
};

RIRI_WINDOW(w_emp_skill_report);

} // namespace riri
