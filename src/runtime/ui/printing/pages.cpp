#include "runtime/ui/printing/pages.h"

#include "runtime/ui/dwview/grid_fit.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/printer_setup.h"

#include <QPainter>

namespace riri::printing {
namespace {

using namespace dwview;
using BandKind = dw::Band::Kind;

constexpr double magnification = Pages::resolution / 96;
/// However large the margins, the header and the footer, this part of the paper is left for the rows.
constexpr int least_share = 4;
constexpr int far = std::numeric_limits<int>::max() / 2;

Strip strip_of(const BandGeometry& geometry, dw::Band band, Row row) {
    return {band, row, 0, geometry.store().definition().band(band) ? geometry.height(band, row) : far};
}

/// Where the objects lie across the report: those of the rows, nested ones included, and all others.
struct Widths {
    void add(const BandGeometry& geometry, bool within_row) {
        std::vector<dw::Band> seen;
        for (const dw::Object& object : geometry.store().definition().objects) {
            if (std::ranges::find(seen, object.band) != seen.end())
                continue;
            seen.push_back(object.band);
            if (const Strip strip = strip_of(geometry, object.band, 1); strip.height > 0)
                add(geometry, strip, within_row && strip.is_detail());
        }
    }

    /// A report outside the rows, such as a sign-off, is drawn on the sheet where it begins, or in the page's
    /// foot on every sheet, and weighs nothing here.
    void add(const BandGeometry& geometry, const Strip& strip, bool within_row) {
        geometry.for_each(strip, 0, far, [&](const dw::Object& object, const QRect& rect) {
            if (const auto report = NestedReport::of(geometry, object, strip.row)) {
                if (within_row)
                    add(report->geometry(), true);
            } else {
                (within_row ? of_rows : others).push_back({rect.left(), rect.left() + rect.width()});
            }
        });
    }

    std::vector<dw::Span> of_rows;
    std::vector<dw::Span> others;
};

/// The width of the cells that say whose row it is, as far as they leave room for the others: a cross-tab's
/// row keys, or a table's cells before its first amount, up to a third of the paper. A composite or tabular
/// report repeats those of the first grid in its rows, or else of the first tabular one, as a grid of its own
/// would; a tabular report by itself repeats nothing.
int naming_width(const BandGeometry& geometry, int paper_width) {
    if (const auto report = first_nested_table(geometry))
        return naming_width(report->geometry(), paper_width);
    const Definition& grid = geometry.store().definition();
    if (!grid.is_grid() && (grid.style != dw::Style::Tabular || geometry.depth() == 0))
        return 0;
    const Scale& scale = geometry.scale();
    int keys = row_key_cells(grid);
    int width = 0;
    bool has_amounts = false;
    int widest = 0;
    for (const dw::Object* cell : grid.grid_cells()) {
        has_amounts |= grid.crosstab ? keys-- <= 0
                                     : cell->column > 0 && grid.columns[cell->column - 1].type.kind ==
                                                               dw::ColumnType::Kind::Decimal;
        if (const int end = scale.x(cell->x + cell->width);
            !has_amounts && (grid.crosstab || end <= paper_width / 3))
            width = end;
        widest = std::max(widest, scale.rect(*cell).width());
    }
    return width + widest <= paper_width ? width : 0;
}

/// The heights at which a band can be parted without cutting an object, or a row of a nested report.
class CutFinder {
public:
    CutFinder(const BandGeometry& geometry, const Strip& strip) { add(geometry, strip, {}); }

    std::vector<dw::Cut> cuts() && {
        std::ranges::stable_sort(pieces_, {}, [](const Piece& piece) { return piece.span.start; });
        std::vector<dw::Cut> cuts;
        int reached = 0;
        for (const Piece& piece : pieces_) {
            if (piece.span.start >= reached && piece.span.start > 0)
                cuts.push_back({piece.span.start, piece.heading});
            reached = std::max(reached, piece.span.end);
        }
        cuts.push_back({reached});
        return cuts;
    }

private:
    struct Piece {
        dw::Span span;
        dw::Span heading;
    };

