#pragma once

namespace riri {

/// Asks for a user and a password, and switches the frame to that user's rights. 1 when the user is logged
/// in; 0 when it was cancelled or failed, which leaves the previous user as before.
[[nodiscard]] int gf_cm_login();

} // namespace riri
