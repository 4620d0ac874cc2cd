#pragma once

namespace riri {

/// For the application's `systemerror`: disconnects `sqlca`, records `error` in SYSTEM.LOG and `sc_error` as
/// far as it can, shows the error window and ends the application.
void gf_cm_record_error();

} // namespace riri
