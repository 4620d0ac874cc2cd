#include "lookups/readonly/list_sheet.h"

namespace riri {

/// The items of all plans, with their classes, to be queried, printed and exported; it changes nothing.
class w_trn_plan : public list_sheet {
public:
    w_trn_plan() : list_sheet("培训计划打印", "d_tr_course_plan_item_query_prn") {
        Resize(3634, 1936);
        tv_1.Hide();
        pb_2.Hide();
        pb_3.Hide();
        hide_maintenance_buttons();
        dw_mgrid.SetPlace({37, 152, 3488, 1608, anchor::fill});
        dw_mgrid.SetTabOrder(120);
        put_buttons_in_row({&pb_query, &pb_print, &pb_1, &pb_exit}, 1998, 20);
        pb_3.on_clicked.extend([this] { on_ue_sort(); });
    }

private:
    Placed<pb_cm_sort> pb_3{this, "pb_3"};
};

RIRI_WINDOW(w_trn_plan);

} // namespace riri
