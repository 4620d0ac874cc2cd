#include "runtime/ui/dwview/grid_fit.h"

#include <QFontMetrics>

namespace riri::dwview {
namespace {

using BandKind = dw::Band::Kind;

/// Characters; a longer entry is a slip of the hand, and is not given room.
constexpr int longest_amount = 16;

int width_for(const BandGeometry& geometry, const dw::Object& object, const QString& text) {
    const QFontMetrics metrics(geometry.scale().font(object.font));
    return metrics.size(0, text).width() + 2 * geometry.padding(object) + 2;
}

/// Digits are all as wide as each other, so the longest figure is the widest.
QString longest_figure(const BandGeometry& geometry, const dw::Object& object, RowRange rows) {
    const DataStore& store = geometry.store();
    QString longest;
    const auto consider = [&](const QString& text) {
        if (text.size() > longest.size())
            longest = text;
    };
    for (Row row = rows.first; row <= rows.last; ++row) {
        if (!geometry.is_figure(object, row))
            continue;
        consider(geometry.text(object, row));
        // The editor shows every digit, where the format may round.
        if (object.tab > 0 && object.kind == dw::Object::Kind::Column)
            if (store.definition().columns[object.column - 1].type.is_number())
                consider(row == store.GetRow() && object.name == store.GetColumnName()
                             ? store.GetText().left(longest_amount)
                             : store.GetItem(row, object.column).text());
    }
    return longest;
}

} // namespace

void GridFit::measure_headings(const BandGeometry& geometry, int spare) {
    headings_.clear();
    for (const dw::Object& object : geometry.store().definition().objects) {
        if (object.band.kind != BandKind::Header || object.kind != dw::Object::Kind::Text ||
            !geometry.is_ruled(object) || object.text.isEmpty() || chosen_.contains(object.grid_cell))
            continue;
        const int line_height = QFontMetrics(geometry.scale().font(object.font)).height();
        const bool wraps = geometry.scale().y(object.height) >= 2 * line_height;
        int& needed = headings_[object.grid_cell];
        needed = std::max(needed,
                          wraps ? width_for(geometry, object, object.text.left((object.text.size() + 1) / 2))
                                : width_for(geometry, object, object.text) + spare);
    }
}

void GridFit::measure_figures(const BandGeometry& geometry, RowRange rows) {
    const Row count = geometry.store().RowCount();
    for (const dw::Object& object : geometry.store().definition().objects) {
        if (!object.visible || !geometry.is_ruled(object))
            continue;
        const bool once = object.band.kind == BandKind::Summary || object.band.kind == BandKind::Footer;
        const QString text = longest_figure(geometry, object, once ? RowRange{count, count} : rows);
        if (text.isEmpty())
            continue;
        int& needed = figures_[object.grid_cell.isEmpty() ? object.name : object.grid_cell];
        needed = std::max(needed, width_for(geometry, object, text));
    }
}

void GridFit::leave_to_clerk(const QString& cell) {
    chosen_.insert(cell);
    figures_.remove(cell);
}

std::vector<Scale::Stretch> GridFit::stretches(const BandGeometry& geometry) const {
    std::vector<Scale::Stretch> stretches;
    for (const dw::Object* cell : geometry.store().definition().grid_cells()) {
        const int needed = std::max(headings_.value(cell->name), figures_.value(cell->name));
        if (const int extra = needed - geometry.scale().width(cell->width); extra > 0 && cell->width > 0)
            stretches.push_back({cell->x, cell->x + cell->width, extra});
    }
    return stretches;
}

} // namespace riri::dwview
