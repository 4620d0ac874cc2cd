#pragma once

#include <QString>

class QFont;
class QPainter;
class QRect;

namespace riri::dwview {

/// How wide a text is set in a font.
int advance_of(const QFont& font, const QString& text);
/// How wide a text is set in a font as `QFontMetrics::size` with `Qt::TextIncludeTrailingSpaces` finds
/// it: its widest line, blanks at the ends included.
int extent_of(const QFont& font, const QString& text);

/// Draws a text on one line in the painter's font, as `QPainter::drawText` does within `room` with
/// `Qt::TextSingleLine`, aligned by `flags`, but with the text set only the first time it is drawn.
void draw_line(QPainter& painter, const QRect& room, int flags, const QString& text);

} // namespace riri::dwview
