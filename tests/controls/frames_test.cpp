#include "driver/clerk.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace riri {
namespace {

/// The style draws its frames and boxes in a quicker way than the smoothed outlines and the lines they are,
/// which must leave the very same pixels: large and small, at a whole offset, clipped or not, and with the
/// painter's hints and state kept for what is drawn after.
class Frames : public testing::Test {
protected:
    struct Case {
        QRect area;
        QPoint offset;
        QRect clip;
    };

    static std::vector<Case> cases() {
        std::vector<Case> all;
        for (const QSize size : {QSize(3, 3), QSize(4, 7), QSize(9, 4), QSize(10, 10), QSize(11, 26),
                                 QSize(90, 26), QSize(861, 540)})
            for (const QRect clip : {QRect(), QRect(5, 6, 300, 200)})
                all.push_back({QRect(QPoint(2, 3), size), {7, 1}, clip});
        return all;
    }

    /// On a ground that shows any blending twice, followed by a stroke that shows the painter's state.
    static QImage painted(const Case& each, const std::function<void(QPainter&)>& paint) {
        QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(240, 241, 243));
        QPainter painter(&image);
        painter.translate(each.offset);
        if (!each.clip.isNull())
            painter.setClipRect(each.clip);
        paint(painter);
        painter.drawLine(0, 0, 40, 17);
        return image;
    }

    static QStyleOptionFrame option(const QRect& area) {
        QStyleOptionFrame option;
        option.rect = area;
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        return option;
    }

    Clerk clerk;
    QStyle& style = *QApplication::style();
};

TEST_F(Frames, FramesFieldsAndButtonsAreTheirSmoothedOutlines) {
    struct Look {
        QStyle::PrimitiveElement element;
        double radius;
        QBrush fill;
    };
    for (const auto& [element, radius, fill] :
         {Look{QStyle::PE_Frame, 0, Qt::NoBrush}, Look{QStyle::PE_FrameLineEdit, 3, Qt::NoBrush},
          Look{QStyle::PE_PanelButtonCommand, 3, theme::field}}) {
        for (const Case& each : cases()) {
            const QStyleOptionFrame frame = option(each.area);
            const QImage drawn =
                painted(each, [&](QPainter& painter) { style.drawPrimitive(element, &frame, &painter); });
            const QImage outline = painted(each, [&](QPainter& painter) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(theme::border);
                painter.setBrush(fill);
                painter.drawRoundedRect(QRectF(each.area).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
                painter.restore();
            });
            EXPECT_EQ(drawn, outline) << element << ": " << each.area.width() << " x " << each.area.height();
        }
    }
}

TEST_F(Frames, ASubWindowsFrameIsTheBaseStyles) {
    const QStyle& base = *dynamic_cast<QProxyStyle&>(style).baseStyle();
    QPalette tinted = QApplication::palette();
    tinted.setColor(QPalette::Window, QColor(250, 250, 250));
    tinted.setColor(QPalette::Light, QColor(255, 0, 0));
    for (const QPalette& palette : {QApplication::palette(), tinted}) {
        for (const Case& each : cases()) {
            QStyleOptionFrame frame = option(each.area);
            frame.palette = palette;
            const auto by = [&](const QStyle& drawing) {
                return painted(each, [&](QPainter& painter) {
                    drawing.drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter);
                });
            };
            EXPECT_EQ(by(style), by(base)) << each.area.width() << " x " << each.area.height();
        }
    }
}

} // namespace
} // namespace riri
