#include "reports/frame/statistics_sheet.h"

namespace riri {

/// How many in-service employees of each category a unit and its sub-units have.
class w_emp_station_total : public statistics_sheet {
public:
    w_emp_station_total()
        : statistics_sheet({.title = "各类人员分布情况统计",
                            .report = "d_hr_emp_total_composite",
                            .plain_report = true,
                            .export_rows = Export::WithTotals}) {}
};

RIRI_WINDOW(w_emp_station_total);

} // namespace riri
