#include "runtime/ui/dwview/grid_fit.h"

#include "runtime/ui/dwview/band_painter_text.h"

#include <QFontMetrics>

#include <map>
#include <tuple>

namespace riri::dwview {

/// The first row of each value of a column, found once for each column and range of rows while the rows
/// stay as they are: a fit over all rows asks for them in its figures and again in its texts.
class GridFit::Firsts {
public:
    explicit Firsts(const DataStore& store) : store_(store) {}

    const std::vector<Row>& of(int column, RowRange rows) {
        auto [found, added] = known_.try_emplace({column, rows.first, rows.last});
        if (added)
            found->second = store_.first_of_each_value(column, rows);
        return found->second;
    }

private:
    const DataStore& store_;
    std::map<std::tuple<int, Row, Row>, std::vector<Row>> known_;
};

namespace {

using BandKind = dw::Band::Kind;

/// Characters; a longer entry is a slip of the hand, and is not given room.
constexpr int longest_amount = 16;
/// Fewer rows are all looked at, however they are shown.
constexpr int screenful = 100;

int width_for(const BandGeometry& geometry, const dw::Object& object, const QString& text) {
    return extent_of(geometry.scale().font(object.font), with_line_breaks(text)) +
           2 * geometry.padding(object) + 2;
}

/// A tabular report's columns of figures (numbers, dates and times) or else those of texts, and with the
/// texts its computed fields, from left to right.
std::vector<const dw::Object*> cells_in_rows(const Definition& definition, bool figures) {
    const auto wanted = [&](const dw::Object& object) {
        if (object.kind == dw::Object::Kind::Compute)
            return !figures;
        return object.kind == dw::Object::Kind::Column && !has_list(object) && !has_marks(object) &&
               (definition.columns[object.column - 1].type.kind != dw::ColumnType::Kind::Char) == figures;
    };
    std::vector<const dw::Object*> cells;
    for (const dw::Object& object : definition.objects)
        if (object.visible && object.band.kind == BandKind::Detail && wanted(object))
            cells.push_back(&object);
    std::ranges::stable_sort(cells, {}, &dw::Object::x);
    return cells;
}

/// What may be widened, from left to right and without overlaps. In a tabular report, its columns of
/// figures, and then its computed fields and columns of texts, which may hold numbers, where they overlap
/// none of them.
std::vector<const dw::Object*> cells_of(const BandGeometry& geometry) {
    const Definition& definition = geometry.store().definition();
    if (geometry.is_grid())
        return definition.grid_cells();
    if (definition.style != dw::Style::Tabular)
        return {};
    std::vector<const dw::Object*> cells;
    for (const dw::Object* figure : cells_in_rows(definition, true))
        if (cells.empty() || figure->x >= cells.back()->x + cells.back()->width)
            cells.push_back(figure);
    const auto apart = [](const dw::Object* one, const dw::Object* other) {
        return one->x >= other->x + other->width || other->x >= one->x + one->width;
    };
    const std::size_t figures = cells.size();
    for (const dw::Object* other : cells_in_rows(definition, false))
        if (std::ranges::all_of(cells, [&](const dw::Object* cell) { return apart(other, cell); }))
            cells.push_back(other);
    if (cells.size() > figures)
        std::ranges::stable_sort(cells, {}, &dw::Object::x);
    return cells;
}

/// The name of the cell that the object is, or stands above or below; empty if there is none.
QString cell_of(const BandGeometry& geometry, const std::vector<const dw::Object*>& cells,
                const dw::Object& object) {
    if (geometry.is_grid())
        return !geometry.is_ruled(object)   ? QString()
               : object.grid_cell.isEmpty() ? object.name
                                            : object.grid_cell;
    const auto found = std::ranges::lower_bound(cells, object.x, {}, &dw::Object::x);
    return found != cells.end() && (*found)->x == object.x && (*found)->width == object.width ? (*found)->name
                                                                                              : QString();
}

/// What decides the length of a number's text under any format: its sign, and how many digits it has
/// before the point and after it, without the trailing zeros that a general format leaves off: 19100.00
/// is shown shorter than 18597.50.
struct Shape {
    bool negative = false;
    Decimal::Digits digits;

