#pragma once

#include "framework/buttons/buttons.h"
#include "framework/dialogs/w_cm_popup.h"
#include "runtime/ui/controls.h"

namespace riri {

/// Names a running operation and offers to cancel it. It stops nothing itself: the caller reads
/// `ib_cancel` between units of its work, and closes the popup when the work ends. A popup that the clerk
/// closed is no longer valid, and counts as cancelled.
class w_cm_progress : public w_cm_popup {
public:
    w_cm_progress();

    /// Once raised, it stays so while the popup is open.
    bool ib_cancel = false;

protected:
    void open() override;

private:
    Placed<StaticText> st_1{this, "st_1", {46, 60, 1400, 64}, "", Alignment::Center};
    Placed<pb_cm_cancel> pb_cancel{this, "pb_cancel", {607, 168}};
};

} // namespace riri
