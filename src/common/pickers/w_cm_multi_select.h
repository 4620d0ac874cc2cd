#pragma once

#include "base/datawindow/dialog_parameters.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/dialogs/w_cm_response.h"

namespace riri {

/// Opened with an `st_cm_multiselect_parm`: lets the clerk select rows of its source, and appends those that
/// its destination lacks. A descendant that fills `dw_data` itself is opened without that structure.
class w_cm_multi_select : public w_cm_response {
public:
    w_cm_multi_select();

    void ue_ok() override;
    void ue_cancel() override { Close(); }

protected:
    void open() override;
    /// Appends the selected rows on show whose id the destination does not hold yet. Tells the clerk if it
    /// cannot be searched.
    void append_selected(const st_cm_multiselect_parm& columns);

    st_cm_multiselect_parm istr_parm;

    Placed<u_cm_dw_grid> dw_data{this, "dw_data", {14, 20, 1435, 1344}};
    Placed<u_cm_fastsite> uo_edit{this, "uo_edit", {32, 1388}};
};

} // namespace riri
