#pragma once

#include <QString>

namespace riri {

/// Switches `debug_assert` on. Only a developer sets it.
extern bool gb_debug;

/// In debug mode, a condition that does not hold shows the text and ends the application.
void debug_assert(bool holds, const QString& text);

} // namespace riri
