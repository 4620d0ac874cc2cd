#include "report_desk.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/dwview/view.h"

#include <QFontMetrics>
#include <QScrollBar>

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

// A title wider than the view stands in the part in view; where the view has scrolled nearly past it, it
// keeps its whole text in its own size and goes out of view with its end, rather than being cut short.
TEST_F(NestedOnScreen, ATitleScrolledNearlyOutOfViewKeepsItsWholeTextAndSize) {
    report.Resize(1600, 1810);
    struct Case {
        const char* object;
        const char16_t* name;
        QString title;
    };
    for (const Case& with :
         {Case{"d_test_year_pay_composite", u"t_title", "年度工资表"},
          Case{"d_test_year_pay_computed_title", u"c_title", "二〇二六年度全体职工工资收入统计表"}}) {
        const auto& [object, name, title] = with;
        SCOPED_TRACE(object);
        report.SetDataObject(object);
        report.Retrieve();
        dwview::View& view = report.view();
        view.settle();
        const dw::Object& heading = *report.definition().object(name);
        const QRect place = view.geometry().scale().rect(heading);
        ASSERT_GT(place.width(), view.viewport()->width());
        // The height of the title's ink, which a smaller size would lower.
        const auto ink_height = [&] {
            const QImage seen = view.viewport()->grab().toImage();
            int top = place.bottom(), bottom = place.top();
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = 0; x < seen.width(); ++x)
                    if (qGray(seen.pixel(x, y)) < 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return bottom - top;
        };
        const int height = ink_height();
        const int text_width =
            QFontMetrics(view.geometry().scale().font(heading.font)).horizontalAdvance(title);
        for (const int in_view : {text_width * 3 / 4, text_width / 2}) {
            SCOPED_TRACE(in_view);
            view.horizontalScrollBar()->setValue(place.right() + 1 - in_view);
            ASSERT_EQ(view.horizontalScrollBar()->value(), place.right() + 1 - in_view);
            view.settle();
            EXPECT_TRUE(drawn_texts(*view.viewport()).contains(title));
            EXPECT_EQ(ink_height(), height);
        }
        sheet.screenshot(QString("printing/title_scrolled_") + object);
    }
}
} // namespace
} // namespace riri
