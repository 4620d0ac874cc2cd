/*
 * Stacks the bands from top to bottom as runs of equally high strips and finds them again by
 * binary search. The constructor descends through the group levels to the details, and each run
 * starts where the one before it ends, so the order of the add calls is the layout. Both lookups
 * need the runs in rising order of position and of row.
 */
#include "runtime/ui/dwview/band_stack.h"

namespace riri::dwview {
namespace {

using BandKind = dw::Band::Kind;

} // namespace

BandStack::BandStack(const BandGeometry& geometry) {
    const Row count = geometry.store().RowCount();
    if (count <= 0)
        return;
    add_group(geometry, 1, {1, count});
    // The summary belongs to the last row, which keeps the runs in row order for detail.
    add({BandKind::Summary}, count, geometry.height({BandKind::Summary}, count));
}

BandStack::BandStack(Row row, int height) {
    add({BandKind::Detail}, row, height);
}

int BandStack::height() const {
    return runs_.empty() ? 0 : runs_.back().bottom();
}

std::vector<Strip> BandStack::between(int top, int bottom) const {
    std::vector<Strip> strips;
    // The first run that ends below `top`; one that ends exactly there is left out.
    auto run = std::ranges::upper_bound(runs_, top, {}, &Run::bottom);
    for (; run != runs_.end() && run->first.top < bottom; ++run) {
        // A run at 10 with strips of 20, asked from 45, starts at index 35 / 20 = 1, the strip
        // from 30 to 50.
        int index = std::max(0, (top - run->first.top) / run->first.height);
        for (; index < run->count && run->at(index).top < bottom; ++index)
            strips.push_back(run->at(index));
    }
    return strips;
}

std::optional<Strip> BandStack::detail(Row row) const {
    // Group headers carry the row they precede, so the first run found need not be a detail and
    // the loop goes on past them.
    auto run = std::ranges::upper_bound(runs_, row, {}, [](const Run& r) { return r.first.row + r.count; });
    for (; run != runs_.end() && run->first.row <= row; ++run)
        if (run->first.is_detail())
            return run->at(row - run->first.row);
    return {};
}

Strip BandStack::Run::at(int index) const {
    return {first.band, first.row + index, first.top + index * first.height, first.height};
}

void BandStack::add_group(const BandGeometry& geometry, int level, RowRange rows) {
    // With two groups, level 3 is the details; with none, level 1 is already.
    if (level > std::ssize(geometry.store().definition().groups))
        return add_details(geometry, rows);
    const dw::Band header{BandKind::GroupHeader, level};
    const dw::Band trailer{BandKind::GroupTrailer, level};
    for (Row first = rows.first; first <= rows.last;) {
        // Moves on by at least one row, so the loop ends whatever range comes back.
        const Row last = std::max(first, geometry.store().group_rows(level, first).last);
        add(header, first, geometry.height(header, first));
        add_group(geometry, level + 1, {first, last});
        add(trailer, last, geometry.height(trailer, last));
        first = last + 1;
    }
}

void BandStack::add_details(const BandGeometry& geometry, RowRange rows) {
    const dw::Band band{BandKind::Detail};
    // The first row's height stands for all of them.
    if (!geometry.store().definition().detail.auto_height)
        return add(band, rows.first, geometry.height(band, rows.first), rows.last - rows.first + 1);
    for (Row row = rows.first; row <= rows.last; ++row)
        add(band, row, geometry.height(band, row));
}

void BandStack::add(dw::Band band, Row row, int height, int count) {
    // Bands without height are left out, and between may divide by the height.
    if (height > 0)
        runs_.push_back({{band, row, this->height(), height}, count});
}

} // namespace riri::dwview