    explicit Shape(Decimal number) : negative(number.is_negative()), digits(number.normalized().digits()) {}
    friend auto operator<=>(const Shape&, const Shape&) = default;
};

/// A column shows the same text for the same value unless it hides repeats or a formula decides its format.
bool shown_by_value(const dw::Object& object) {
    return object.kind == dw::Object::Kind::Column && !object.suppress_repeats &&
           object.expression_of("format").isEmpty();
}

/// Whether the first row of each value shows every text that these rows show: where a column shows the same
/// text for the same value, or hides the repeats of one and the rows begin at the first, since then the
/// earliest row that shows a text is where its value first comes.
bool firsts_show_all(const dw::Object& object, RowRange rows) {
    return object.kind == dw::Object::Kind::Column && object.expression_of("format").isEmpty() &&
           (!object.suppress_repeats || rows.first <= 1);
}

/// Of many rows, only those worth formatting: of the numbers of each shape the largest, which a format
/// may round up into a longer text; of dates and times the earliest and the latest. Texts are all looked
/// at, for the numbers among them, each value once where that shows them all.
std::vector<Row> telling_rows(const DataStore& store, const dw::Object& object, RowRange rows,
                              GridFit::Firsts& firsts) {
    std::vector<Row> telling;
    const bool is_column = object.kind == dw::Object::Kind::Column;
    const bool is_text =
        is_column && store.definition().columns[object.column - 1].type.kind == dw::ColumnType::Kind::Char;
    if (is_text && rows.last - rows.first >= screenful && firsts_show_all(object, rows))
        return firsts.of(object.column, rows);
    if (rows.last - rows.first < screenful || is_text) {
        for (Row row = rows.first; row <= rows.last; ++row)
            telling.push_back(row);
        return telling;
    }
    if (!is_column && object.kind != dw::Object::Kind::Compute)
        return {};
    const dw::ColumnType::Kind kind =
        is_column ? store.definition().columns[object.column - 1].type.kind : dw::ColumnType::Kind::Number;
    if (kind == dw::ColumnType::Kind::Date || kind == dw::ColumnType::Kind::DateTime ||
        kind == dw::ColumnType::Kind::Time) {
        if (const auto ends = store.least_and_greatest(object.column, rows))
            telling = {ends->first, ends->second};
        return telling;
    }
    const Expression formula = is_column ? Expression() : store.compile(object.expression);
    std::map<Shape, std::pair<Decimal, Row>> largest;
    Value lowest, highest;
    Row earliest = rows.first, latest = rows.first;
    for (Row row = rows.first; row <= rows.last; ++row) {
        const Value value = is_column ? store.GetItem(row, object.column) : store.evaluate(formula, row);
        if (value.is_number()) {
            const Decimal number = value.decimal();
            const Decimal size = number.abs();
            auto [kept, added] = largest.try_emplace(Shape(number), size, row);
            if (!added && size > kept->second.first)
                kept->second = {size, row};
        } else if (!value.is_null()) {
            if (lowest.is_null() || value < lowest)
                std::tie(lowest, earliest) = std::pair(value, row);
            if (highest.is_null() || value > highest)
                std::tie(highest, latest) = std::pair(value, row);
        }
    }
    for (const auto& [shape, kept] : largest)
        telling.push_back(kept.second);
    if (!lowest.is_null())
        telling.insert(telling.end(), {earliest, latest});
    return telling;
}

/// A plain text column without a format or codes shows what it holds, or nothing where it suppresses a
/// repeat, so a row whose text is no longer than the longest figure found cannot show a longer one.
bool shown_as_held(const DataStore& store, const dw::Object& object) {
    return object.kind == dw::Object::Kind::Column && object.edit.style == dw::Edit::Style::Edit &&
           object.edit.codes.empty() && object.format.isEmpty() && object.expression_of("format").isEmpty() &&
           store.definition().columns[object.column - 1].type.kind == dw::ColumnType::Kind::Char;
}

/// The longest figure of a text column that shows what it holds. A figure is all ASCII, so a text beyond
/// it, such as a name, is passed over as it is stored; and once a figure is found, the stored length alone
/// rules most rows out. Only the rows left are read.
QString longest_held_figure(const BandGeometry& geometry, const dw::Object& object, RowRange rows) {
    const DataStore& store = geometry.store();
    QString longest;
    for (const Row row : store.rows_within_ascii(object.column, rows)) {
        if (!longest.isEmpty() && store.text_size(row, object.column) <= longest.size())
            continue;
        const Value held = store.GetItem(row, object.column);
        const QString* text = held.get_if<QString>();
        if (text ? text->size() > longest.size() && is_number(*text) : is_number(held.text()))
            if (const QString shown = geometry.text(object, row); shown.size() > longest.size())
                longest = shown;
    }
    return longest;
}

/// Digits are all as wide as each other, so the longest figure is the widest.
QString longest_figure(const BandGeometry& geometry, const dw::Object& object, RowRange rows,
                       GridFit::Firsts& firsts) {
    // The labels of a list or the marks of a check box are never figures.
    if (object.kind == dw::Object::Kind::Column && (has_list(object) || has_marks(object)))
        return {};
    const DataStore& store = geometry.store();
    if (shown_as_held(store, object))
        return longest_held_figure(geometry, object, rows);
    QString longest;
    const auto consider = [&](const QString& text) {
        if (text.size() > longest.size())
            longest = text;
    };
    for (const Row row : telling_rows(store, object, rows, firsts)) {
        if (!geometry.is_figure(object, row))
            continue;
        consider(geometry.text(object, row));
        // The editor shows every digit, where the format may round.
        if (object.tab > 0 && !store.definition().read_only && object.kind == dw::Object::Kind::Column)
            if (store.definition().columns[object.column - 1].type.is_number())
                consider(row == store.GetRow() && object.name == store.GetColumnName()
                             ? store.GetText().left(longest_amount)
                             : store.GetItem(row, object.column).text());
    }
    return longest;
}

/// The width of a text as the sum of its characters' advances, which is quick and no less than the text
/// needs; a character outside the basic plane is measured with its text.
class Advances {
public:
    explicit Advances(const QFont& font) : metrics_(font) {}

