#pragma once

#include "framework/buttons/buttons.h"
#include "runtime/ui/window.h"

namespace riri {

/// The ancestor of the modal dialogs: centred, with OK and Cancel. Escape clicks Cancel. A dialog closes
/// itself, in `ue_ok` and `ue_cancel`.
class w_cm_response : public Window {
public:
    w_cm_response() : w_cm_response({}, {2016, 1208}) {}
    /// The two buttons stand in the bottom right corner, in the lowest 290 units, until they are moved.
    w_cm_response(const QString& title, Size size);

    virtual void ue_ok() {}
    virtual void ue_cancel() {}
    RIRI_EVENT(w_cm_response, ue_ok);
    RIRI_EVENT(w_cm_response, ue_cancel);

protected:
    void open() override;

    Placed<pb_cm_ok> pb_ok{this, "pb_ok"};
    Placed<pb_cm_cancel> pb_cancel{this, "pb_cancel"};
};

} // namespace riri
