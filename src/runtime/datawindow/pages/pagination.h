#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"

/// Deals a report's bands out to pages. Lengths are in whatever unit the caller measures in.
namespace riri::dw {

/// From `start` up to, but without, `end`.
struct Span {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool operator==(const Span&) const = default;
};

/// A height at which a band that is taller than the page may be parted.
struct Cut {
    int y = 0;
    /// The part of the band to repeat above what follows: the heading of a nested report.
    Span heading;
};

/// What only the one who draws can tell.
struct BandMeasures {
    std::function<int(Band, Row)> height;
    /// From top to bottom.
    std::function<std::vector<Cut>(Band, Row)> cuts;
};

/// A band, or a part of one, on a page.
struct Slice {
    Band band;
    Row row = 0;
    int band_height = 0;
    Span part;
    /// From the lower edge of the page's header.
    int top = 0;
};

/// What stands between one header and footer.
struct PageBody {
    RowRange rows;
    std::vector<Slice> slices;
};

/// At least one. A group's header stays with its first row, and totals with the row before them.
std::vector<PageBody> paginate(const DataStore& store, int room, const BandMeasures& measures);

/// The parts of a report's width that go on sheets side by side, parted between the given objects.
/// At least one. An object that is wider than a sheet has no say. Those after the first leave `repeated`
/// free.
std::vector<Span> split_across(std::vector<Span> objects, int room, int repeated = 0);

/// The pages in the order of printing, each once. None if the range is malformed or names no page there is.
std::vector<int> pages_to_print(const PrintSettings& settings, int page_count);

} // namespace riri::dw
