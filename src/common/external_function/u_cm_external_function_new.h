#pragma once

#include "runtime/value/value.h"

#include <QString>

namespace riri {

class Window;

/// The operating system's services that the modules call now and then: text searches in GBK byte
/// positions, files and folders, disks, the workstation, the program itself, the network, the paper of
/// the application's printing, window placement, the theme's colours and sound. It keeps nothing between
/// calls; a module makes one where it needs a service and drops it after.
class u_cm_external_function_new {
public:
    // Texts, windows, colours and sound.

    // The paper of the application's printing.

    /// Width and height in tenths of a millimetre, 1 upright or 2 landscape, for whatever asks for no paper
    /// of its own. FALSE, and nothing changes, for a side outside 10-5000 mm or another orientation.
    bool uf_printer_setpapersize(std::uint16_t ai_width, std::uint16_t ai_height,
                                 std::uint16_t ai_orient) const;

    // Files and folders.

    // Disks, the workstation, the program and the network.
};

} // namespace riri
