/*
 * Works out which pixels each object of a band covers for a given row, and what sort of content it
 * holds, so that painting and pointing agree. The constructor gathers the visible nested reports;
 * pushes() turns their growth into downward shifts, which height(), for_each() and spot_of() apply
 * alike. The places come from rect(), which works in the band's own coordinates and adds the
 * strip's top last. Designed positions are in units and pass through the scale before they meet
 * pixels. The geometry keeps references to the store and scale and pointers into the definition's
 * objects, so these must outlive it and the list of objects must stay put.
 */
#include "runtime/ui/dwview/band_geometry.h"

#include "runtime/datawindow/properties.h"
#include "runtime/ui/dwview/nested_report.h"

#include <QFontMetrics>

namespace riri::dwview {
namespace {

using Kind = dw::Object::Kind;
using BandKind = dw::Band::Kind;
using EditStyle = dw::Edit::Style;

constexpr QChar password_dot(0x25cf);
/// Objects that leave no more than this many units of their band free are meant to fill it.
constexpr int band_slack = 40;
/// A caption up to this much too wide is set smaller.
constexpr double caption_give = 1.25;
/// A cell designed narrower, in units, carries a value that is not to be seen.
constexpr int narrowest_seen_cell = 16;

bool holds_value(const dw::Object& object) {
    return object.kind == Kind::Column || object.kind == Kind::Compute;
}

} // namespace

// Letters and marks are let through, but at least one ASCII digit must turn up: "A-12" is a
// number, while "abc", "1 2", "1,200" and an empty text are not. Digits of other scripts fail both
// tests and end the search.
bool is_number(QStringView text) {
    bool has_digit = false;
    for (const QChar character : text) {
        if (character.isDigit() && character.unicode() < 0x80)
            has_digit = true;
        else if (!(character.unicode() < 0x80 &&
                   (character.isLetter() || QStringView(u"-+./()").contains(character))))
            return false;
    }
    return has_digit;
}

// The pair has to go first: were CR replaced before it, "a\r\nb" would become two breaks with an
// empty line between.
QString with_line_breaks(QString text) {
    return text.replace(QString("\r\n"), QString("\n")).replace(QChar('\r'), QChar('\n'));
}

bool has_list(const dw::Object& object) {
    return object.kind == Kind::Column && (object.edit.style == EditStyle::DropDownDataWindow ||
                                           object.edit.style == EditStyle::DropDownList);
}

bool has_marks(const dw::Object& object) {
    return object.kind == Kind::Column &&
           (object.edit.style == EditStyle::CheckBox || object.edit.style == EditStyle::RadioButtons);
}

BandGeometry::BandGeometry(const DataStore& store, const Scale& scale, const PagePlace* page, int depth)
    : store_(store), scale_(scale), page_(page), depth_(depth) {
    for (const dw::Object& object : store.definition().objects)
        if (object.kind == Kind::Report && object.visible)
            reports_.push_back(&object);
    // pushes() relies on this order, for a report's own shift is read from the reports already
    // handled above it.
    std::ranges::stable_sort(reports_, {}, &dw::Object::y);
}

bool BandGeometry::has_report(dw::Band band) const {
    return std::ranges::find(reports_, band, &dw::Object::band) != reports_.end();
}

bool BandGeometry::is_grid() const {
    return store_.definition().is_grid();
}

// A band with no designed height stays at 0 unless it may grow by itself, even if a nested report
// lies in it.
int BandGeometry::height(dw::Band band, Row row) const {
    const dw::BandFormat* format = store_.definition().band(band);
    if (!format || (format->height == 0 && !format->auto_height))
        return 0;
    // The largest possible y lies below every edge, so this takes in all the shifts of the band.
    int growth = pushed(pushes(band, row), std::numeric_limits<int>::max());
    // A text that needs less than its designed height gives a negative difference, which max()
    // drops, so the band does not shrink below its design.
    if (format->auto_height)
        for (const dw::Object& object : store_.definition().objects)
            if (object.band == band && object.auto_height && object.visible)
                growth = std::max(growth, text_height(object, row) - scale_.y(object.height));
    return scale_.y(format->height) + growth;
}

int BandGeometry::right_edge() const {
    int edge = 0;
    for (const dw::Object& object : store_.definition().objects)
        if (object.visible && object.band.kind != BandKind::Foreground && object.kind != Kind::Report)
            edge = std::max(edge, object.x + object.width);
    // Up to here the edge is in units; it must become pixels before it is compared with the nested
    // reports, which measure themselves in pixels. Those were left out above because their
    // designed width says nothing of how wide their contents are.
    edge = scale_.x(edge);
    for (const dw::Object* object : reports_)
        if (const auto report = NestedReport::of(*this, *object, 1))
            edge = std::max(edge, report->geometry().right_edge());
    return edge;
}

// Hidden objects count too. The edge is the designed one, without the growth that height() adds.
int BandGeometry::lower_edge(dw::Band band) const {
    int edge = 0;
    for (const dw::Object& object : store_.definition().objects)
        if (object.band == band)
            edge = std::max(edge, object.y + object.height);
    return scale_.y(edge);
}

int BandGeometry::headings_top() const {
    const Definition& definition = store_.definition();
    // Outside a grid, only the names tie a heading to its column: a label beside a unit's name may lie over
    // a column just as well.
    const auto heads_a_column = [&](const dw::Object& object) {
        if (is_grid())
            return is_ruled(object);
        const dw::Object* cell =
            object.name.endsWith(u"_t") ? definition.object(object.name.chopped(2)) : nullptr;
        return cell && cell->band.kind == BandKind::Detail;
    };
    // With no heading found, the whole header height is the answer. Headings at 120 and 124 in a
    // header of 200 give 120, scaled; one at 36 is within the slack and gives 0, so nothing counts
    // as a title above it.
    int top = definition.header.height;
    for (const dw::Object& object : definition.objects)
        if (object.band.kind == BandKind::Header && heads_a_column(object))
            top = std::min(top, object.y);
    return top <= band_slack ? 0 : scale_.y(top);
}

void BandGeometry::for_each(const Strip& strip, int left, int right,
                            const std::function<void(const dw::Object&, const QRect&)>& visit) const {
    // Worked out once for the whole strip, since each call measures the nested reports of the band
    // again.
    const std::vector<Push> below = pushes(strip.band, strip.row);
    const auto offer = [&](const dw::Object& object) {
        if (!object.visible)
            return;
        // Only a line may run backwards; anything else of negative size is not there at all.
        if (object.kind != Kind::Line && (object.width < 0 || object.height < 0))
            return;
        // QRect::right() is one less than left plus width, so a line from 100 with a width of -40
        // has its right at 59 and is tested as reaching from 59 to 100. The added 1 lets an
        // upright line of no width count at its own x.
        const QRect place = rect(object, strip, below);
        if (std::max(place.left(), place.right() + 1) >= left &&
            std::min(place.left(), place.right()) <= right)
            visit(object, place);
    };
    for (const dw::Object& object : store_.definition().objects) {
        if (object.band != strip.band)
            continue;
        // Only objects with expressions pay for a copy worked out for the row; offer() then judges
        // visibility and size by the result, not by the design.
        if (object.expressions.empty())
            offer(object);
        else
            offer(in_row(object, strip.row));
    }
}

std::optional<Spot> BandGeometry::spot_at(const Strip& strip, QPoint point) const {
    std::optional<Spot> found;
    // Objects come in painting order and each hit replaces the one before, so the last, which lies
    // on top, is kept.
    for_each(strip, point.x(), point.x(), [&](const dw::Object& object, const QRect& place) {
        if (object.kind != Kind::Line && place.contains(point))
            found = {object, place};
    });
    return found;
}

std::optional<Spot> BandGeometry::spot_of(const Strip& strip, const QString& name) const {
    const dw::Object* object = store_.definition().object(name);
    if (!object || object->band != strip.band)
        return {};
    // An expression may hide the object in this row alone, so visibility is asked of the
    // worked-out copy.
    const dw::Object shown = in_row(*object, strip.row);
    if (!shown.visible)
        return {};
    return Spot{shown, rect(shown, strip, pushes(strip.band, strip.row))};
}

bool BandGeometry::is_ruled(const dw::Object& object) const {
    if (!is_grid() || !(holds_value(object) || object.kind == Kind::Text))
        return false;
    // A cross-tab's heading over a run of its built columns is a cell of the upper heading row.
    const std::optional<dw::Crosstab>& crosstab = store_.definition().crosstab;
    return !object.grid_cell.isEmpty() || (object.band.kind == BandKind::Detail && holds_value(object)) ||
           (crosstab && object.band.kind == BandKind::Header &&
            crosstab->built_objects.contains(object.name));
}

bool BandGeometry::is_unseen(const dw::Object& cell) const {
    // The width is the designed one in units, so the answer does not change with the scale.
    return is_ruled(cell) && cell.width < narrowest_seen_cell;
}

bool BandGeometry::is_figure(const dw::Object& object, Row row) const {
    if (object.kind == Kind::Compute) {
        // A computed field has no fixed type here, so the value it gives in this row decides.
        const Value value = store_.evaluate(object.expression, row, page_);
        return value.is_number() || value.is_date() || (value.is_text() && is_number(value.text()));
    }
    if (is_figure_in_every_row(object))
        return true;
    const auto& columns = store_.definition().columns;
    if (object.kind != Kind::Column || object.column < 1 || object.column > std::ssize(columns) ||
        has_list(object) || has_marks(object))
        return false;
    // What is left is a column of characters, judged by the stored text. Rows count from 1; row 0,
    // which stands for no record, and rows past the end are turned away before the store is asked.
    return row >= 1 && row <= store_.RowCount() && is_number(store_.GetItem(row, object.column).text());
}

bool BandGeometry::is_figure_in_every_row(const dw::Object& object) const {
    const auto& columns = store_.definition().columns;
    // Columns count from 1, and the range must be checked before the index below is used. Lists
    // and marks are excluded because they show something other than the stored amount.
    return object.kind == Kind::Column && object.column >= 1 && object.column <= std::ssize(columns) &&
           !has_list(object) && !has_marks(object) &&
           columns[object.column - 1].type.kind != dw::ColumnType::Kind::Char;
}

bool BandGeometry::is_cut_off(const dw::Object& caption) const {
    const QFontMetrics metrics(scale_.font(caption.font));
    const QRect place = scale_.rect(caption);
    const int lines = std::max(1, place.height() / metrics.height());
    const double give = caption.kind == Kind::Text && lines == 1 && !is_ruled(caption) ? caption_give : 1;
    // The widest line is held against the width of all the lines that fit, a rough measure of
    // wrapping. A plain text 120 wide in a single line of 100 passes, since 125 is allowed, and
    // the painter sets it smaller; at 130 it is cut off. Buttons and ruled cells get no such
    // allowance.
    return metrics.size(0, with_line_breaks(caption.text)).width() > place.width() * lines * give;
}

QString BandGeometry::text(const dw::Object& object, Row row) const {
    if (!holds_value(object))
        return object.text;
    const QString shown = store_.display_text(row, object.name, page_);
    // The first row of a page shows its value even when it repeats the row before, which the
    // reader no longer sees. The test also keeps row - 1 from being read for the very first row.
    const bool starts_page = row <= (page_ ? page_->rows.first : 1);
    if (object.suppress_repeats && !starts_page && shown == store_.display_text(row - 1, object.name, page_))
        return {};
    return object.edit.password ? QString(shown.size(), password_dot) : shown;
}

// text_height() takes this off both sides before wrapping, and the painter insets the text by the
// same amount; if the two differed, a text would wrap into more lines than its height allows for.
int BandGeometry::padding(const dw::Object& object) const {
    const bool framed = object.border != dw::Border::None && object.border != dw::Border::Underline;
    const bool in_table = store_.definition().style == dw::Style::Tabular;
    return is_ruled(object) ? scale_.dots(5) : framed || in_table ? scale_.dots(4) : 0;
}

QRect BandGeometry::arrow_rect(const QRect& field) const {
    const int width = std::min(scale_.dots(16), field.width());
    return {field.right() + 1 - width, field.top(), width, field.height()};
}

QRect BandGeometry::choice_rect(const dw::Object& object, const QRect& field, int index) const {
    // At least one choice is assumed, so neither division below can be by zero. Five codes with
    // two across make three rows, (5 + 1) / 2, and index 3 lands in the second column of the
    // second row.
    const int count = std::max<int>(1, object.edit.codes.size());
    const int across = object.edit.columns_across > 0 ? std::min(object.edit.columns_across, count) : count;
    const QSize size(field.width() / across, field.height() / ((count + across - 1) / across));
    return {field.topLeft() + QPoint(index % across * size.width(), index / across * size.height()), size};
}

dw::Object BandGeometry::in_row(const dw::Object& object, Row row) const {
    return dw::for_row(object, [&](const QString& text) { return store_.evaluate(text, row, page_); });
}

std::vector<BandGeometry::Push> BandGeometry::pushes(dw::Band band, Row row) const {
    std::vector<Push> found;
    for (const dw::Object* object : reports_)
        if (const auto report = object->band == band ? NestedReport::of(*this, *object, row) : nullptr) {
            // A report shorter than its place gives 0 and does not pull up what lies below. Say A
            // ends at 100 and grows by 30 pixels, and B starts at 120, ends at 170 and grows by
            // 20: the pushes are 30 from 100 on and 50 from 170 on.
            const int growth = std::max(0, report->height() - scale_.rect(*object).height());
            found.push_back({object->y + object->height, pushed(found, object->y) + growth});
        }
    return found;
}

// Each push already contains those above it, so the largest one that applies is the whole shift;
// adding them up would count the upper reports twice.
int BandGeometry::pushed(const std::vector<Push>& pushes, int y) {
    int pixels = 0;
    for (const Push& push : pushes)
        if (y >= push.edge)
            pixels = std::max(pixels, push.pixels);
    return pixels;
}

QRect BandGeometry::rect(const dw::Object& object, const Strip& strip,
                         const std::vector<Push>& pushes) const {
    QRect place = scale_.rect(object).translated(0, pushed(pushes, object.y));
    if (const auto report = NestedReport::of(*this, object, strip.row))
        place.setSize({report->geometry().right_edge() - place.left(), report->height()});
    else if (object.auto_height)
        place.setHeight(std::max(place.height(), text_height(object, strip.row)));
    // Ruled cells are stretched so that their lines meet. Cells of rows fill the strip; elsewhere
    // an edge is moved only if the gap to the band's edge is within the slack. In a header of 100
    // a heading at 20 with a height of 50 leaves 20 above and 30 below, and so fills it.
    if (const dw::BandFormat* format = store_.definition().band(strip.band); format && is_ruled(object)) {
        if (strip.is_detail() || object.y <= band_slack)
            place.setTop(0);
        if (strip.is_detail() || format->height - object.y - object.height <= band_slack)
            place.setBottom(strip.height - 1);
    }
    // The strip's top comes last, because the edges set above are counted from the band's own top.
    return place.translated(0, strip.top);
}

int BandGeometry::text_height(const dw::Object& object, Row row) const {
    // The room has no height of its own; only its width matters, as the wrapped text runs on below
    // it.
    const QRect room(0, 0, scale_.rect(object).width() - 2 * padding(object), 0);
    const QFontMetrics metrics(scale_.font(object.font));
    return metrics.boundingRect(room, Qt::TextWordWrap, text(object, row)).height() + scale_.dots(4);
}

} // namespace riri::dwview
