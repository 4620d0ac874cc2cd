/*
 * Shows the printer dialog twice over a bare window, first without margins and then with them, on
 * a made-up pair of printers.
 */
#include "catalogue/opening.h"
#include "driver/printout.h"
#include "runtime/ui/printer_setup.h"

namespace riri {
namespace {

/// Stands under the run time's printer dialogs, whose pictures are taken under their titles.
class w_test_printer_dialogs : public Window {
public:
    w_test_printer_dialogs() : Window(WindowKind::Popup) { Resize(1200, 400); }
};

std::vector<InstalledPrinter> two_printers() {
    // Lengths are tenths of a millimetre: 210 by 297 mm is 2100 by 2970.
    const Paper a4{9, 2100, 2970};
    return {{.name = "Office_LaserJet",
             .is_default = true,
             .default_paper = a4,
             .papers = {a4, {8, 2970, 4200}, {1, 2159, 2794}},
             .custom_sizes = std::pair{QSize(760, 1270), QSize(2160, 3560)}},
            {.name = "Finance_Copier", .remote = true, .papers = {a4}}};
}

} // namespace

OPENING(w_test_printer_dialogs) {
    clerk.open_window<w_test_printer_dialogs>();
    use_printers(two_printers);
    for (const bool with_margins : {false, true}) {
        expect_printer_setup({"A4"});
        clerk.run([with_margins] { ChoosePrinter(nullptr, with_margins); });
    }
    // Takes the two printers away again, so that no later opening meets them.
    use_printers({});
}

} // namespace riri
