#include "lookups/readonly/list_sheet.h"

namespace riri {

/// Every staffing need that the units have recorded, whatever the clerk's own unit.
class w_emp_station_report : public searched_list_sheet {
public:
    w_emp_station_report() : searched_list_sheet("招聘岗位信息查询", "d_hr_report_dept_station") {
        Resize(3634, 2064);
        SetResizable(true);
        SetMaximizeBox(true);
        tv_1.Hide();
        dw_mgrid.SetPlace({82, 224, 3474, 1552, anchor::fill});
        uo_1.Move(2240, 1820);
        put_buttons_in_row({&pb_query, &pb_print, &pb_3, &pb_2, &pb_1, &pb_exit}, 713, 52);
    }
};

RIRI_WINDOW(w_emp_station_report);

} // namespace riri
