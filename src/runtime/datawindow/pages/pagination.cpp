/*
 * Deals the bands of a report out to pages, splits its width over sheets and works out which pages
 * to print. The paginator walks the rows in order, gathers the bands that belong to each row, and
 * places them on the last page of its list, turning to a new page when they do not fit. The height
 * used on that page and the current group of each level carry over from row to row, so rows cannot
 * be skipped or revisited. The other two functions stand alone and work on half-open spans.
 */
#include "runtime/datawindow/pages/pagination.h"

#include <QRegularExpression>

namespace riri::dw {
namespace {

class Paginator {
public:
    // Room is at least 1, so that parting a tall band moves forward on every fresh page.
    Paginator(const DataStore& store, int room, const BandMeasures& measures)
        : store_(store), room_(std::max(room, 1)), measures_(measures), count_(store.RowCount()),
          groups_(store.definition().groups.size()) {}

    // Callable on a temporary only, because the finished pages are moved out.
    std::vector<PageBody> pages() && {
        std::vector<Slice> bands;
        for (Row row = 1; row <= count_; ++row) {
            follow_groups(row);
            bands_of(row, bands);
            // Wider than int, since the heights of several bands are added up.
            qint64 height = 0;
            for (const Slice& band : bands)
                height += band.band_height;
            // A row that fits on an empty page is kept whole: with room 100 and 70 used, a header
            // of 20 and a detail of 20 go to the next page together. A taller row starts where it
            // is, and its bands are placed one by one. On an unused page nothing turns, which
            // avoids a blank page.
            if (used_ > 0 && (asks_for_new_page(row) || (height > left() && height <= room_)))
                turn_page(row);
            for (const Slice& band : bands)
                place(band);
        }
        return std::move(pages_);
    }

private:
    int levels() const { return static_cast<int>(groups_.size()); }
    int left() const { return room_ - used_; }

    /// The rows go by in order, so each group is looked up once, at its first row.
    void follow_groups(Row row) {
        for (int level = 1; level <= levels(); ++level)
            if (RowRange& group = groups_[level - 1]; row > group.last)
                group = store_.group_rows(level, row);
    }

    /// The row, with the headers that it opens and the totals that it closes.
    void bands_of(Row row, std::vector<Slice>& bands) const {
        bands.clear();
        const auto add = [&](Band band) {
            const int height = measures_.height(band, row);
            bands.push_back({band, row, height, {0, height}});
        };
        for (int level = 1; level <= levels(); ++level)
            if (groups_[level - 1].first == row)
                add({Band::Kind::GroupHeader, level});
        add({Band::Kind::Detail});
        // Trailers close from the innermost group outwards, the reverse of the headers.
        for (int level = levels(); level >= 1; --level)
            if (groups_[level - 1].last == row)
                add({Band::Kind::GroupTrailer, level});
        if (row == count_)
            add({Band::Kind::Summary});
    }

    bool asks_for_new_page(Row row) const {
        for (int level = 1; level <= levels(); ++level)
            if (store_.definition().groups[level - 1].new_page && groups_[level - 1].first == row)
                return true;
        return false;
    }

    void place(const Slice& band) {
        if (band.band_height > room_)
            return place_in_parts(band);
        if (band.band_height > left())
            turn_page(band.row);
        put(band, band.part);
    }

    // Parts a band at the lowest cut that fits. With room 100, 60 used, a height of 250 and cuts
    // at 30 and 120, the parts are 0-30, 30-120, 120-220 and 220-250, each after the first on a
    // new page.
    void place_in_parts(const Slice& band) {
        const std::vector<Cut> cuts = measures_.cuts(band.band, band.row);
        bool page_is_fresh = used_ == 0;
        int start = 0;
        while (band.band_height - start > left()) {
            const auto beyond = std::ranges::upper_bound(cuts, start + left(), {}, &Cut::y);
            // If no cut fits, a fresh page is filled to its end, while a page in use gets nothing
            // and the band moves on.
            Cut cut{page_is_fresh ? start + left() : start};
            if (beyond != cuts.begin() && std::prev(beyond)->y > start)
                cut = *std::prev(beyond);
            // A braced list is evaluated from left to right, so the part runs from the old start
            // to the cut.
            if (cut.y > start)
                put(band, {std::exchange(start, cut.y), cut.y});
            turn_page(band.row);
            page_is_fresh = true;
            // A heading over half the page is not repeated, so there is room left for the band to
            // advance.
            if (cut.heading.length() <= room_ / 2)
                put(band, cut.heading);
        }
        put(band, {start, band.band_height});
    }

