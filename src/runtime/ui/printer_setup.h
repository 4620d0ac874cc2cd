#pragma once

#include <QString>

namespace riri {

/// Lets the user choose the application's printer for the rest of the session. False if it was cancelled.
bool PrintSetup();
/// The printer of whatever names none: the one chosen, else the system's default. Empty if there is none.
QString current_printer();

} // namespace riri
