#include "runtime/ui/paper_fit.h"

#include "runtime/ui/printer_setup.h"
#include "runtime/ui/printing/pages.h"

namespace riri {

int zoom_to_paper_width(const DataStore& report) {
    // A report is often fitted again just before it is shown, with nothing changed in between, and each fit
    // measures all its rows. The stamp tells the store and its state apart; the paper is chosen elsewhere.
    struct Fit {
        std::uint64_t stamp = 0;
        dw::PrintSettings paper;
        int zoom = 0;
    };
    static std::optional<Fit> last;
    const dw::PrintSettings paper = with_chosen_paper(report.definition().print);
    if (last && last->stamp == report.change_stamp() && last->paper == paper)
        return last->zoom;

    // Letters and paddings are rounded to whole dots, and so do not shrink quite in proportion.
    constexpr double allowance = 0.98;
    const printing::Pages pages(report);
    const int zoom = static_cast<int>(allowance * report.definition().zoom * pages.printed_area().width() /
                                      std::max(pages.rows_width(), 1));
    last = Fit{.stamp = report.change_stamp(), .paper = paper, .zoom = zoom};
    return zoom;
}

} // namespace riri
