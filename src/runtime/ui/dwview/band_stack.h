#pragma once

#include "runtime/ui/dwview/band_geometry.h"

namespace riri::dwview {

/// The bands between the header and the footer, one below the other from y = 0. Detail rows of one height
/// are kept as a run, so its size goes with the number of groups and not with that of the rows.
class BandStack {
public:
    BandStack() = default;
    /// Every row, with the groups' headers and trailers and the summary.
    explicit BandStack(const BandGeometry& geometry);
    /// One row alone; row 0 is an empty form.
    BandStack(Row row, int height);

    int height() const;
    /// Those that reach into the range, from top to bottom.
    std::vector<Strip> between(int top, int bottom) const;
    std::optional<Strip> detail(Row row) const;

private:
    struct Run {
        Strip first;
        int count;

        int bottom() const { return first.top + first.height * count; }
        Strip at(int index) const;
    };

    void add_group(const BandGeometry& geometry, int level, RowRange rows);
    void add_details(const BandGeometry& geometry, RowRange rows);
    void add(dw::Band band, Row row, int height, int count = 1);

    std::vector<Run> runs_;
};

} // namespace riri::dwview
