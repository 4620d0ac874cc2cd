/*
 * Opens a sheet with a single DataWindow, fills it with predictable rows and takes it through the
 * print preview. A test calls one of the fillers first and then print(), or open_preview() if it
 * wants to work in the dialog itself.
 */
#pragma once

#include "base/datawindow/printing.h"
#include "driver/printout.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "session/test_session.h"

namespace riri {

struct w_test_report : Window {
    w_test_report() : Window(WindowKind::Sheet) { Resize(3634, 1940); }

    Placed<u_cm_dw> dw_report{this, "dw_report", {10, 10, 3580, 1810}};
};

/// A sheet with one DataWindow, to print or to export.
class ReportDesk : public SessionTest {
protected:
    /// Employee n earns n yuan and a cent, and every `per_unit` of them are a unit.
    void fill_pay_sheet(int count, int per_unit) {
        report.SetDataObject("d_test_pay_sheet");
        for (Row row = 1; row <= count; ++row) {
            report.InsertRow();
            // With 3 to a unit, row 3 gives (3 - 1) / 3 + 1 = 1 and row 4 gives 2, so U2 starts
            // there. `per_unit` must not be 0.
            report.SetItem(row, "unit", QString("U%1").arg((row - 1) / per_unit + 1));
            report.SetItem(row, "name", QString("职工%1").arg(row));
            report.SetItem(row, "wage", Decimal(row) + 0.01_dec);
        }
    }

    void fill_composite(int count) {
        report.SetDataObject("d_test_composite");
        report.Retrieve();
        DataStore& names = *report.GetChild("rep");
        for (Row row = 1; row <= count; ++row)
            names.SetItem(names.InsertRow(), "name", QString("职工%1").arg(row));
    }

    Screen open_preview() {
        // `printed` stays empty until the preview function has returned.
        clerk.run([this] { printed = gf_cm_dw_printpreview(report); });
        return clerk.dialog();
    }

    Printout print() {
        open_preview();
        return Printout::from_preview(clerk);
    }

    std::optional<bool> printed;
    // Must be declared before `report`, which refers to a control inside it.
    Screen sheet = clerk.open_window<w_test_report>();
    u_cm_dw& report = sheet.control<u_cm_dw>("dw_report");
};

} // namespace riri
