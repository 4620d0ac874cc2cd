#pragma once

#include "runtime/datawindow/pages/pagination.h"
#include "runtime/ui/dwview/band_painter.h"

namespace riri::printing {

/// A store's rows as pages of paper, the same for the preview and for every printer. A report that is too
/// wide goes on across before it goes on down, and a grid then repeats its first cells. It holds until the
/// store's rows or definition change.
class Pages {
public:
    /// Pages are laid out and drawn in dots, this many to the inch.
    static constexpr double resolution = 384;
    static constexpr double dots_per_millimetre = resolution / 25.4;

    explicit Pages(const DataStore& store);

    int count() const { return static_cast<int>(bodies_.size() * sheets_.size()); }
    /// As it is held for reading.
    QSize paper_millimetres() const { return millimetres_; }
    QSize paper() const { return millimetres_ * dots_per_millimetre; }
    /// What lies within the margins.
    QRect printed_area() const { return area_; }
    /// Over all the sheets across.
    int rows_width() const { return rows_end_; }

    PagePlace place(int page) const;
    /// The first page that shows the row.
    int page_of(Row row) const;

    /// With the paper's corner at the painter's origin. Only the rows that cross `shown`, in dots from the
    /// corner, are drawn: the paper of a preview that lies outside its window is left alone. A null `shown`
    /// is the whole page.
    void paint(QPainter& painter, int page, bool with_buttons, const QRect& shown = {}) const;

private:
    void choose_paper();
    void split_across();
    void paginate();
    dwview::BandGeometry geometry(const PagePlace* page = nullptr) const;
    /// With the cutout's left edge `indent` from the margin. Only its part's left and width count.
    void paint_bands(QPainter& painter, int page, dwview::Cutout cutout, int indent,
                     const QRect& shown) const;

    const DataStore& store_;
    dwview::Scale scale_;
    QSize millimetres_;
    QRect area_;
    int rows_end_ = 0;
    /// The width of the cells with which every further sheet across begins.
    int repeated_ = 0;
    int header_height_ = 0;
    int footer_height_ = 0;
    std::vector<dw::Span> sheets_;
    std::vector<dw::PageBody> bodies_;
    mutable dwview::NestedFits nested_fits_;
};

} // namespace riri::printing
