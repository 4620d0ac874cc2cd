#include "driver/clerk.h"
#include "runtime/ui/dwview/band_painter.h"
#include "runtime/ui/dwview/band_painter_text.h"
#include "runtime/ui/look/theme.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

namespace riri {
namespace {

class Painting : public testing::Test {
protected:
    Clerk clerk;

    static QImage blank() {
        QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
};

/// A kept line stands where the painter itself would set the text, however it is aligned, scaled or cut
/// off; the second time it is drawn from what was kept.
TEST_F(Painting, AKeptLineLooksAsTheTextThatThePainterSets) {
    const QFont font = theme::font({}, 9);
    const QRect room(10, 6, 150, 24);
    for (const QString& text : {QString("合计"), QString(" 合计 "), QString("2025.01.31"),
                                QString("青禾机械销售有限公司华东办事处"), QString("100001 Ab")})
        for (const int alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
            for (const double scale : {1.0, 0.8}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(text).arg(alignment).arg(scale).toStdString());
                const int flags =
                    alignment | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces | Qt::TextDontClip;
                const auto draw = [&](bool kept) {
                    QImage image = blank();
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing, scale != 1);
                    painter.scale(scale, scale);
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    if (kept)
                        dwview::draw_line(painter, room, flags, text);
                    else
                        painter.drawText(room, flags | Qt::TextSingleLine, text);
                    return image;
                };
                const QImage set = draw(false);
                EXPECT_EQ(draw(true), set);
                EXPECT_EQ(draw(true), set);
            }
}

/// A kept width is the one measured for that text in that font, however many lines it has.
TEST_F(Painting, AKeptWidthIsTheTextsInItsOwnFont) {
    QFont bold = theme::font({}, 14);
    bold.setBold(true);
    for (int round = 0; round < 2; ++round)
        for (const QFont& font : {theme::font({}, 9), bold})
            for (const QString& text :
                 {QString("合计"), QString(" 合计 "), QString("流动\n类型名称"), QString()})
                EXPECT_EQ(dwview::extent_of(font, text),
                          QFontMetrics(font).size(Qt::TextIncludeTrailingSpaces, text).width())
                    << text.toStdString() << " " << font.pointSize();
}

/// A box's outline has the pixels of the pen's, whether it is drawn as fills or, where the painter scales,
/// blends or clips a thin pen, with the pen itself.
TEST_F(Painting, ABoxOutlineHasThePixelsOfThePens) {
    const struct {
        QRect box;
        QColor line;
        int width;
        QPointF shift;
        double scale;
    } cases[] = {
        {{10, 6, 150, 24}, Qt::black, 1, {}, 1},
        {{0, 0, 2, 2}, theme::border, 1, {}, 1},
        {{-4, 30, 300, 20}, theme::grid_line, 0, {3, -2}, 1},
        {{10, 6, 150, 24}, Qt::black, 1, {0.5, 0}, 1},
        {{10, 6, 150, 24}, Qt::black, 2, {}, 1},
        {{10, 6, 150, 24}, QColor(0, 0, 0, 0x40), 1, {}, 1},
        {{10, 6, 150, 1}, Qt::black, 1, {}, 1},
        {{10, 6, 150, 24}, Qt::black, 1, {}, 0.8},
    };
    for (const auto& [box, line, width, shift, scale] : cases) {
        SCOPED_TRACE(QString("%1,%2 %3x%4 width %5 scale %6")
                         .arg(box.x())
                         .arg(box.y())
                         .arg(box.width())
                         .arg(box.height())
                         .arg(width)
                         .arg(scale)
                         .toStdString());
        const auto draw = [&](bool by_pen) {
            QImage image = blank();
            QPainter painter(&image);
            painter.setClipRect(5, 4, 200, 30);
            painter.translate(shift);
            painter.scale(scale, scale);
            if (!by_pen)
                dwview::draw_outline(painter, box, line, width);
            else {
                painter.setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawRect(box);
            }
            return image;
        };
        EXPECT_EQ(draw(false), draw(true));
    }
}

/// The picture kept of a bar follows its handle, and a bar that cannot move shows none.
TEST_F(Painting, AScrollBarShowsItsHandleWhereItsValueIs) {
    QScrollBar bar(Qt::Horizontal);
    bar.resize(300, 16);
    bar.setRange(0, 100);
    bar.setPageStep(20);
    const QImage start = bar.grab().toImage();
    bar.setValue(100);
    const QImage end = bar.grab().toImage();
    bar.setRange(0, 0);
    const QImage still = bar.grab().toImage();
    EXPECT_NE(end, start);
    EXPECT_NE(still, start);
    EXPECT_NE(still, end);
    bar.setRange(0, 100);
    bar.setValue(0);
    EXPECT_EQ(bar.grab().toImage(), start);
}

} // namespace
} // namespace riri
