#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/ui/dwview/scale.h"

#include <unordered_map>

namespace riri::dwview {

/// One showing of a band, for one row.
struct Strip {
    dw::Band band;
    Row row = 0;
    int top = 0;
    int height = 0;

    int bottom() const { return top + height; }
    bool is_detail() const { return band.kind == dw::Band::Kind::Detail; }
};

/// An object as one row shows it, and where.
struct Spot {
    dw::Object object;
    QRect rect;
};

/// How a nested report widens its cells, as measured in that scale when its store had that change stamp.
struct NestedFit {
    std::uint64_t stamp = 0;
    Scale scale;
    std::vector<Scale::Stretch> stretches;
    /// Since the holder last looked for fits that nobody uses.
    bool used = false;
};
/// How nested reports widen their cells, by their stores: each is measured again only once its store or
/// the scale has changed.
using NestedFits = std::unordered_map<const DataStore*, NestedFit>;

/// Where the objects of a band lie, and what kind of thing each is to the eye. It knows no widget.
class BandGeometry {
public:
    /// `page` is for expressions about the page; without one, all rows are one page. `depth` counts the
    /// reports that this one lies in.
    BandGeometry(const DataStore& store, const Scale& scale, const PagePlace* page = nullptr, int depth = 0);

    const DataStore& store() const { return store_; }
    const Scale& scale() const { return scale_; }
    const PagePlace* page() const { return page_; }
    /// Null unless nested reports are to keep their fits there; they pass it on to their own.
    NestedFits* nested_fits() const { return fits_; }
    void keep_nested_fits(NestedFits* fits) { fits_ = fits; }
    int depth() const { return depth_; }
    bool is_grid() const;
    bool has_report(dw::Band band) const;

    /// 0 for a band that the object lacks. A nested report makes it as much taller as it needs.
    int height(dw::Band band, Row row) const;
    /// The right edge of the rightmost object, and the lower edge of a band's lowest.
    int right_edge() const;
    int lower_edge(dw::Band band) const;
    /// Where the headings of the columns begin in the header: a grid's, or the texts named after the cells
    /// of the rows. Titles may stand above.
    int headings_top() const;

    /// Calls `visit(object, rect)` in painting order for the visible objects between two x positions.
    void for_each(const Strip& strip, int left, int right,
                  const std::function<void(const dw::Object&, const QRect&)>& visit) const;
    /// The topmost object there, other than a line.
    std::optional<Spot> spot_at(const Strip& strip, QPoint point) const;
    /// Nothing if the object is hidden or lies in another band.
    std::optional<Spot> spot_of(const Strip& strip, const QString& name) const;

    /// With its expressions worked out.
    dw::Object in_row(const dw::Object& object, Row row) const;
    /// A grid's cell, or the heading or total of one: the grid's lines are its border.
    bool is_ruled(const dw::Object& object) const;
    /// A cell so narrow that it is neither drawn nor widened: it only carries a value.
    bool is_unseen(const dw::Object& cell) const;
    /// An amount, a date, or a text that is a number, such as an employee's: each means something else
    /// when it is cut off.
    bool is_figure(const dw::Object& object, Row row) const;
    /// A column of amounts or dates, which `is_figure` in every row whatever it holds.
    bool is_figure_in_every_row(const dw::Object& object) const;
    /// A text or button whose caption cannot be shown whole.
    bool is_cut_off(const dw::Object& caption) const;
    /// Of a text, a button, a column or a computed field.
    QString text(const dw::Object& object, Row row) const;

    /// The room between an object's edges and its text.
    int padding(const dw::Object& object) const;
    /// The arrow of a drop-down that fills `field`.
    QRect arrow_rect(const QRect& field) const;
    /// Where the choice at `index` lies among an object's radio buttons.
    QRect choice_rect(const dw::Object& object, const QRect& field, int index) const;

private:
    /// A nested report has outgrown its place: what lies below `edge`, in units, moves down.
    struct Push {
        int edge;
        int pixels;
    };

    std::vector<Push> pushes(dw::Band band, Row row) const;
    static int pushed(const std::vector<Push>& pushes, int y);
    QRect rect(const dw::Object& object, const Strip& strip, const std::vector<Push>& pushes) const;
    int text_height(const dw::Object& object, Row row) const;

    const DataStore& store_;
    const Scale& scale_;
    const PagePlace* page_;
    int depth_;
    NestedFits* fits_ = nullptr;
    /// The visible nested reports, from top to bottom.
    std::vector<const dw::Object*> reports_;
};

/// A number written as text, such as a code, a telephone number or an identity card's: digits, with
/// Latin letters and marks that may stand among them, but no blank.
bool is_number(QStringView text);
/// A text breaks into lines at CR, CR LF or LF.
QString with_line_breaks(QString text);
/// A drop-down of either kind.
bool has_list(const dw::Object& object);
/// A check box or radio buttons.
bool has_marks(const dw::Object& object);

} // namespace riri::dwview
