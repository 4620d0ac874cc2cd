/*
 * Draws the view on the screen. paintEvent first lets settle() finish, then fills the ground and
 * paints the scrolling part and the frozen columns as two panes, with the tint of a dragged column
 * on top. Each pane goes from the background layer through the strips to the foreground layer, and
 * activity_in supplies what is hovered, pressed, focused or being typed in each strip. That state
 * comes from the mouse handling and the editor; the painting after settle() only reads it.
 */
#include "runtime/ui/dwview/view.h"

#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace riri::dwview {
namespace {

using BandKind = dw::Band::Kind;

// The alpha of 0x28, 40 out of 255, lets the column's text show through.
constexpr QColor dragged_column_tint{0x25, 0x6b, 0xc4, 0x28};

bool scrolls(const Strip& strip) {
    return strip.band.kind != BandKind::Header && strip.band.kind != BandKind::Footer;
}

} // namespace

void View::paintEvent(QPaintEvent* event) {
    {
        // True only if the event's region leaves no part of the viewport out, and only while
        // settle() runs: the closing brace puts the old value back.
        const QScopedValueRollback whole(painting_all_,
                                         QRegion(viewport()->rect()).subtracted(event->region()).isEmpty());
        settle();
    }
    if (preview_)
        return;
    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    const QColor own = theme::colour(owner_->definition().color);
    // A colour with alpha 0 counts as none and gives way to the theme's.
    painter.fillRect(all, own.alpha() > 0 ? own : is_form() ? theme::face : theme::field);
    if (!owner_->has_object())
        return;

    const int frozen = frozen_width();
    const QRect scrolled = all.adjusted(frozen, 0, 0, 0);
    const int offset = horizontalScrollBar()->value();
    // The frozen columns show no title; it stands in the part that scrolls.
    const QRect titles = scrolled.translated(offset, 0);
    // With 120 frozen, a viewport 800 wide and an offset of 300, this pane fills x = 120 to 799
    // with content from 420 to 1099, and the frozen pane shows content from 0 to 119.
    paint_pane(painter, scrolled, offset, titles);
    if (frozen > 0) {
        paint_pane(painter, {0, 0, frozen, all.height()}, 0, titles);
        painter.fillRect(frozen - 1, 0, 1, all.height(), theme::disabled_text);
    }
    if (gesture_.kind == Gesture::Kind::Dragging)
        paint_drag(painter);
}

void View::paint_pane(QPainter& painter, const QRect& pane, int offset, const QRect& titles) const {
    // Content coordinates: the painter is moved back by offset below, so clips and strips are all
    // given in these.
    const QRect area = pane.translated(offset, 0);
    const BandGeometry bands = geometry();
    BandPainter objects(painter, bands, BandPainter::Medium::Screen);
    objects.show_titles_within(titles.left(), titles.right());
    const auto paint = [&](const Strip& strip) {
        objects.paint(strip, area.left(), area.right(), activity_in(strip));
    };

    std::vector<QRect> pictures;
    // The foreground is painted last, but its pictures are gathered now because the objects
    // painted before it have to keep clear of them.
    bands.for_each(layer(BandKind::Foreground), area.left(), area.right(),
                   [&](const dw::Object& object, const QRect& rect) {
                       if (object.kind == dw::Object::Kind::Picture)
                           pictures.push_back(rect);
                   });
    objects.keep_clear(std::move(pictures));

    painter.save();
    painter.translate(-offset, 0);
    painter.setClipRect(area);
    paint(layer(BandKind::Background));
    for (const Strip& strip : strips()) {
        const QRect room = scrolls(strip) ? body() : viewport()->rect();
        // Replaces the clip of the strip before instead of narrowing it. Strips that scroll are
        // kept within body(), so they cannot run over the header or footer.
        painter.setClipRect(area.left(), room.top(), area.width(), room.height());
        paint_ground(painter, strip, area.left(), area.right());
        paint(strip);
    }
    painter.setClipRect(area);
    paint(layer(BandKind::Foreground));
    painter.restore();
}

