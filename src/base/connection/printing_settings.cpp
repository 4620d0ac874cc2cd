#include "base/connection/connection_file.h"
#include "runtime/ui/printers.h"

namespace riri {
namespace {

// The printer and paper that the user chooses are the workstation's, like the rest of the connection file.
const bool printing_keeps_its_settings_here =
    (keep_printing_settings_in([] { return gs_ini_file_name; }), true);

} // namespace
} // namespace riri
