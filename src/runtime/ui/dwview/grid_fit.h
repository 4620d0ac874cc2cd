#pragma once

#include "runtime/ui/dwview/band_geometry.h"

#include <QHash>
#include <QSet>

namespace riri::dwview {

/// Widens a grid's cells, in the drawing only, until their headings, figures and the labels of their codes
/// fit, and on paper their texts as well. A cell does not shrink again, so the grid holds still while it
/// scrolls. In a tabular report it does so for the cells of its figures.
class GridFit {
public:
    /// For paper, where all rows are in view and nothing cut off can be read in a tooltip. A text widens
    /// its cell to no more than `widest_cell`, the width of the paper.
    static std::vector<Scale::Stretch> for_all_rows(const BandGeometry& geometry,
                                                    int widest_cell = std::numeric_limits<int>::max());

    /// Leaves `spare` pixels beside each heading, for a sort arrow.
    void measure_headings(const BandGeometry& geometry, int spare);
    /// The figures of these rows, and the totals.
    void measure_figures(const BandGeometry& geometry, RowRange rows);
    /// The longest texts of these rows, and of the totals, so that names are shown whole.
    void measure_texts(const BandGeometry& geometry, RowRange rows, int widest_cell);
    /// Every label that a column's drop-down or code table can show, once there are rows to show them.
    void measure_labels(const BandGeometry& geometry, RowRange rows);
    /// The clerk has chosen this cell's width: only its figures may still widen it.
    void leave_to_clerk(const QString& cell);

    std::vector<Scale::Stretch> stretches(const BandGeometry& geometry) const;

    /// What the measures of one fit over rows that stay as they are find once and share.
    class Firsts;

private:
    void measure_figures(const BandGeometry& geometry, RowRange rows, Firsts& firsts);
    void measure_texts(const BandGeometry& geometry, RowRange rows, int widest_cell, Firsts& firsts);
    /// To what the object needs of these rows, or of the last for a total; 0 if it needs nothing. A cell
    /// whose width the clerk has chosen is widened only `over_clerk`.
    void widen(const BandGeometry& geometry, RowRange rows,
               const std::function<int(const dw::Object&, RowRange)>& needed_by, bool over_clerk = true);

    QHash<QString, int> headings_;
    QHash<QString, int> figures_;
    QSet<QString> chosen_;
};

} // namespace riri::dwview