    void add(const BandGeometry& geometry, const Strip& strip, dw::Span heading) {
        geometry.for_each(strip, 0, far, [&](const dw::Object& object, const QRect& rect) {
            if (const auto report = NestedReport::of(geometry, object, strip.row))
                add(*report, rect.top());
            else if (object.kind != dw::Object::Kind::Line && object.kind != dw::Object::Kind::Rectangle)
                pieces_.push_back({{rect.top(), rect.top() + rect.height()}, heading});
        });
    }

    void add(const NestedReport& report, int top) {
        const dw::Span heading{top, top + report.header_height()};
        // One dot more, so that the heading is not left alone at the foot of a page.
        pieces_.push_back({{heading.start, heading.end + 1}});
        for (Strip strip : report.strips(report.header_height(), far)) {
            strip.top += top;
            if (!report.geometry().store().definition().band(strip.band))
                continue;
            if (report.geometry().has_report(strip.band))
                add(report.geometry(), strip, heading);
            else
                pieces_.push_back({{strip.top, strip.bottom()}, heading});
        }
    }

    std::vector<Piece> pieces_;
};

/// The reports in a band outside the rows, such as a sign-off, from top to bottom: those that have their
/// heights to themselves. Another object beside one leaves it where it is.
std::vector<Spot> free_reports(const BandGeometry& geometry, const Strip& strip) {
    if (strip.is_detail() || !geometry.has_report(strip.band))
        return {};
    std::vector<Spot> reports, others;
    geometry.for_each(strip, 0, far, [&](const dw::Object& object, const QRect& rect) {
        (object.kind == dw::Object::Kind::Report ? reports : others).push_back({object, rect});
    });
    const auto shares_heights = [&](const Spot& report) {
        const auto beside = [&](const Spot& other) {
            return &other != &report && other.rect.top() <= report.rect.bottom() &&
                   other.rect.bottom() >= report.rect.top();
        };
        return std::ranges::any_of(others, beside) || std::ranges::any_of(reports, beside);
    };
    std::vector<Spot> free;
    std::ranges::copy_if(reports, std::back_inserter(free), std::not_fn(shares_heights));
    std::ranges::sort(free, {}, [](const Spot& report) { return report.rect.top(); });
    return free;
}

/// Whole, and as much smaller as it must be to lie on the paper between `paper`'s ends. One that begins
/// beyond the paper begins at its left.
void paint_free_report(QPainter& painter, const BandGeometry& geometry, const Spot& report,
                       const Strip& strip, dw::Span heights, dw::Span paper) {
    const auto nested = NestedReport::of(geometry, report.object, strip.row);
    if (!nested)
        return;
    const QRect& place = report.rect;
    const int left = place.left() < paper.end ? place.left() : paper.start;
    const double factor = std::min(1.0, double(paper.end - left) / std::max(1, place.width()));
    painter.save();
    painter.translate(left, place.top());
    painter.scale(factor, factor);
    painter.translate(-place.topLeft());
    BandPainter bands(painter, nested->geometry(), BandPainter::Medium::Paper);
    for (Strip inner : nested->strips(heights.start - place.top(), heights.end - place.top())) {
        inner.top += place.top();
        bands.print(inner, {.part = {place.left(), inner.top, place.width(), inner.height},
                            .paper_end = place.left() + place.width(),
                            .paper_width = place.width()});
    }
    painter.restore();
}

/// Paints the strips of one sheet of a page: the cutout's part of each, and the free reports that belong to
/// the sheet.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, const BandGeometry& geometry, Cutout cutout, int indent, int area_width,
                 int first_sheet_end, int bleed, bool last_sheet)
        : painter_(painter), geometry_(geometry), bands_(painter, geometry, BandPainter::Medium::Paper),
          cutout_(cutout), indent_(indent), area_width_(area_width), first_sheet_end_(first_sheet_end),
          bleed_(bleed), last_sheet_(last_sheet) {}

