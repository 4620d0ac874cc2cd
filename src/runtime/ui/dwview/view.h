#pragma once

#include "runtime/ui/datawindow.h"
#include "runtime/ui/dwview/band_painter.h"
#include "runtime/ui/dwview/band_stack.h"
#include "runtime/ui/dwview/cell_editor.h"
#include "runtime/ui/dwview/grid_fit.h"

#include <QAbstractScrollArea>
#include <QPointer>

namespace riri::printing {
class Preview;
}

namespace riri::dwview {

class DropDown;

/// The widget of a DataWindow control. Rows, focus and pending entry all belong to the store: the view
/// notes that something changed, catches up once (`settle`), and turns the clerk's input into the store's
/// calls.
///
/// Strips have the viewport's y, and an x that is not scrolled.
class View : public QAbstractScrollArea {
public:
    /// What lies at a point.
    struct Hit {
        /// 0 outside the detail rows.
        Row row = 0;
        /// In the viewport's coordinates.
        std::optional<Spot> spot;

        QString name() const { return spot ? spot->object.name : DataWindow::background; }
        bool is(dw::Object::Kind kind) const { return spot && spot->object.kind == kind; }
    };

    explicit View(DataWindow* owner);
    /// The control's store is about to go; the widget outlives it for a moment.
    void detach();

    void note_change();
    void note_new_rows();
    void note_new_definition();
    void note_focus_move();
    /// A script refused the row that the clerk chose.
    void note_refusal() { refused_ = true; }
    /// Catches up with the store.
    void settle();

    void set_redraw(bool on);
    void set_indicator(const QString& picture);
    void allow_scroll_bars(bool allowed);
    void offer_split(bool offered);
    void set_chinese_input(bool chinese);

    Row turn_page(int direction);
    /// To the next or previous cell that takes the focus, or out of the control.
    void tab(bool forwards);
    /// The last place of the mouse pointer over the viewport.
    Hit hit_at_pointer();

    /// Scrolls the object into view and tells where it is; nothing if it is not shown.
    std::optional<QRect> reveal(Row row, const QString& object);
    /// Puts a control that lies on the form where the fields around it are now.
    void place_control(const Control& control) const;
    BandGeometry geometry() const;
    CellEditor& editor() { return editor_; }
    /// Null unless the object is in preview mode. It covers the view, which then only passes keys on.
    printing::Preview* preview();
    /// Null unless a list is open.
    DropDown* drop_down() const;
    /// Null unless a split is offered.
    QWidget* grip() const { return grip_; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// What the left button has been doing since it went down.
    struct Gesture {
        enum class Kind { None, Selecting, Button, Heading, Dragging, Resizing };

        Kind kind = Kind::None;
        QPoint start;
        Row row = 0;
        QString object;
        QString cell;
        int start_width = 0;
    };

    // view.cpp: layout and scrolling
    bool is_form() const;
    void follow_preview();
    void lay_out();
    void choose_scale();
    void fit_cells();
    void set_scroll_ranges();
    void follow_focus();
    void place_editor();
    void scroll_to(const Strip& strip, const QString& object);
    QRect body() const;
    /// The strips in view, in painting order: those that scroll, then header and footer.
    std::vector<Strip> strips() const;
    Strip layer(dw::Band::Kind kind) const;
    std::optional<Strip> detail_strip(Row row) const;
    std::optional<Strip> strip_of(Row row, const QString& object) const;
    std::optional<Spot> current_spot() const;
    RowRange rows_in_view() const;
    /// The cells that the split can keep in view, unscrolled: the grid's own, or a composite's first grid's.
    std::vector<QRect> split_cells() const;
    /// Those left of the split: the clerk's choice, or else a cross-tab's row keys.
    int frozen_cells() const;
    int frozen_width() const;
    int unscrolled(int x) const;
    QRect scrolled(const QRect& rect) const;
    Hit hit_at(QPoint point) const;

    // view_paint.cpp
    /// `titles` is where titles wider than the view stand, in the report's own places.
    void paint_pane(QPainter& painter, const QRect& pane, int offset, const QRect& titles) const;
    void paint_ground(QPainter& painter, const Strip& strip, int left, int right) const;
    void paint_drag(QPainter& painter) const;
    Activity activity_in(const Strip& strip) const;

    // view_mouse.cpp
    bool handle_mouse(QEvent& event);
    void press(const QMouseEvent& event);
    void move_pointer(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    bool press_heading(QPoint point, const Hit& hit);
    void click(const Hit& hit, const QMouseEvent& event);
    void operate(const QMouseEvent& event, bool just_entered);
    void hover(const Hit& hit);
    void show_tip(QPoint point);
    bool is_on_headings(QPoint point) const;
    const dw::Object* cell_ending_at(QPoint point) const;
    /// How many cells lie left of the cell edge nearest to an unscrolled x.
    int cells_before(int x) const;
    int edge_after(int cells) const;
    void drop_heading();

    // view_keys.cpp
    bool handle_key(QKeyEvent& event);
    bool navigate(const QKeyEvent& event);
    bool operate(const QKeyEvent& event);
    void compose(QInputMethodEvent& event);
    void take_focus(Qt::FocusReason reason);
    QStringList stops_in(Row row) const;
    bool has_open_cell(Row row) const;
    void go_to_row(Row row);
    void step_sideways(bool right);

    // view_entry.cpp
    /// The current cell's object, if the clerk may change it.
    const dw::Object* open_object() const;
    bool leave_cell();
    void text_edited();
    void announce_edit();
    bool choose(const QString& data);
    void toggle();
    void step_choice(int steps);
    void open_list(const QString& typed = {});

    DataWindow* owner_;
    Scale scale_;
    GridFit fit_;
    BandStack stack_;
    CellEditor editor_;
    /// A nested report's rows may change without a word to this view; their stores' stamps tell.
    mutable NestedFits nested_fits_;
    QPointer<QWidget> list_;
    QWidget* grip_ = nullptr;
    printing::Preview* preview_ = nullptr;
    QString indicator_;
    int header_height_ = 0;
    int footer_height_ = 0;
    /// Chosen with the grip.
    std::optional<int> frozen_cells_;
    /// Which object the fit and the scroll position belong to.
    QString laid_out_object_;
    QString followed_column_;

    Gesture gesture_;
    QPoint pointer_{-1, -1};
    Row hovered_row_ = 0;
    QString hovered_;

    bool stale_ = true;
    bool rows_stale_ = true;
    bool definition_stale_ = true;
    bool focus_moved_ = false;
    bool settle_queued_ = false;
    bool settling_ = false;
    /// Within a paint of the whole viewport, which needs no further one for what it settles.
    bool painting_all_ = false;
    bool edit_unannounced_ = false;
    bool refused_ = false;
    bool redraw_ = true;
    bool scroll_bars_ = true;
    bool chinese_input_ = true;
};

} // namespace riri::dwview
