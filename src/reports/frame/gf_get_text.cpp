#include "reports/frame/gf_get_text.h"

#include "base/datawindow/file_exchange.h"
#include "runtime/ui/application.h"
#include "runtime/ui/datawindow.h"

namespace riri {

void gf_get_text(const DataWindow& dw_report, bool ab_issum, const QString& name) {
    show_hourglass();
    QString text;
    // Only what the last run fetched: a report that was reset, or never run, is empty.
    if (const DataStore* rep = dw_report.GetChild("rep")) {
        const auto columns = rep->GetItem(1, "colcount_t").integer();
        const auto rows = rep->GetItem(1, "rowcount_t").integer();
        for (Row row = 1; columns > 0 && row <= rows; ++row) {
            for (int column = 1; column <= columns; ++column)
                text += rep->GetItem(row, column).text() + '\t';
            if (ab_issum)
                text += rep->GetItem(row, "c_sum").text() + '\t';
            text += "\r\n";
        }
    }
    gf_cm_saveas_textfile(text, name);
}

} // namespace riri