    /// The heights from `top` of the strip, whose band may begin above them.
    void paint(const Strip& strip, int top, int height) {
        // The rest of the band is drawn in the heights that the free reports leave.
        const std::vector<Spot> reports = free_reports(geometry_, strip);
        int from = top;
        for (const Spot& report : reports) {
            paint_between(strip, from, std::min(report.rect.top(), top + height));
            from = std::max(from, report.rect.bottom() + 1);
        }
        paint_between(strip, from, top + height);
        if (cutout_.only_cells || height <= 0)
            return;
        for (const Spot& report : reports)
            paint_report(strip, report, top, height);
    }

private:
    /// Lines on the edge are drawn whole.
    QMargins bleed() const { return QMargins() + bleed_; }

    void paint_between(const Strip& strip, int from, int to) {
        if (to <= from)
            return;
        cutout_.part = {cutout_.part.left(), from, cutout_.part.width(), to - from};
        painter_.setClipRect(QRect(cutout_.part.topLeft(), QSize(cutout_.paper_width, to - from)) + bleed());
        bands_.print(strip, cutout_);
    }

    void paint_report(const Strip& strip, const Spot& report, int top, int height) {
        painter_.save();
        if (strip.band.kind == BandKind::Footer && report.rect.left() < first_sheet_end_) {
            // The page's foot, such as a sign-off, stands on every sheet across where it stands on the first.
            painter_.translate(cutout_.part.left() - indent_, 0);
            painter_.setClipRect(QRect(0, top, area_width_, height) + bleed());
            paint_free_report(painter_, geometry_, report, strip, {top, top + height}, {0, area_width_});
        } else if (begins_here(report.rect.left())) {
            painter_.setClipRect(QRect(cutout_.part.left(), top, cutout_.paper_width, height) + bleed());
            paint_free_report(painter_, geometry_, report, strip, {top, top + height},
                              {cutout_.part.left(), cutout_.paper_end});
        }
        painter_.restore();
    }

    bool begins_here(int left) const {
        return left >= cutout_.part.left() && (left < cutout_.part.right() + 1 || last_sheet_);
    }

    QPainter& painter_;
    const BandGeometry& geometry_;
    BandPainter bands_;
    Cutout cutout_;
    const int indent_;
    const int area_width_;
    const int first_sheet_end_;
    const int bleed_;
    const bool last_sheet_;
};

} // namespace

Pages::Pages(const DataStore& store) : store_(store), scale_(magnification * store.definition().zoom / 100) {
    choose_paper();
    scale_.set_stretches(GridFit::for_all_rows(geometry(), area_.width()));
    split_across();
    paginate();
}

void Pages::choose_paper() {
    const dw::PrintSettings settings = with_chosen_paper(store_.definition().print);
    millimetres_ = {settings.paper_width, settings.paper_height};
    if (settings.orientation == dw::PrintSettings::Orientation::Landscape)
        millimetres_.transpose();
    const Scale unzoomed(magnification);
    const auto across = [&](int units) { return std::min(unzoomed.x(units), paper().width() / least_share); };
    const auto down = [&](int units) { return std::min(unzoomed.y(units), paper().height() / least_share); };
    area_ = QRect({}, paper()) - QMargins(across(settings.margin_left), down(settings.margin_top),
                                          across(settings.margin_right), down(settings.margin_bottom));
}

/// The rows decide where sheets part. A title adds a sheet only if it lies beside them all.
void Pages::split_across() {
    Widths widths;
    widths.add(geometry(), true);
    for (const dw::Span& span : widths.of_rows)
        rows_end_ = std::max(rows_end_, span.end);
    std::ranges::copy_if(widths.others, std::back_inserter(widths.of_rows),
                         [&](const dw::Span& span) { return span.start >= rows_end_; });
    repeated_ = naming_width(geometry(), area_.width());
    sheets_ = dw::split_across(std::move(widths.of_rows), area_.width(), repeated_);
}

