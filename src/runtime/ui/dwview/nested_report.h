#pragma once

#include "runtime/ui/dwview/band_stack.h"

namespace riri::dwview {

/// The report within a report object: its header, rows and footer, each once, from y = 0.
class NestedReport {
public:
    /// Null if the object has nothing to show.
    static std::unique_ptr<NestedReport> of(const BandGeometry& parent, const dw::Object& object, Row row);

    NestedReport(const BandGeometry& parent, const DataStore& store, int left);
    NestedReport(const NestedReport&) = delete;

    const BandGeometry& geometry() const { return geometry_; }
    int header_height() const { return header_height_; }
    int height() const { return header_height_ + stack_.height() + footer_height_; }
    /// Those that reach into the range, in painting order, the layers included.
    std::vector<Strip> strips(int top, int bottom) const;
    /// The report is printed from this row on, which then shows what it suppresses as a repeat.
    void begin_page_at(Row row) { page_.rows.first = row; }

private:
    /// How its cells widen: as the holder of fits knows them, or measured anew.
    std::vector<Scale::Stretch> fit(const DataStore& store, NestedFits* fits) const;

    Scale scale_;
    PagePlace page_;
    BandGeometry geometry_;
    BandStack stack_;
    int header_height_ = 0;
    int footer_height_ = 0;
};

/// The first report in a composite's rows that is a grid or cross-tab; null if there is none.
std::unique_ptr<NestedReport> first_nested_grid(const BandGeometry& composite);
/// The table in the rows of a composite or tabular report that says whose each row is on paper: the first
/// grid or cross-tab there, else the first tabular report; null if there is none.
std::unique_ptr<NestedReport> first_nested_table(const BandGeometry& frame);
/// How many of the visible cells that a cross-tab begins with are its row keys; 0 for other styles.
int row_key_cells(const Definition& definition);

} // namespace riri::dwview
