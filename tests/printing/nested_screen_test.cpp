#include "report_desk.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/dwview/view.h"

#include <QFontMetrics>

namespace riri {
namespace {

using NestedOnScreen = ReportDesk;

// The cells of a nested report are measured once for as long as its rows stay as they are, so the view is
// not told of every change to them; it finds out by itself.
TEST_F(NestedOnScreen, ANestedReportsCellsWidenForWhatItsRowsComeToHold) {
    for (const QString object : {"d_test_year_pay_composite", "d_test_year_pay_grid_frame"}) {
        report.SetDataObject(object);
        report.Retrieve();
        DataStore& pay = *report.GetChild("rep");
        pay.SetItem(pay.InsertRow(), "m1", 1.5_dec);
        dwview::View& view = report.view();
        const auto shown_width = [&](const QString& cell) {
            view.settle();
            view.viewport()->repaint();
            const auto nested =
                dwview::NestedReport::of(view.geometry(), *report.definition().object(u"rep"), 1);
            return nested->geometry().scale().rect(*pay.definition().object(cell)).width();
        };
        const int designed = shown_width("m1");
        EXPECT_EQ(shown_width("m1"), designed) << object.toStdString();

        const QFontMetrics metrics(view.font());
        pay.SetItem(1, "m1", 1234567890123.45_dec);
        EXPECT_GT(shown_width("m1"), std::max(designed, metrics.horizontalAdvance("1234567890123.45")))
            << object.toStdString();
        pay.SetItem(pay.InsertRow(), "m2", -98765432109.87_dec);
        EXPECT_GT(shown_width("m2"), std::max(designed, metrics.horizontalAdvance("-98765432109.87")))
            << object.toStdString();
        sheet.screenshot(object + "_widened");
    }
}

} // namespace
} // namespace riri
