#include "runtime/ui/dwview/band_painter_text.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace riri::dwview {
namespace {

/// The values of a column repeat from row to row, and each repaint of a grid or of a page draws the same
/// ones again; setting a text (shaping it into glyphs) costs more than drawing them. So texts already set
/// are kept per font, up to a bound on all of them together: a screen shows a few hundred, and every zoom
/// of a preview brings fonts of its own.
template <class Set>
class Kept {
public:
    explicit Kept(qsizetype most) : most_(most) {}

    Set& of(const QFont& font, const QString& text, const auto& make) {
        QHash<QString, Set>& sets = fonts_[font];
        if (const auto known = sets.find(text); known != sets.end())
            return *known;
        if (count_ >= most_) {
            fonts_.clear();
            count_ = 0;
            return *fonts_[font].insert(text, make());
        }
        ++count_;
        return *sets.insert(text, make());
    }

private:
    qsizetype most_;
    qsizetype count_ = 0;
    QHash<QFont, QHash<QString, Set>> fonts_;
};

/// A text on one line, and what its placing needs.
struct Line {
    std::shared_ptr<QTextLayout> layout;
    double height = 0;
    double advance = 0;
};

Line set_line(const QFont& font, const QString& text) {
    Line set{std::make_shared<QTextLayout>(text, font)};
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    set.layout->setTextOption(option);
    set.layout->setCacheEnabled(true);
    set.layout->beginLayout();
    QTextLine line = set.layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition({0, 0});
    set.layout->endLayout();
    set.height = line.ascent() + line.descent();
    set.advance = line.horizontalAdvance();
    return set;
}

/// What only the painter's own way of drawing does right. A printer sets text with its own metrics, so
/// only texts for the screen are kept.
bool is_plain(const QPainter& painter, const QString& text) {
    const QFont& font = painter.font();
    const int device = painter.device()->devType();
    if ((device != QInternal::Widget && device != QInternal::Pixmap && device != QInternal::Image) ||
        painter.layoutDirection() == Qt::RightToLeft || font.underline() || font.strikeOut() ||
        font.overline() || text.isRightToLeft())
        return false;
    return std::ranges::none_of(text, [](QChar character) {
        return character == '\t' || character == '\n' || character == QChar::LineSeparator ||
               character == QChar(0x9c);
    });
}

} // namespace

int advance_of(const QFont& font, const QString& text) {
    static Kept<int> widths(20'000);
    return widths.of(font, text, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

int extent_of(const QFont& font, const QString& text) {
    static Kept<int> widths(20'000);
    return widths.of(font, text,
                     [&] { return QFontMetrics(font).size(Qt::TextIncludeTrailingSpaces, text).width(); });
}

void draw_line(QPainter& painter, const QRect& room, int flags, const QString& text) {
    if (!is_plain(painter, text))
        return painter.drawText(room, flags | Qt::TextSingleLine, text);
    static Kept<Line> lines(4'000);
    const QFont& font = painter.font();
    const Line& line = lines.of(font, text, [&] { return set_line(font, text); });
    double down = 0;
    if (flags & Qt::AlignBottom)
        down = room.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        down = (room.height() - line.height) / 2;
    double across = 0;
    if (flags & Qt::AlignRight)
        across = room.width() - line.advance;
    else if (flags & Qt::AlignHCenter)
        across = (room.width() - line.advance) / 2;
    line.layout->lineAt(0).draw(&painter, QPointF(room.x() + across, room.y() + down));
}

} // namespace riri::dwview