    int of(const QString& text) {
        int width = 0;
        for (const QChar character : text) {
            if (character.isSurrogate())
                return metrics_.horizontalAdvance(text);
            auto found = known_.find(character.unicode());
            if (found == known_.end())
                found = known_.insert(character.unicode(), metrics_.horizontalAdvance(character));
            width += *found;
        }
        return width;
    }

private:
    QFontMetrics metrics_;
    QHash<char16_t, int> known_;
};

/// The width of the widest name or code's label of these rows; 0 for other objects, and for one that
/// wraps and so finds room in its height, or grows its row to find it there.
int widest_text(const BandGeometry& geometry, const dw::Object& object, RowRange rows,
                GridFit::Firsts& firsts) {
    if ((object.kind != dw::Object::Kind::Column && object.kind != dw::Object::Kind::Compute) ||
        has_marks(object) || object.auto_height || geometry.is_figure_in_every_row(object))
        return 0;
    const QFont font = geometry.scale().font(object.font);
    if (geometry.scale().y(object.height) >= 2 * QFontMetrics(font).height())
        return 0;
    Advances advances(font);
    int widest = 0;
    const auto measure = [&](Row row) {
        if (!geometry.is_figure(object, row))
            widest = std::max(widest, advances.of(geometry.text(object, row)));
    };
    // Each value is measured once where it always reads the same.
    if (shown_by_value(object))
        std::ranges::for_each(firsts.of(object.column, rows), measure);
    else
        for (Row row = rows.first; row <= rows.last; ++row)
            measure(row);
    return widest;
}

/// The width of the widest label that a column's drop-down or code table can show, with room for the
/// drop-down's arrow where the column can be edited; 0 for an object without labels.
int widest_label(const BandGeometry& geometry, const dw::Object& object) {
    if (object.kind != dw::Object::Kind::Column || object.band.kind != BandKind::Detail || has_marks(object))
        return 0;
    Advances advances(geometry.scale().font(object.font));
    int widest = 0;
    for (const QString& label : geometry.store().labels(object.name))
        widest = std::max(widest, advances.of(label));
    if (widest > 0 && has_list(object) && object.tab > 0)
        widest += geometry.arrow_rect({0, 0, widest, 1}).width();
    return widest;
}

} // namespace

std::vector<Scale::Stretch> GridFit::for_all_rows(const BandGeometry& geometry, int widest_cell) {
    GridFit fit;
    fit.measure_headings(geometry, 0);
    const RowRange rows{1, geometry.store().RowCount()};
    Firsts firsts(geometry.store());
    fit.measure_figures(geometry, rows, firsts);
    fit.measure_texts(geometry, rows, widest_cell, firsts);
    return fit.stretches(geometry);
}

void GridFit::measure_headings(const BandGeometry& geometry, int spare) {
    headings_.clear();
    const auto cells = cells_of(geometry);
    for (const dw::Object& object : geometry.store().definition().objects) {
        const QString cell = cell_of(geometry, cells, object);
        const bool is_heading = object.band.kind == BandKind::Header || !geometry.is_grid();
        if (!is_heading || object.kind != dw::Object::Kind::Text || cell.isEmpty() || object.text.isEmpty() ||
            chosen_.contains(cell))
            continue;
        const int line_height = QFontMetrics(geometry.scale().font(object.font)).height();
        const bool wraps = geometry.scale().y(object.height) >= 2 * line_height;
        int& needed = headings_[cell];
        // A heading that breaks into lines of its own is as wide as its widest line; another that wraps
        // needs room for half of it.
        const bool has_lines = with_line_breaks(object.text).contains('\n');
        needed =
            std::max(needed, wraps && !has_lines
                                 ? width_for(geometry, object, object.text.left((object.text.size() + 1) / 2))
                                 : width_for(geometry, object, object.text) + spare);
    }
}

void GridFit::measure_figures(const BandGeometry& geometry, RowRange rows) {
    Firsts firsts(geometry.store());
    measure_figures(geometry, rows, firsts);
}

void GridFit::measure_figures(const BandGeometry& geometry, RowRange rows, Firsts& firsts) {
    widen(geometry, rows, [&](const dw::Object& object, RowRange shown) {
        const QString text = longest_figure(geometry, object, shown, firsts);
        return text.isEmpty() ? 0 : width_for(geometry, object, text);
    });
}

void GridFit::measure_texts(const BandGeometry& geometry, RowRange rows, int widest_cell) {
    Firsts firsts(geometry.store());
    measure_texts(geometry, rows, widest_cell, firsts);
}

void GridFit::measure_texts(const BandGeometry& geometry, RowRange rows, int widest_cell, Firsts& firsts) {
    // A tabular report's texts keep their designed cells; only the numbers among them widen these.
    if (!geometry.is_grid())
        return;
    widen(geometry, rows, [&](const dw::Object& object, RowRange shown) {
        const int widest = widest_text(geometry, object, shown, firsts);
        return widest == 0 ? 0 : std::min(width_for(geometry, object, {}) + widest, widest_cell);
    });
}

void GridFit::measure_labels(const BandGeometry& geometry, RowRange rows) {
    if (rows.last < rows.first)
        return;
    widen(
        geometry, rows,
        [&](const dw::Object& object, RowRange) {
            const int widest = widest_label(geometry, object);
            return widest == 0 ? 0 : width_for(geometry, object, {}) + widest;
        },
        false);
}

void GridFit::widen(const BandGeometry& geometry, RowRange rows,
                    const std::function<int(const dw::Object&, RowRange)>& needed_by, bool over_clerk) {
    const Row count = geometry.store().RowCount();
    const auto cells = cells_of(geometry);
    for (const dw::Object& object : geometry.store().definition().objects) {
        const QString cell = cell_of(geometry, cells, object);
        if (!object.visible || cell.isEmpty() || (!over_clerk && chosen_.contains(cell)))
            continue;
        const bool once = object.band.kind == BandKind::Summary || object.band.kind == BandKind::Footer;
        if (const int width = needed_by(object, once ? RowRange{count, count} : rows); width > 0) {
            int& needed = figures_[cell];
            needed = std::max(needed, width);
        }
    }
}

void GridFit::leave_to_clerk(const QString& cell) {
    chosen_.insert(cell);
    figures_.remove(cell);
}

std::vector<Scale::Stretch> GridFit::stretches(const BandGeometry& geometry) const {
    std::vector<Scale::Stretch> stretches;
    for (const dw::Object* cell : cells_of(geometry)) {
        const int needed = std::max(headings_.value(cell->name), figures_.value(cell->name));
        if (const int extra = needed - geometry.scale().width(cell->width);
            extra > 0 && !geometry.is_unseen(*cell))
            stretches.push_back({cell->x, cell->x + cell->width, extra});
    }
    return stretches;
}

} // namespace riri::dwview
