#pragma once

#include "driver/clerk.h"

namespace riri {

/// Answers the open login dialog with the user's stored password, and does not wait for the splash.
void log_in(Clerk& clerk, const QString& user_id);

} // namespace riri