void Pages::paginate() {
    const BandGeometry geometry = this->geometry();
    header_height_ = geometry.height({BandKind::Header}, 1);
    footer_height_ = geometry.height({BandKind::Footer}, store_.RowCount());
    const int room = std::max(area_.height() - header_height_ - footer_height_, area_.height() / least_share);
    bodies_ = dw::paginate(
        store_, room,
        {.height = [&](dw::Band band, Row row) { return geometry.height(band, row); },
         .cuts = [&](dw::Band band,
                     Row row) { return CutFinder(geometry, strip_of(geometry, band, row)).cuts(); }});
}

BandGeometry Pages::geometry(const PagePlace* page) const {
    BandGeometry geometry(store_, scale_, page);
    geometry.keep_nested_fits(&nested_fits_);
    return geometry;
}

PagePlace Pages::place(int page) const {
    return {page, count(), bodies_[(page - 1) / sheets_.size()].rows};
}

int Pages::page_of(Row row) const {
    const auto found = std::ranges::lower_bound(bodies_, std::min(row, store_.RowCount()), {},
                                                [](const dw::PageBody& body) { return body.rows.last; });
    return found == bodies_.end() ? 1 : static_cast<int>((found - bodies_.begin()) * sheets_.size()) + 1;
}

void Pages::paint(QPainter& painter, int page, bool with_buttons, const QRect& shown) const {
    const dw::Span sheet = sheets_[(page - 1) % sheets_.size()];
    const int indent = sheet.start > 0 ? repeated_ : 0;
    const int room = area_.width() - indent;
    const int heading_end = sheet.start > 0 ? sheets_.front().end : 0;
    paint_bands(painter, page,
                {.part = {sheet.start, 0, sheet.length(), 0},
                 .paper_end = sheet.start + room,
                 .paper_width = room,
                 .with_buttons = with_buttons,
                 .heading_end = heading_end},
                indent, shown);
    if (indent > 0)
        paint_bands(painter, page,
                    {.part = {0, 0, indent, 0},
                     .paper_end = area_.width(),
                     .paper_width = area_.width(),
                     .only_cells = true},
                    0, shown);
    // As a page's header, the report's title and the line that names its unit stand over every sheet across.
    if (heading_end > 0)
        paint_bands(painter, page,
                    {.part = {0, 0, sheets_.front().length(), 0},
                     .paper_end = area_.width(),
                     .paper_width = area_.width(),
                     .with_buttons = with_buttons,
                     .heading_end = heading_end,
                     .only_heading = true},
                    0, shown);
}

void Pages::paint_bands(QPainter& painter, int page, Cutout cutout, int indent, const QRect& shown) const {
    const PagePlace where = place(page);
    const BandGeometry geometry = this->geometry(&where);
    SheetPainter sheet{painter,        geometry,
                       cutout,         indent,
                       area_.width(),  sheets_.front().end,
                       scale_.dots(1), page % sheets_.size() == 0};
    // A strip draws nothing beyond its heights and the bleed of its lines.
    const auto paint = [&](const Strip& strip, int top, int height) {
        if (shown.isNull() || (area_.top() + top + height + scale_.dots(1) > shown.top() &&
                               area_.top() + top - scale_.dots(1) <= shown.bottom()))
            sheet.paint(strip, top, height);
    };
    const auto paint_whole = [&](BandKind kind, Row row, int top, int height) {
        paint({{kind}, row, top, height}, top, height);
    };

    painter.save();
    painter.translate(area_.topLeft() - QPoint(cutout.part.left() - indent, 0));
    const Row first = std::min(where.rows.first, store_.RowCount());
    if (cutout.only_heading) {
        paint_whole(BandKind::Header, first, 0, header_height_);
        return painter.restore();
    }
    paint_whole(BandKind::Background, first, 0, area_.height());
    paint_whole(BandKind::Header, first, 0, header_height_);
    for (const dw::Slice& slice : bodies_[(page - 1) / sheets_.size()].slices) {
        const int top = header_height_ + slice.top;
        paint({slice.band, slice.row, top - slice.part.start, slice.band_height}, top, slice.part.length());
    }
    paint_whole(BandKind::Footer, where.rows.last, area_.height() - footer_height_, footer_height_);
    paint_whole(BandKind::Foreground, first, 0, area_.height());
    painter.restore();
}

} // namespace riri::printing
