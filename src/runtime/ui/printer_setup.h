#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/ui/printers.h"

namespace riri {

class Window;

/// The four margins of a page, in hundredths of a millimetre, as a page setup starts with them.
struct Margins {
    int left = 2000;
    int right = 2000;
    int top = 2000;
    int bottom = 2000;

    bool operator==(const Margins&) const = default;
};

struct PrinterChoice {
    QString printer;
    PaperChoice paper;
    /// For a page setup.
    std::optional<Margins> margins;
    /// Whether the printer and its paper became the defaults of the next start too.
    bool stored = false;
};

/// Lets the user choose a printer, its paper and orientation, and for a page setup the margins, over the
/// owner or else the frame. The printer becomes the application's default, and the paper and orientation
/// its defaults. Empty if it was cancelled.
std::optional<PrinterChoice> ChoosePrinter(const Window* owner, bool with_margins);

/// The printer dialog over the frame. False if it was cancelled.
bool PrintSetup();
/// The settings, with the current paper and orientation where they ask for none of their own.
dw::PrintSettings with_chosen_paper(dw::PrintSettings settings);

} // namespace riri