void View::paint_ground(QPainter& painter, const Strip& strip, int left, int right) const {
    if (is_form())
        return;
    const bool grid = geometry().is_grid();
    // QRect::right() is the last pixel inside, hence the 1: from 420 to 1099 makes 680.
    QRect area(left, strip.top, right - left + 1, strip.height);
    const auto rule = [&](int y, const QColor& colour) {
        painter.fillRect(left, y, area.width(), 1, colour);
    };

    if (strip.is_detail()) {
        const bool current = strip.row == owner_->GetRow();
        // The order decides: selection hides the mark of the current row, and that hides the
        // alternate shade of even rows.
        if (owner_->IsSelected(strip.row))
            painter.fillRect(area, theme::selected_row);
        else if (grid && current)
            painter.fillRect(area, theme::hover);
        else if (grid && strip.row % 2 == 0)
            painter.fillRect(area, theme::alternate_row);
        if (grid)
            rule(area.bottom(), theme::grid_line);
        if (const int side = scale_.dots(10); current && !indicator_.isEmpty())
            pictures::draw(painter, {scale_.dots(3), area.center().y() - side / 2, side, side}, indicator_);
    } else if (grid && strip.band.kind == BandKind::Header) {
        // Only the headings get this ground; whatever the header holds above them keeps the view's
        // own.
        area.setTop(geometry().headings_top());
        painter.fillRect(area, theme::header);
        if (area.top() > 0)
            rule(area.top(), theme::border);
        rule(area.bottom(), theme::border);
    } else if (grid) {
        painter.fillRect(area, theme::face);
        rule(strip.band.kind == BandKind::Footer ? area.top() : area.bottom(), theme::border);
    }
}

void View::paint_drag(QPainter& painter) const {
    // Looked up by name on each paint, as the definition may have lost the column since the drag
    // began.
    const dw::Object* cell = owner_->definition().object(gesture_.cell);
    if (!cell)
        return;
    const int top = geometry().headings_top();
    const int height = viewport()->height() - top;
    const QRect column = scrolled(scale_.rect(*cell)).translated(pointer_.x() - gesture_.start.x(), 0);
    painter.fillRect(column.left(), top, column.width(), height, dragged_column_tint);
    // Finds the gap just as drop_heading does, so the line stands where a release would put the
    // column.
    const int edge = edge_after(cells_before(unscrolled(pointer_.x())));
    // Moved one pixel left to straddle the edge: for an edge at 200 it covers 199 and 200.
    painter.fillRect(scrolled({edge, top, 2, height}).translated(-1, 0), theme::accent);
}

Activity View::activity_in(const Strip& strip) const {
    Activity activity;
    activity.locked = !isEnabled() || owner_->definition().read_only;
    // Strips other than detail rows count as row 0, so a hovered or pressed object there is
    // matched by the same tests.
    const Row row = strip.is_detail() ? strip.row : 0;
    if (row == hovered_row_)
        activity.hovered = hovered_;
    // Compared with the hovered name, so a held button looks pressed only while the pointer is
    // over it.
    if (gesture_.kind == Gesture::Kind::Button && gesture_.row == row && gesture_.object == activity.hovered)
        activity.pressed = gesture_.object;
    if (row == 0)
        return activity;

    activity.shade_closed = geometry().is_grid() && has_open_cell(row);
    if (row != owner_->GetRow())
        return activity;
    const QString column = owner_->GetColumnName();
    // An open list counts as focus, so its cell stays marked while the view itself lacks the
    // focus.
    if ((hasFocus() || list_) && !activity.locked && owner_->can_focus(row, column))
        activity.focused = column;
    // A visible editor covers the cell and shows the entry itself; otherwise a pending entry has
    // to be painted from its text.
    if (editor_.is_open() && !editor_.widget()->isHidden()) {
        activity.covered = column;
    } else if (owner_->has_pending_entry()) {
        activity.pending = column;
        activity.entry = owner_->GetText();
    }
    return activity;
}

} // namespace riri::dwview
