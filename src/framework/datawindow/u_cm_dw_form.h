#pragma once

#include "framework/datawindow/u_cm_dw.h"

namespace riri {

/// The form of one record, in which Enter moves on to the next field.
class u_cm_dw_form : public u_cm_dw {
public:
    using u_cm_dw::u_cm_dw;

    int ue_keydown(Key pressed, KeyFlags flags) override;
};

} // namespace riri
