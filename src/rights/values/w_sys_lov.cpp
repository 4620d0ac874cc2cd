#include "framework/sheets/w_cm_single.h"

namespace riri {

/// The system's fixed value lists. It opens empty, until the clerk queries.
class w_sys_lov : public w_cm_single {
public:
    w_sys_lov() {
        dw_mgrid.SetDataObject("d_sg_sys_lov");
        dw_mgrid.uf_setshowsortarrow(true);
        pb_restore.SetText("取消 ");
    }
};

RIRI_WINDOW(w_sys_lov);

} // namespace riri
