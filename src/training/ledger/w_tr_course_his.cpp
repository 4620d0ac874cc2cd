#include "framework/sheets/w_cm_single_tab.h"
#include "training/unit_button/unit_button.h"

namespace riri {

/// The training ledger: the classes that the units ran, each typed in.
class w_tr_course_his : public w_cm_single_tab {
public:
    w_tr_course_his() : w_cm_single_tab("培训台帐", "d_tr_course_his_grid", "d_tr_course_his_form") {
        dw_form.on_buttonclicked.extend(
            [this](Row row, const QString&) { pick_unit_of_row(*this, dw_form, row); });
    }
};

RIRI_WINDOW(w_tr_course_his);

} // namespace riri
