#include "runtime/ui/paper_fit.h"

#include "runtime/ui/printing/pages.h"

namespace riri {

int zoom_to_paper_width(const DataStore& report) {
    // Letters and paddings are rounded to whole dots, and so do not shrink quite in proportion.
    constexpr double allowance = 0.98;
    const printing::Pages pages(report);
    return static_cast<int>(allowance * report.definition().zoom * pages.printed_area().width() /
                            std::max(pages.rows_width(), 1));
}

} // namespace riri
