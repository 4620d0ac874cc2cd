#pragma once

#include "runtime/ui/dwview/band_geometry.h"

class QPainter;

namespace riri::dwview {

/// What the clerk is doing in a strip, by the names of the objects concerned.
struct Activity {
    /// The current cell, while the control has the focus.
    QString focused;
    /// The cell with a pending entry, and that entry.
    QString pending;
    QString entry;
    /// The cell on which an editor lies, whose own text is not drawn.
    QString covered;
    QString hovered;
    QString pressed;
    /// The control is switched off, or its object read-only.
    bool locked = false;
    /// Other cells of this grid can be typed in, so those that cannot are shaded.
    bool shade_closed = false;
};

/// What one sheet of paper shows of a strip.
struct Cutout {
    /// An object belongs to the sheet on which it begins; one that is wider than the paper, to all it
    /// crosses.
    QRect part;
    /// Where the paper ends, which may be further than the part.
    int paper_end = 0;
    int paper_width = 0;
    bool with_buttons = false;
    /// A grid's cells with their headings and totals, and no title or other free object: the cells with
    /// which a further sheet begins. In a tabular report in the rows of another, everything within the part.
    bool only_cells = false;
    /// The strip lies in a report outside the rows of another, such as a heading report in a page header.
    bool outside_rows = false;
    /// On a further sheet across, where the first sheet ends. What stands over the page in the report's
    /// header and begins on the first sheet, such as the title, the line that names the unit and the page's
    /// number, is then drawn apart, where it stands on the first sheet, and not with the part.
    int heading_end = 0;
    /// That heading alone.
    bool only_heading = false;
};

/// Draws the objects of a band with any painter. On the screen, columns look like fields and lines are
/// quiet; on paper, there is only ink.
class BandPainter {
public:
    enum class Medium { Screen, Paper };

    BandPainter(QPainter& painter, const BandGeometry& geometry, Medium medium);

    /// The objects between two x positions, over the band's own colour.
    void paint(const Strip& strip, int left, int right, const Activity& activity = {});
    /// Nothing is drawn outside the cutout, so a PDF holds no text that cannot be seen.
    void print(const Strip& strip, const Cutout& cutout);
    /// Keeps the text of headings clear of these pictures, which lie over them.
    void keep_clear(std::vector<QRect> pictures) { pictures_ = std::move(pictures); }
    /// The part of the report that the view shows across, in which a title wider than it stands, as a
    /// title wider than the paper stands on each sheet.
    void show_titles_within(int left, int right) { view_ = {left, right}; }

private:
    /// One object in the course of being drawn.
    struct Item {
        const dw::Object& object;
        QRect rect;
        Row row;
        const Activity& activity;
        /// The clerk may change it.
        bool open;

        bool is(const QString& name) const { return object.name == name; }
    };

    void paint_band_colour(const Strip& strip, int left, int right);
    void paint(const Item& item);
    /// Calls `draw(painter, strip)` for the strips of a nested report that lie between two heights. On a
    /// page, the first row that begins within them begins the nested report's page.
    void paint_report(const Item& item, int top, int bottom, bool starts_page,
                      const std::function<void(BandPainter&, const Strip&)>& draw);
    bool repeats(const dw::Object& object, const QRect& rect, const Cutout& cutout) const;
    bool is_page_heading(const Item& item, const Strip& strip, int first_sheet_end) const;
    std::optional<QRect> place_on_paper(const Item& item, const Cutout& cutout) const;
    enum class Heads { Nothing, Columns, EveryColumn };
    Heads heads_columns(const Item& item) const;
    QRect place_in_view(const dw::Object& object, const QRect& rect, Row row) const;
    /// The width that the object's text needs on one line, with its padding.
    int room_for_text(const dw::Object& object, Row row) const;
    void paint_ground(const Item& item);
    void paint_border(const Item& item);
    void paint_rules(const Item& item);
    void paint_value(const Item& item);
    void paint_text(const Item& item, QRect room, const QString& text);
    void paint_arrow(const Item& item);
    void paint_marks(const Item& item);
    void paint_mark(const Item& item, const QRect& room, const QString& caption, bool on);
    void paint_line(const Item& item);
    void paint_button(const Item& item);
    void paint_box(const QRect& rect, const QColor& line, const QBrush& fill, bool rounded);

    bool on_screen() const { return medium_ == Medium::Screen; }
    bool is_field(const dw::Object& object) const;
    QColor ink(const dw::Object& object) const;

    QPainter& painter_;
    const BandGeometry& geometry_;
    const Scale& scale_;
    Medium medium_;
    std::vector<QRect> pictures_;
    std::optional<std::pair<int, int>> view_;
};

Qt::Alignment to_qt(dw::Alignment alignment);

/// Draws the outline of a box with a solid square pen `width` pixels wide, as `QPainter::drawRect` does;
/// where that pen is one pixel wide on a raster, as four fills, which cost a fraction of a stroke.
void draw_outline(QPainter& painter, const QRect& box, const QColor& line, int width);

} // namespace riri::dwview
