#pragma once

#include "framework/datawindow/u_cm_dw.h"

namespace riri {

/// The list: it highlights its current row, moves on with Enter and, where that is switched on, sorts by a
/// heading and selects several rows.
class u_cm_dw_grid : public u_cm_dw {
public:
    using u_cm_dw::u_cm_dw;

    /// Enter in the last column of the last row appends a row.
    bool ib_autoaddrow = false;

    void ue_post_constructor() override;
    void clicked(Row row, const QString& object) override;
    void rowfocuschanged(Row currentrow) override;
    int ue_keydown(Key pressed, KeyFlags flags) override;
    void ue_prerowchanged() override;
    void ue_postrowchanged() override;

private:
    void select_by_click(Row row);

    /// Where a Shift click's range begins; 0 for nowhere.
    Row il_oldrow = 0;
};

} // namespace riri
