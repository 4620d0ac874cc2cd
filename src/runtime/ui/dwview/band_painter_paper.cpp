#include "runtime/ui/dwview/band_painter.h"

#include "runtime/ui/dwview/nested_report.h"

namespace riri::dwview {
namespace {

using Kind = dw::Object::Kind;

} // namespace

void BandPainter::print(const Strip& strip, const Cutout& cutout) {
    const QRect& part = cutout.part;
    const Activity nothing;
    // The heading is drawn over a sheet whose own part has already coloured its bands.
    if (!cutout.only_heading)
        paint_band_colour(strip, part.left(), std::min(part.right(), geometry_.right_edge()));
    geometry_.for_each(strip, part.left(), part.right(), [&](const dw::Object& object, const QRect& rect) {
        if (cutout.only_cells && !repeats(object, rect, cutout))
            return;
        const Item item{object, rect, strip.row, nothing, false};
        if (cutout.heading_end > 0 && is_page_heading(item, strip, cutout.heading_end) != cutout.only_heading)
            return;
        Cutout within = cutout;
        within.outside_rows = cutout.outside_rows || !strip.is_detail();
        within.heading_end = 0;
        within.only_heading = false;
        if (object.kind == Kind::Report)
            paint_report(item, part.top(), part.bottom() + 1, true,
                         [&](BandPainter& nested, const Strip& inner) { nested.print(inner, within); });
        else if (const std::optional<QRect> place = place_on_paper(item, cutout))
            paint({object, *place, strip.row, nothing, false});
    });
}

/// The cells that begin each further sheet bring their headings along, and what is drawn in these headings,
/// such as a corner's lines and captions; the report in which they lie, but no title. A tabular report in
/// another's rows has no grid's cells: all of it that lies there goes along, unless it is only a frame
/// round further reports.
bool BandPainter::repeats(const dw::Object& object, const QRect& rect, const Cutout& cutout) const {
    if (object.kind == Kind::Report || geometry_.is_ruled(object))
        return true;
    const bool within = std::min(rect.left(), rect.right()) >= cutout.part.left() &&
                        std::max(rect.left(), rect.right()) <= cutout.part.right() + 1;
    if (geometry_.store().definition().style == dw::Style::Tabular)
        return within && geometry_.depth() > 0 && !cutout.outside_rows &&
               !geometry_.has_report({dw::Band::Kind::Detail});
    const bool in_headings = object.band.kind == dw::Band::Kind::Header &&
                             std::min(rect.top(), rect.bottom()) >= geometry_.headings_top();
    return geometry_.is_grid() && in_headings && within;
}

/// What stands over the page in the header of the report itself and begins before `first_sheet_end`: all
/// that stands above the headings of the columns, such as the title, the line that names the unit and the
/// page's number, whatever columns it lies over. A heading over a run of the columns, which may stand above
/// theirs, stays with them; one over every column is the report's title.
bool BandPainter::is_page_heading(const Item& item, const Strip& strip, int first_sheet_end) const {
    const QRect& rect = item.rect;
    if (geometry_.depth() > 0 || strip.band.kind != dw::Band::Kind::Header ||
        std::min(rect.left(), rect.right()) >= first_sheet_end || geometry_.is_ruled(item.object) ||
        rect.center().y() >= geometry_.headings_top())
        return false;
    return heads_columns(item) != Heads::Columns;
}

/// A title across several sheets stands on each. What reaches over the paper's edge is narrowed, or moved in;
/// a grid's cell only narrowed, as moving it would lay it over its neighbours. A heading over a run of
/// columns that the sheets part stands over its columns on each of those sheets.
std::optional<QRect> BandPainter::place_on_paper(const Item& item, const Cutout& cutout) const {
    const QRect& part = cutout.part;
    QRect place = item.rect;
    if (item.object.kind == Kind::Line)
        return place;
    const bool is_wide = place.width() > cutout.paper_width;
    if (!is_wide && place.top() <= part.bottom() && place.bottom() >= part.top() &&
        (place.left() < part.left() || place.right() > part.right()) &&
        heads_columns(item) != Heads::Nothing) {
        if (place.left() > part.right() || place.right() < part.left())
            return std::nullopt;
        place.setLeft(std::max(place.left(), part.left()));
        place.setRight(std::min(place.right(), part.right()));
        return place;
    }
    if (place.top() > part.bottom() || place.bottom() < part.top() ||
        (is_wide ? place.right() : place.left()) < part.left() ||
        (item.object.kind == Kind::Button && !cutout.with_buttons))
        return std::nullopt;
    if (!is_wide && place.right() < cutout.paper_end)
        return place;

    place.setLeft(std::max(place.left(), part.left()));
    place.setRight(std::min(place.right(), is_wide ? part.right() : cutout.paper_end - 1));
    if (geometry_.is_ruled(item.object))
        return place;
    place.setWidth(
        std::min(std::max(place.width(), room_for_text(item.object, item.row)), cutout.paper_width));
    place.moveRight(std::min(place.right(), cutout.paper_end - 1));
    return place;
}

/// A heading of the grid, or a text that reaches from the left edge of one of the rows' cells to the right
/// edge of a further one; with every cell within it, a title.
BandPainter::Heads BandPainter::heads_columns(const Item& item) const {
    const dw::Object& heading = item.object;
    if (heading.band.kind != dw::Band::Kind::Header)
        return Heads::Nothing;
    if (geometry_.is_ruled(heading))
        return Heads::Columns;
    const DataStore& store = geometry_.store();
    if ((heading.kind != Kind::Text && heading.kind != Kind::Compute) || store.RowCount() == 0)
        return Heads::Nothing;
    const dw::Band detail{dw::Band::Kind::Detail};
    const Row row = std::clamp<Row>(item.row, 1, store.RowCount());
    const QRect& over = item.rect;
    bool from_edge = false;
    bool to_edge = false;
    int within = 0;
    int beside = 0;
    geometry_.for_each({detail, row, 0, geometry_.height(detail, row)}, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), [&](const dw::Object& cell, const QRect& rect) {
                           if (cell.kind != Kind::Column && cell.kind != Kind::Compute)
                               return;
                           from_edge |= rect.left() == over.left();
                           to_edge |= rect.right() == over.right();
                           (rect.left() >= over.left() && rect.right() <= over.right() ? within : beside)++;
                       });
    if (!from_edge || !to_edge || within < 2)
        return Heads::Nothing;
    return beside == 0 ? Heads::EveryColumn : Heads::Columns;
}

} // namespace riri::dwview
