/*
 * Holds the debug switch and the check that obeys it.
 */
#include "base/errors/debug.h"

#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"

namespace riri {

bool gb_debug = false;

void debug_assert(bool holds, const QString& text) {
    // With the switch off, a false condition passes silently.
    if (!gb_debug || holds)
        return;
    MessageBox("DEBUG", text);
    Halt();
}

} // namespace riri
