/*
 * Lays out a report that stands inside another report's object and yields its strips measured from
 * the top of its own header. The constructor settles the scale's margin and stretches before it
 * stacks the bands, so that the heights are taken at the final widths. Fitted widths are kept in a
 * holder handed down from the parent, which spares a second measuring while rows and scale stay
 * the same. The searches at the end build such reports for row 1 to see what kind they are.
 */
#include "runtime/ui/dwview/nested_report.h"

#include "runtime/ui/dwview/grid_fit.h"

namespace riri::dwview {
namespace {

using BandKind = dw::Band::Kind;

/// A report may name itself.
constexpr int deepest = 3;

} // namespace

std::unique_ptr<NestedReport> NestedReport::of(const BandGeometry& parent, const dw::Object& object,
                                               Row row) {
    // A parent at depth 3 gets no report, which ends the chain where a report contains itself.
    if (object.kind != dw::Object::Kind::Report || parent.depth() >= deepest)
        return nullptr;
    const DataStore* store = parent.store().nested_report(object.name, object.band.follows_rows() ? row : 1);
    return store ? std::make_unique<NestedReport>(parent, *store, parent.scale().x(object.x)) : nullptr;
}

// The geometry is given the address of this object's own page_, so page_ and scale_ must be
// declared before it.
NestedReport::NestedReport(const BandGeometry& parent, const DataStore& store, int left)
    : scale_(parent.scale()), page_(parent.page() ? *parent.page() : PagePlace()),
      geometry_(store, scale_, &page_, parent.depth() + 1) {
    page_.rows = {1, store.RowCount()};
    scale_.set_margin(left);
    // The copied scale still carries the parent's stretches, which belong to other columns; they
    // go before fitting, so that the cells are measured at their designed widths.
    scale_.set_stretches({});
    geometry_.keep_nested_fits(parent.nested_fits());
    scale_.set_stretches(fit(store, parent.nested_fits()));
    stack_ = BandStack(geometry_);
    header_height_ = geometry_.height({BandKind::Header}, 1);
    footer_height_ = geometry_.height({BandKind::Footer}, page_.rows.last);
}

std::vector<Scale::Stretch> NestedReport::fit(const DataStore& store, NestedFits* fits) const {
    if (!fits)
        return GridFit::for_all_rows(geometry_);
    // A kept fit counts only for the same store, stamp and sizes. The stamp is stored as it reads
    // after measuring; an earlier one would not match again if measuring had changed it.
    if (const auto known = fits->find(&store); known != fits->end() &&
                                               known->second.stamp == store.change_stamp() &&
                                               known->second.scale.sizes_as(scale_)) {
        known->second.used = true;
        return known->second.stretches;
    }
    // Measuring may fill a drop-down's list, which changes the stamp and tells the holder of new rows.
    std::vector<Scale::Stretch> stretches = GridFit::for_all_rows(geometry_);
    (*fits)[&store] = {.stamp = store.change_stamp(), .scale = scale_, .stretches = stretches, .used = true};
    return stretches;
}

// A strip that only touches the range is left out: for 100 to 300, one that ends at 100 is not
// returned.
std::vector<Strip> NestedReport::strips(int top, int bottom) const {
    std::vector<Strip> strips;
    const auto add = [&](const Strip& strip) {
        if (strip.height > 0 && strip.top < bottom && strip.bottom() > top)
            strips.push_back(strip);
    };
    add({{BandKind::Background}, 1, 0, height()});
    add({{BandKind::Header}, 1, 0, header_height_});
    // The stack counts from below the header: with a header of 40, the range 100 to 300 asks it
    // for 60 to 260, and a strip at 60 comes back at 100.
    for (Strip strip : stack_.between(top - header_height_, bottom - header_height_)) {
        strip.top += header_height_;
        add(strip);
    }
    add({{BandKind::Footer}, page_.rows.last, height() - footer_height_, footer_height_});
    add({{BandKind::Foreground}, 1, 0, height()});
    return strips;
}

namespace {

bool is_grid(const BandGeometry& report) {
    return report.is_grid();
}

bool is_tabular(const BandGeometry& report) {
    return report.store().definition().style == dw::Style::Tabular;
}

// Looks only at direct children in detail bands, in the order of the definition; each candidate is
// fully laid out before it is tested.
std::unique_ptr<NestedReport> first_nested(const BandGeometry& frame, bool (*wanted)(const BandGeometry&)) {
    for (const dw::Object& object : frame.store().definition().objects)
        if (object.band.kind == BandKind::Detail)
            if (auto report = NestedReport::of(frame, object, 1); report && wanted(report->geometry()))
                return report;
    return nullptr;
}

} // namespace

std::unique_ptr<NestedReport> first_nested_grid(const BandGeometry& composite) {
    if (composite.store().definition().style != dw::Style::Composite)
        return nullptr;
    return first_nested(composite, is_grid);
}

std::unique_ptr<NestedReport> first_nested_table(const BandGeometry& frame) {
    const dw::Style style = frame.store().definition().style;
    if (style != dw::Style::Composite && style != dw::Style::Tabular)
        return nullptr;
    auto report = first_nested(frame, is_grid);
    // Two passes, so that a grid wins even over a tabular report that comes before it.
    return report ? std::move(report) : first_nested(frame, is_tabular);
}

// Relies on the row keys being the first columns: with two keys, cells on columns 1, 2 and 5 count
// as 2.
int row_key_cells(const Definition& definition) {
    if (!definition.crosstab)
        return 0;
    const auto cells = definition.grid_cells();
    return static_cast<int>(std::ranges::count_if(cells, [&](const dw::Object* cell) {
        return cell->kind == dw::Object::Kind::Column && cell->column <= definition.crosstab->rows.size();
    }));
}

} // namespace riri::dwview
