#include "driver/clerk.h"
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
