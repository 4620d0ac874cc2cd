#include "report_desk.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/dwview/view.h"

namespace riri {
namespace {

/// A column of amounts stored to the cent, in which the longest text is not that of the largest value:
/// 18597.50 is shown as "18597.5", 19105.00 as "19105". There are enough rows that the fit looks only at
/// the telling ones.
class Figures : public ReportDesk {
protected:
    static constexpr Row rows = 120;

    DataStore& fill(const QString& object) {
        report.SetDataObject(object);
        report.Retrieve();
        DataStore* nested = report.GetChild("rep");
        DataStore& pay = nested ? *nested : report;
        for (Row row = 1; row <= rows; ++row) {
            pay.InsertRow();
            pay.SetItem(row, "emp_num", QString::number(100000 + row));
            pay.SetItem(row, "name", QString("职工%1").arg(row));
            pay.SetItem(row, "m1", row == 1 ? 18597.50_dec : 19105.00_dec);
            pay.SetItem(row, "m2", 1.00_dec);
        }
        return pay;
    }

    /// Where the column is drawn on screen, from its left edge to its right.
    std::pair<int, int> cell_on_screen(const DataStore& pay) {
        dwview::View& view = report.view();
        view.settle();
        const dw::Object& m1 = *pay.definition().object(u"m1");
        const dw::Object* holder = report.definition().object(u"rep");
        const auto nested = holder ? dwview::NestedReport::of(view.geometry(), *holder, 1) : nullptr;
        const QRect cell = (nested ? nested->geometry() : view.geometry()).scale().rect(m1);
        return {cell.left(), cell.right()};
    }

    /// The ink of each line of text in a strip of the picture, from top to bottom.
    static std::vector<QRect> lines_of_ink(const QImage& picture, std::pair<int, int> strip) {
        std::vector<QRect> lines;
        bool in_line = false;
        for (int y = 0; y < picture.height(); ++y) {
            QRect ink;
            for (int x = strip.first; x <= strip.second; ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
            if (ink.isNull())
                in_line = false;
            else if (std::exchange(in_line, true))
                lines.back() |= ink;
            else
                lines.push_back(ink);
        }
        return lines;
    }
};

// The longer figure is shown in the column's own size, with its last digit under those of the others and
// the room of its cell on either side, in the grid of the sheet and in a report within it, and on paper.
TEST_F(Figures, AFigureLongerThanTheLargestWidensItsColumnOnScreenAndOnPaper) {
    for (const QString object : {"d_test_year_pay", "d_test_year_pay_composite"}) {
        SCOPED_TRACE(object.toStdString());
        const DataStore& pay = fill(object);
        const std::pair<int, int> strip = cell_on_screen(pay);
        const QImage picture = report.view().viewport()->grab().toImage();
        sheet.screenshot("printing/figures_" + object);
        const std::vector<QRect> ink = lines_of_ink(picture, strip);
        // "19105" is set the same in every row, as the last line in view.
        const auto largest = std::ranges::find(ink, ink.back().size(), &QRect::size);
        ASSERT_GT(largest - ink.begin(), 0);
        const QRect longest = *std::prev(largest);
        EXPECT_EQ(longest.height(), largest->height());
        EXPECT_GT(longest.width(), largest->width());
        EXPECT_EQ(longest.right(), largest->right());
        EXPECT_GT(longest.left(), strip.first);

        const Printout paper = print();
        paper.save_pictures("printing/figures_" + object, 1);
        const std::vector<Printout::Word> words = paper.words(1);
        const auto first = std::ranges::find(words, "18597.5", &Printout::Word::text);
        const auto second = std::ranges::find(words, "19105", &Printout::Word::text);
        ASSERT_NE(first, words.end());
        ASSERT_NE(second, words.end());
        EXPECT_NEAR(first->box.height(), second->box.height(), 0.01);
        EXPECT_NEAR(first->box.right(), second->box.right(), 0.1);
        // The name beside it ends well before it begins.
        const QRectF name = paper.box_of(1, "职工1");
        EXPECT_GT(first->box.left() - name.right(), first->box.height() / 4);
    }
}

// Dates and computed figures are widened like amounts, rather than shown smaller or as "###".
TEST_F(Figures, DatesAndComputedFiguresWidenTheirCellsOnScreenAndOnPaper) {
    report.SetDataObject("d_test_dated_pay");
    for (Row row = 1; row <= rows; ++row) {
        report.InsertRow();
        report.SetItem(row, "name", QString("职工%1").arg(row));
        report.SetItem(row, "paid_on", QDate(2025, 1, 31));
        report.SetItem(row, "wage", 19105.00_dec);
    }
    dwview::View& view = report.view();
    view.settle();
    const QImage picture = view.viewport()->grab().toImage();
    sheet.screenshot("printing/figures_dated");
    const Printout paper = print();
    paper.save_pictures("printing/figures_dated", 1);
    const double line_height = paper.box_of(1, "19105").height();
    for (const auto& [cell, text] : {std::pair{"paid_on", "2025.01.31"}, {"yearly", "229260.00"}}) {
        SCOPED_TRACE(cell);
        const dw::Object& object = *report.definition().object(QString(cell));
        const QRect place = view.geometry().scale().rect(object);
        const std::vector<QRect> ink = lines_of_ink(picture, {place.left(), place.right()});
        ASSERT_GE(ink.size(), 2U);
        const QFontMetrics metrics(view.geometry().scale().font(object.font));
        EXPECT_GE(ink[1].width(), metrics.tightBoundingRect(text).width() - 3);
        EXPECT_GT(ink[1].left(), place.left());
        EXPECT_LT(ink[1].right(), place.right());

        EXPECT_NEAR(paper.box_of(1, text).height(), line_height, 0.01);
    }
}

} // namespace
} // namespace riri
