/*
 * Draws strips of a band through a QPainter, taking places and kinds from the geometry and colours
 * from the theme. For each strip the band's colour goes down first, then every object in painting
 * order is wrapped in an item with its place, its row and the user's activity, and drawn as
 * ground, border or rules, and value. A nested report is drawn by a further BandPainter on the
 * same QPainter, strip by strip. The medium runs through it all: paper gets black lines and no
 * field boxes. Methods that draw text or lines set font and pen without restoring them, so each
 * must set its own; only changes of antialiasing are wrapped in save and restore.
 */
#include "runtime/ui/dwview/band_painter.h"

#include "runtime/ui/dwview/band_painter_text.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

namespace riri::dwview {
namespace {

using Kind = dw::Object::Kind;

// The last number is the opacity, 18 of 255, so that a row's own colour still shows through the
// shade.
constexpr QColor closed_cell_shade{0x5b, 0x66, 0x76, 0x12};
/// A figure is set smaller, down to this share of its size, before it gives way to "###".
constexpr double smallest_figure = 0.55;

/// A colour that only says "nothing special here", and must not hide a row's highlight.
bool is_plain(const QColor& colour) {
    return colour.alpha() == 0 || colour == theme::field || colour == theme::face;
}

/// Leaves the font alone if no size will do.
bool shrink_to_fit(const QString& text, int width, QFont& font) {
    // A font of 20 pixels is tried at 20, 19 and so on down to 11, so a text that fits already
    // keeps its size. The font must be sized in pixels: one sized in points reports -1, the loop
    // does not run and the answer is false.
    const int smallest = qRound(font.pixelSize() * smallest_figure);
    for (QFont smaller = font; smaller.pixelSize() >= std::max(smallest, 2);
         smaller.setPixelSize(smaller.pixelSize() - 1)) {
        if (advance_of(smaller, text) <= width) {
            font = smaller;
            return true;
        }
    }
    return false;
}

} // namespace

// Only the horizontal part; callers add the vertical one. Alignments without a case of their own
// fall to the left.
Qt::Alignment to_qt(dw::Alignment alignment) {
    switch (alignment) {
    case dw::Alignment::Right:
        return Qt::AlignRight;
    case dw::Alignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void draw_outline(QPainter& painter, const QRect& box, const QColor& line, int width) {
    // The fills below are one pixel thick and fall on whole pixels, so they stand in for the pen
    // only with a thin opaque line on a raster engine whose transform keeps to whole pixels.
    // Everything else, such as a printer or a thicker line, goes to the pen.
    const bool by_fills = width <= 1 && line.alpha() == 255 && box.width() > 1 && box.height() > 1 &&
                          painter.paintEngine()->type() == QPaintEngine::Raster &&
                          pictures::draws_on_whole_pixels(painter);
    if (!by_fills) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(line, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        return painter.restore();
    }
    // The pen's outline of a box runs along its left and top edges and one pixel past its right and bottom.
    const int across = box.width() + 1;
    // For a box of 10 by 10 at the origin the lines lie at 0 and 10 both ways. The upright ones
    // start a pixel lower and stop before the bottom line, so that no corner is filled twice.
    painter.fillRect(box.left(), box.top(), across, 1, line);
    painter.fillRect(box.left(), box.bottom() + 1, across, 1, line);
    painter.fillRect(box.left(), box.top() + 1, 1, box.height() - 1, line);
    painter.fillRect(box.right() + 1, box.top() + 1, 1, box.height() - 1, line);
}

BandPainter::BandPainter(QPainter& painter, const BandGeometry& geometry, Medium medium)
    : painter_(painter), geometry_(geometry), scale_(geometry.scale()), medium_(medium) {}

void BandPainter::paint(const Strip& strip, int left, int right, const Activity& activity) {
    const DataStore& store = geometry_.store();
    paint_band_colour(strip, left, right);
    // What the user may type into: a column of a real record on screen, in a view that is not
    // locked, and then only if the store allows it. The flag steers fills, arrows and marks
    // further on.
    const bool takes_entries = on_screen() && strip.is_detail() && strip.row > 0 && !activity.locked;
    geometry_.for_each(strip, left, right, [&](const dw::Object& object, const QRect& rect) {
        const bool open =
            takes_entries && object.kind == Kind::Column && store.can_edit(strip.row, object.name);
        const Item item{object, place_in_view(object, rect, strip.row), strip.row, activity, open};
        if (object.kind != Kind::Report)
            return paint(item);
        // The clip limits which strips of a long report are worked out and drawn; without a clip,
        // its whole place counts as seen. The bottom is passed as one past the last pixel.
        const QRect seen = painter_.hasClipping() ? painter_.clipBoundingRect().toAlignedRect() : rect;
        paint_report(item, seen.top(), seen.bottom() + 1, false,
                     [&](BandPainter& nested, const Strip& inner) {
                         // Locked, and with no cell focused or hovered: the cells of a nested
                         // report are shown but do not take entries.
                         nested.paint(inner, left, right, {.locked = true});
                     });
    });
}

// The width at which the widest line fits with its padding on both sides, plus one dot to spare.
int BandPainter::room_for_text(const dw::Object& object, Row row) const {
    return QFontMetrics(scale_.font(object.font)).size(0, geometry_.text(object, row)).width() +
           2 * geometry_.padding(object) + scale_.dots(1);
}

// Keeps a title that is wider than the view readable while the view scrolls, by aligning it within
// the part that is in sight. With a title from 0 to 1999 and a view from 500 to 1299, a centred
// text stands in the middle of the view. Ruled cells stay where they are, since their lines must
// meet.
QRect BandPainter::place_in_view(const dw::Object& object, const QRect& rect, Row row) const {
    const bool is_title =
        (object.kind == Kind::Text || object.kind == Kind::Compute) && !geometry_.is_ruled(object);
    if (!view_ || !is_title || rect.width() <= view_->second - view_->first + 1)
        return rect;
    QRect place = rect;
    place.setLeft(std::max(rect.left(), view_->first));
    place.setRight(std::min(rect.right(), view_->second));
    // The title lies wholly outside the view, so there is nothing to align it to.
    if (place.width() <= 0)
        return rect;
    // Where little of it is left in view, the title keeps the room of its text and leaves the view with
    // its end, rather than being set smaller or cut short there.
    if (const int needed = room_for_text(object, row); place.width() < needed) {
        // If the title from 0 to 1999 is in view only from 1950 on and its text needs 300, the
        // left edge goes back to 1700: the text ends with the title and slides out at the left. At
        // the other side the same holds in mirror image. The title's own edges remain the limit.
        if (place.left() > rect.left())
            place.setLeft(std::max(rect.left(), place.right() + 1 - needed));
        else
            place.setRight(std::min(rect.right(), place.left() - 1 + needed));
    }
    return place;
}

void BandPainter::paint_band_colour(const Strip& strip, int left, int right) {
    if (const dw::BandFormat* format = geometry_.store().definition().band(strip.band))
        if (const QColor colour = theme::colour(format->color); !is_plain(colour))
            painter_.fillRect(left, strip.top, right - left + 1, strip.height, colour);
}

void BandPainter::paint_report(const Item& item, int top, int bottom, bool starts_page,
                               const std::function<void(BandPainter&, const Strip&)>& draw) {
    const auto report = NestedReport::of(geometry_, item.object, item.row);
    if (!report)
        return;
    // The report counts its strips from its own top, while top and bottom are in the painter's
    // coordinates. The offset is taken off here and put back before each strip is drawn.
    std::vector<Strip> strips = report->strips(top - item.rect.top(), bottom - item.rect.top());
    if (starts_page) {
        // The nested page starts with the first row whose top lies on it; a row that began further
        // up and merely runs on does not count. If no row starts here, the report's page is left
        // as it was.
        const auto first = std::ranges::find_if(strips, [&](const Strip& strip) {
            return strip.is_detail() && strip.top >= top - item.rect.top();
        });
        if (first != strips.end())
            report->begin_page_at(first->row);
    }
    BandPainter nested(painter_, report->geometry(), medium_);
    // Nested strips are moved only downwards, so their x positions are those of the outer band and
    // the same view holds for their titles.
    nested.view_ = view_;
    for (Strip strip : strips) {
        strip.top += item.rect.top();
        draw(nested, strip);
    }
}

void BandPainter::paint(const Item& item) {
    switch (item.object.kind) {
    case Kind::Line:
        return paint_line(item);
    case Kind::Button:
        return paint_button(item);
    case Kind::Rectangle:
        paint_ground(item);
        return paint_box(item.rect, ink(item.object), Qt::NoBrush, false);
    case Kind::Picture:
        pictures::draw(painter_, item.rect, item.object.filename);
        return paint_border(item);
    // The strip's paint() hands reports to paint_report() itself, as they need more than one item.
    case Kind::Report:
        return;
    case Kind::Text:
    case Kind::Column:
    case Kind::Compute:
        if (geometry_.is_unseen(item.object))
            return;
        // The order matters: the ground would cover lines and text drawn before it.
        paint_ground(item);
        if (geometry_.is_ruled(item.object))
            paint_rules(item);
        else
            paint_border(item);
        return paint_value(item);
    }
}

void BandPainter::paint_ground(const Item& item) {
    const dw::Object& object = item.object;
    const QColor own = object.opaque ? theme::colour(object.background) : QColor(Qt::transparent);
    if (is_field(object)) {
        // A closed field shows the read-only colour even if it has a background of its own; an
        // open one keeps its own unless that is a plain one.
        const QColor fill = !item.open ? theme::read_only_field : is_plain(own) ? theme::field : own;
        return paint_box(item.rect, Qt::transparent, fill, true);
    }
    const bool ruled = geometry_.is_ruled(object);
    // An object's own colour wins over both states below. In a form on screen even a plain colour
    // is filled in, so that an opaque object hides what lies behind it.
    if (!is_plain(own) || (on_screen() && !ruled && geometry_.store().definition().style == dw::Style::Form))
        painter_.fillRect(item.rect, own);
    else if (ruled && item.is(item.activity.covered))
        painter_.fillRect(item.rect, theme::field);
    else if (ruled && item.activity.shade_closed && !item.open)
        painter_.fillRect(item.rect, closed_cell_shade);
}

void BandPainter::paint_border(const Item& item) {
    const dw::Border border = item.object.border;
    // Check boxes and radio buttons are drawn by the style with outlines of their own, so a frame
    // around them is left out.
    if (border == dw::Border::None || has_marks(item.object))
        return;
    const QColor line = item.is(item.activity.focused) ? theme::accent
                        : on_screen()                  ? theme::border
                                                       : Qt::black;
    // On screen both kinds of relief become the same rounded box; on paper they are plain
    // rectangles.
    const bool relief = border == dw::Border::Lowered || border == dw::Border::Raised;
    if (border == dw::Border::Underline)
        painter_.fillRect(item.rect.left(), item.rect.bottom(), item.rect.width(), scale_.dots(0.5), line);
    else
        paint_box(item.rect, line, Qt::NoBrush, on_screen() && (relief || is_field(item.object)));
}

void BandPainter::paint_rules(const Item& item) {
    const QRect& cell = item.rect;
    // The outline runs one pixel past the right and bottom, which is where the next cell's left
    // and top lines fall, so neighbours share a line.
    if (!on_screen())
        return paint_box(cell, Qt::black, Qt::NoBrush, false);
    const bool heading = item.object.band.kind == dw::Band::Kind::Header;
    // On screen the totals and other bands of a grid get no lines, and no mark of focus either.
    if (!heading && item.object.band.kind != dw::Band::Kind::Detail)
        return;
    const QColor line = heading ? theme::border : theme::grid_line;
    // Only the right and bottom lines are drawn, as the cells to the left and above supply the
    // other two; a full box would make them double.
    painter_.fillRect(cell.right(), cell.top(), 1, cell.height(), line);
    painter_.fillRect(cell.left(), cell.bottom(), cell.width(), 1, line);
    if (item.is(item.activity.focused))
        paint_box(cell.adjusted(0, 0, -1, -1), item.open ? theme::accent : theme::border, Qt::NoBrush, false);
}

void BandPainter::paint_value(const Item& item) {
    const dw::Object& object = item.object;
    if (has_marks(object))
        return paint_marks(item);

    const int padding = geometry_.padding(object);
    QRect room = item.rect.adjusted(padding, 0, -padding, 0);
    // In a grid an arrow appears only in the cell with the focus or the mouse, which leaves the
    // other cells their full width for text. Outside a grid an open drop-down shows it all the
    // time.
    const bool at_hand = item.is(item.activity.focused) || item.is(item.activity.hovered);
    if (has_list(object) && item.open && (at_hand || !geometry_.is_ruled(object))) {
        paint_arrow(item);
        room.setRight(geometry_.arrow_rect(item.rect).left());
    }
    if (object.band.kind == dw::Band::Kind::Header && !pictures_.empty()) {
        // The lettering itself is measured, not the object's rectangle: a wide heading gives way
        // only if a picture would touch its words. With a picture starting at 300, the room then
        // ends at 299.
        const QRect lettering =
            QFontMetrics(scale_.font(object.font))
                .boundingRect(room, to_qt(object.alignment) | Qt::AlignVCenter, object.text);
        for (const QRect& picture : pictures_)
            if (picture.intersects(lettering))
                room.setRight(picture.left() - 1);
    }

    // Text in its own background colour is meant to be blank, whatever highlight lies behind it.
    const bool no_record =
        item.row == 0 && object.band.kind == dw::Band::Kind::Detail && object.kind != Kind::Text;
    if (item.is(item.activity.covered) || object.color == object.background || no_record)
        return;
    // An entry not yet in the store is shown as it would read there. A password is the exception:
    // its entry would appear in plain letters, whereas text() gives only dots.
    paint_text(item, room,
               item.is(item.activity.pending) && !object.edit.password
                   ? geometry_.store().lookup_display(object.name, item.activity.entry)
                   : geometry_.text(object, item.row));
}

void BandPainter::paint_text(const Item& item, QRect room, const QString& text) {
    if (text.isEmpty())
        return;
    const dw::Object& object = item.object;
    QFont font = scale_.font(object.font);
    const QFontMetrics metrics(font);
    const bool figure = geometry_.is_figure(object, item.row);
    // Blanks around a heading are part of it: " 合计 " stands off its cell's edges.
    int flags = to_qt(object.alignment) | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces;
    QString shown = with_line_breaks(text);

    // Wrapping needs room for two full lines. A figure stays on one line however tall its cell is,
    // since one broken in two could be read as two.
    if (!figure && room.height() >= 2 * metrics.height()) {
        flags |= Qt::TextWordWrap;
        if (object.edit.multi_line) {
            // A text of several lines begins at the top, where it can be read from the start even
            // if its end does not fit.
            flags = (flags & ~Qt::AlignVCenter) | Qt::AlignTop;
            room.adjust(0, scale_.dots(3), 0, -1);
        }
    } else {
        flags |= Qt::TextSingleLine | Qt::TextDontClip;
        // Line breaks become blanks before the width is measured, so that measuring and drawing
        // see the same single line.
        shown.replace(QChar('\n'), QChar(' '));
        if (advance_of(font, shown) > room.width()) {
            // A caption gives up its padding and some size, rather than a character. A figure keeps the
            // padding off the rules that every figure has, which tells one cell's figure from the next. In a
            // grid or a tabular report the fit widens a figure's cell instead, so that it keeps the size of
            // the figures around it; only a form or a free layout, which nothing widens, sets one smaller.
            const bool caption =
                object.kind == Kind::Text && !geometry_.is_ruled(object) && !geometry_.is_cut_off(object);
            // Such texts appear whole or as "###", without an ellipsis. A caption first gets
            // nearly the full rectangle, so it may fit at its own size, which shrink_to_fit()
            // tries first.
            const bool whole = figure || caption;
            if (caption)
                room = item.rect.adjusted(1, 0, -1, 0);
            // The outcomes for a text that is too wide: a figure in a widened layout becomes "###"
            // at once; a caption, or a figure elsewhere, is set smaller and becomes "###" only if
            // that fails; other text gets an ellipsis, on paper only after smaller sizes failed. A
            // failed attempt leaves the font alone, so the metrics taken earlier still hold for
            // the ellipsis.
            const bool widened =
                geometry_.is_grid() || geometry_.store().definition().style == dw::Style::Tabular;
            // Paper has no tooltip, so there every text tries a smaller size.
            if (figure && widened ? advance_of(font, shown) > room.width()
                                  : !((whole || !on_screen()) && shrink_to_fit(shown, room.width(), font)))
                shown = whole ? "###" : metrics.elidedText(shown, Qt::ElideRight, room.width());
        }
    }
    // Set only now, since the steps above may have made the font smaller.
    painter_.setFont(font);
    painter_.setPen(ink(object));
    if (flags & Qt::TextWordWrap)
        painter_.drawText(room, flags, shown);
    else
        draw_line(painter_, room, flags, shown);
}

void BandPainter::paint_arrow(const Item& item) {
    const QPointF middle = QRectF(geometry_.arrow_rect(item.rect)).center();
    const double half = scale_.dots(7) / 2.0;
    // Y grows downwards, so the middle point is the lowest and the chevron points down. It is
    // twice as wide as it is tall.
    const QPointF chevron[] = {middle + QPointF(-half, -half / 2), middle + QPointF(0, half / 2),
                               middle + QPointF(half, -half / 2)};
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(theme::quiet_text, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPolyline(chevron, std::size(chevron));
    painter_.restore();
}

void BandPainter::paint_marks(const Item& item) {
    const dw::Edit& edit = item.object.edit;
    const Value value = geometry_.store().GetItem(item.row, item.object.column);
    // A null marks nothing, not even a choice whose data is an empty text.
    const auto holds = [&](const QString& data) { return !value.is_null() && value.text() == data; };
    if (edit.style == dw::Edit::Style::CheckBox)
        return paint_mark(item, item.rect, edit.caption, holds(edit.on));
    for (int index = 0; const dw::Code& code : edit.codes)
        paint_mark(item, geometry_.choice_rect(item.object, item.rect, index++), code.display,
                   holds(code.data));
}

void BandPainter::paint_mark(const Item& item, const QRect& room, const QString& caption, bool on) {
    const int side = std::min(scale_.dots(13), room.height());
    const bool ruled = geometry_.is_ruled(item.object);
    // A lone box in a grid's cell is centred: in a room of 60 with a side of 13 it is indented by
    // 23. With a caption it starts 5 dots in, like the texts of the cells around it, and outside a
    // grid at the very edge.
    const int indent = ruled && caption.isEmpty() ? (room.width() - side) / 2 : ruled ? scale_.dots(5) : 0;

    QStyleOptionButton option;
    option.rect = {room.left() + indent, room.top() + (room.height() - side) / 2, side, side};
    option.state = on ? QStyle::State_On : QStyle::State_Off;
    // Marks in a grid or on paper are drawn as enabled even when closed, so that their state is
    // not greyed out; the mouse, by contrast, lights up only open ones.
    option.state.setFlag(QStyle::State_Enabled, item.open || ruled || !on_screen());
    option.state.setFlag(QStyle::State_MouseOver, item.open && item.is(item.activity.hovered));
    option.state.setFlag(QStyle::State_HasFocus, item.is(item.activity.focused));
    const bool box = item.object.edit.style == dw::Edit::Style::CheckBox;
    QApplication::style()->drawPrimitive(box ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton,
                                         &option, &painter_);

    painter_.setFont(scale_.font(item.object.font));
    painter_.setPen(ink(item.object));
    painter_.drawText(room.adjusted(indent + side + scale_.dots(4), 0, 0, 0), Qt::AlignVCenter, caption);
}

void BandPainter::paint_line(const Item& item) {
    // At least one pixel wide, whatever the scale makes of a thin pen.
    painter_.setPen(QPen(ink(item.object), std::max(1, scale_.y(item.object.pen_width))));
    // bottomRight() lies one pixel short of left plus width and top plus height. The added point
    // restores the true end, so a line of height 0 comes out level, not slanting up by a pixel.
    painter_.drawLine(item.rect.topLeft(), item.rect.bottomRight() + QPoint(1, 1));
}

void BandPainter::paint_button(const Item& item) {
    const dw::Object& object = item.object;
    // A button in the detail band needs a record to act on; in a strip with row 0 its panel,
    // picture and caption are all drawn as disabled.
    const bool usable = object.band.kind != dw::Band::Kind::Detail || item.row > 0;
    QStyleOptionButton option;
    option.rect = item.rect;
    option.state = item.is(item.activity.pressed) ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state.setFlag(QStyle::State_Enabled, usable);
    option.state.setFlag(QStyle::State_MouseOver, item.is(item.activity.hovered));
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter_);

    const int inset = scale_.dots(2);
    // The picture goes over the panel and under the caption, inset so that the button's edge stays
    // visible.
    if (!object.filename.isEmpty())
        pictures::draw(painter_, item.rect.adjusted(inset, inset, -inset, -inset), object.filename, usable);
    painter_.setFont(scale_.font(object.font));
    painter_.setPen(usable ? ink(object) : theme::disabled_text);
    painter_.drawText(item.rect, Qt::AlignCenter, object.text);
}

/// Square boxes that touch share their line.
void BandPainter::paint_box(const QRect& rect, const QColor& line, const QBrush& fill, bool rounded) {
    // A square outline without a fill goes to draw_outline(); only rounded or filled boxes need
    // the brush below.
    if (!rounded && fill.style() == Qt::NoBrush)
        return draw_outline(painter_, rect, line, on_screen() ? 1 : scale_.dots(0.5));
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, rounded);
    painter_.setPen(
        QPen(line, on_screen() ? 1 : scale_.dots(0.5), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(fill);
    // Half a pixel inwards puts the middle of a one-pixel pen on the middle of the pixels, so the
    // line is sharp and stays inside the rectangle, unlike a square box's line.
    if (rounded)
        painter_.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    else
        painter_.drawRect(rect);
    painter_.restore();
}

// Decides which values look like entry fields. paint_ground() fills them as rounded boxes and
// paint_border() rounds their frame by the same test, so that fill and frame match. A simple box
// counts only in a form; elsewhere it is just a frame.
bool BandPainter::is_field(const dw::Object& object) const {
    const bool in_form = geometry_.store().definition().style == dw::Style::Form;
    const bool framed = object.border == dw::Border::Lowered || (in_form && object.border == dw::Border::Box);
    const bool shows_value = object.kind == Kind::Column || object.kind == Kind::Compute;
    return on_screen() && framed && shows_value && !geometry_.is_ruled(object) && !has_marks(object);
}

QColor BandPainter::ink(const dw::Object& object) const {
    const QColor colour = theme::colour(object.color);
    // On paper the theme's ordinary text colour is replaced by pure black; a colour chosen for the
    // object itself is kept.
    return !on_screen() && colour == theme::text ? QColor(Qt::black) : colour;
}

} // namespace riri::dwview