    void put(Slice band, Span part) {
        if (band.band.kind == Band::Kind::Detail) {
            // A page turned at row 7 starts as 7 to 6, which is empty. Its first detail makes that
            // 7 to 7, and row 8 makes it 7 to 8. This comes before the length check, so a detail
            // of no height still counts as a row.
            RowRange& rows = pages_.back().rows;
            rows = {rows.last < rows.first ? band.row : rows.first, band.row};
        }
        if (part.length() <= 0)
            return;
        band.part = part;
        band.top = std::exchange(used_, used_ + part.length());
        pages_.back().slices.push_back(band);
    }

    /// The new page has no rows yet, but knows where they would begin.
    void turn_page(Row row) {
        pages_.push_back({{row, row - 1}});
        used_ = 0;
    }

    const DataStore& store_;
    const int room_;
    const BandMeasures& measures_;
    // There is one page from the start, so `back()` is valid and a report without rows still has a
    // page.
    std::vector<PageBody> pages_{1};
    int used_ = 0;
    const Row count_;
    /// The group of each level that the row lies in.
    std::vector<RowRange> groups_;
};

/// "3", "5-12", "5-" or "-12"; the ends may stand either way round.
std::optional<Span> read_pages(const QString& text, int page_count) {
    static const QRegularExpression form(R"(^\s*(\d{1,9})?\s*(?:(-)\s*(\d{1,9})?\s*)?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A missing first number reads as 0, so "-12" covers 0 to 12. An empty piece, as in "1,,3",
    // names page 0, which is never printed.
    const int first = match.captured(1).toInt();
    if (!match.hasCaptured(2))
        return Span{first, first + 1};
    if (!match.hasCaptured(3))
        return Span{first, page_count + 1};
    const int last = match.captured(3).toInt();
    return Span{std::min(first, last), std::max(first, last) + 1};
}

} // namespace

std::vector<PageBody> paginate(const DataStore& store, int room, const BandMeasures& measures) {
    return Paginator(store, room, measures).pages();
}

std::vector<Span> split_across(std::vector<Span> objects, int room, int repeated) {
    std::ranges::sort(objects, {}, &Span::start);
    std::vector<Span> sheets{{0, room}};
    for (const Span& object : objects) {
        // An object wider than a sheet counts by its first unit alone, so it opens a new sheet
        // only if it starts at or beyond the end of the last one.
        const int needed_end = object.length() > room ? object.start + 1 : object.end;
        if (needed_end > sheets.back().end) {
            // The sheet ends where the object that does not fit begins. With room 100, 20 repeated
            // and objects at 0-40 and 60-120, the sheets are 0-60 and 60-140.
            sheets.back().end = std::min(sheets.back().end, object.start);
            sheets.push_back({object.start, object.start + room - repeated});
        }
    }
    return sheets;
}

std::vector<int> pages_to_print(const PrintSettings& settings, int page_count) {
    std::vector<Span> ranges;
    for (const QString& piece : settings.page_range.split(',')) {
        const std::optional<Span> range = read_pages(piece, page_count);
        if (!range)
            return {};
        ranges.push_back(*range);
    }
    if (settings.page_range.trimmed().isEmpty())
        ranges = {{1, page_count + 1}};

    std::vector<int> pages;
    // Going by page, not by range, gives rising order without duplicates: "3-5,1-4" prints 1 to 5.
    for (int page = 1; page <= page_count; ++page) {
        const auto left_out = page % 2 == 0 ? PrintSettings::Pages::Odd : PrintSettings::Pages::Even;
        const auto holds_page = [&](const Span& range) { return page >= range.start && page < range.end; };
        if (settings.range_include != left_out && std::ranges::any_of(ranges, holds_page))
            pages.push_back(page);
    }
    return pages;
}

} // namespace riri::dw
