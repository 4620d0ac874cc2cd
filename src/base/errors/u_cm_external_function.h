#pragma once

#include "runtime/os/workstation.h"

namespace riri {

/// Who sits at the workstation. A name that cannot be read is "".
struct u_cm_external_function {
    static QString uf_get_computer_name() { return workstation::computer_name(); }
    static QString uf_get_user_name() { return workstation::user_name(); }
};

} // namespace riri
