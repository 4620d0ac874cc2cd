/*
 * Turns mouse events into work on rows and cells. handle_mouse hands each press, move and release
 * to its handler inside run_script, after settle(), and the three share gesture_, which tells what
 * the held left button has begun. A press on the headings only starts a gesture; elsewhere click
 * runs the script, moves the focus and then operates the cell. Moves carry the gesture on, and
 * release clears it before completing it, apart from a dragged heading, which is dropped first.
 * The handle beside the scroll bar takes another path: eventFilter turns its drag into
 * frozen_cells_.
 */
#include "runtime/ui/dwview/view.h"

#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace riri::dwview {
namespace {

using Kind = dw::Object::Kind;

/// In pixels at magnification 1.
constexpr int edge_reach = 4;
constexpr int narrowest_cell = 16;
// Used as it is, without scale_.dots, so magnification does not change it.
constexpr int grip_width = 8;

/// The handle, left of the scroll bar, that is dragged to the last column to be kept in view.
class Grip : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Two upright lines three pixels apart: at a width of 8 they stand at x = 2 and x = 5.
        for (const int x : {width() / 2 - 2, width() / 2 + 1})
            painter.fillRect(x, 2, 1, height() - 4, theme::quiet_text);
    }
};

} // namespace

// Every call starts afresh: the frozen columns are forgotten even when the handle is offered
// again.
void View::offer_split(bool offered) {
    // The exchange empties grip_ before the delete, so eventFilter never compares against a
    // deleted widget.
    delete std::exchange(grip_, nullptr);
    frozen_cells_.reset();
    if (offered) {
        grip_ = new Grip;
        grip_->setFixedWidth(grip_width);
        grip_->setCursor(Qt::SplitHCursor);
        grip_->setToolTip("向右拖动以固定左侧的列");
        grip_->installEventFilter(this);
        // The scroll area becomes the parent of the handle and deletes it with itself, unless
        // offer_split does so earlier.
        addScrollBarWidget(grip_, Qt::AlignLeft);
    }
    note_change();
}

bool View::eventFilter(QObject* watched, QEvent* event) {
    // Ends the press here; a plain QWidget would ignore it and let it go on to its parent.
    if (watched == grip_ && event->type() == QEvent::MouseButtonPress)
        return true;
    if (!owner_ || watched != grip_ || event->type() != QEvent::MouseMove || is_form())
        return QAbstractScrollArea::eventFilter(watched, event);
    const int x = viewport()->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()).x();
    // However far the handle is dragged, at most two thirds count: in a viewport 900 wide, reach
    // stops at 600.
    const int reach = std::min(x, viewport()->width() * 2 / 3);
    // A column is frozen once the handle has passed its centre. With columns at 0-99 and 100-299,
    // a reach of 150 freezes one and 210 freezes both. Left of the first centre the result is 0,
    // which is still a value, unlike the reset in offer_split.
    frozen_cells_ = static_cast<int>(
        std::ranges::count_if(split_cells(), [&](const QRect& cell) { return cell.center().x() < reach; }));
    note_change();
    return true;
}

// True means that the event is used up; false leaves it to the caller, as with mouse buttons and
// moves on a disabled view.
bool View::handle_mouse(QEvent& event) {
    const auto handle = [&](void (View::*handler)(const QMouseEvent&)) {
        if (!isEnabled())
            return false;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        pointer_ = mouse.pos();
        run_script([&] {
            settle();
            (this->*handler)(mouse);
        });
        return true;
    };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handle(&View::press);
    case QEvent::MouseMove:
        return handle(&View::move_pointer);
    case QEvent::MouseButtonRelease:
        return handle(&View::release);
    case QEvent::Leave:
        // A point outside the viewport, set before hover reads it to choose the cursor; the empty
        // hit puts out whatever was lit.
        pointer_ = {-1, -1};
        hover({});
        return false;
    case QEvent::ToolTip:
        show_tip(static_cast<QHelpEvent&>(event).pos());
        return true;
    default:
        return false;
    }
}

void View::press(const QMouseEvent& event) {
    // press_heading answers by whether gesture_ has a kind, so a leftover gesture would make every
    // press look like one on a heading.
    gesture_ = {};
    const Hit hit = hit_at(event.pos());
    if (event.button() == Qt::RightButton)
        return owner_->on_rbuttondown(hit.row, hit.name());
    if (event.button() != Qt::LeftButton || press_heading(event.pos(), hit))
        return;
    // Qt reports the second of two quick presses as a double click; on a button it counts as one
    // more click, so fast clicking loses none.
    if (event.type() == QEvent::MouseButtonPress || hit.is(Kind::Button))
        return click(hit, event);

    const bool in_current_cell = hit.row == owner_->GetRow() && hit.name() == owner_->GetColumnName();
    if (in_current_cell && !has_list(hit.spot->object))
        operate(event, false);
    owner_->on_doubleclicked(hit.row, hit.name());
}

/// Whether it is a click, a move or a change of width shows only later.
bool View::press_heading(QPoint point, const Hit& hit) {
    // The edge is tried first because it lies within the headings too. Just right of an edge, the
    // column that ends there is resized, not the one under the pointer.
    if (const dw::Object* cell = cell_ending_at(point))
        gesture_ = {Gesture::Kind::Resizing, point, 0, {}, cell->name, scale_.rect(*cell).width()};
    else if (is_on_headings(point) && hit.spot && geometry().is_ruled(hit.spot->object))
        gesture_ = {Gesture::Kind::Heading, point, 0, hit.name(), hit.spot->object.grid_cell};
    return gesture_.kind != Gesture::Kind::None;
}

void View::click(const Hit& hit, const QMouseEvent& event) {
    // Both are worked out before the focus moves; afterwards the clicked cell would look as if it
    // had been current all along.
    const bool in_current_cell = hit.row == owner_->GetRow() && hit.name() == owner_->GetColumnName();
    const bool just_entered = !in_current_cell || !editor_.is_open() || editor_.widget()->isHidden();
    // Scripts may sort, filter or delete rows before the click has had its effect.
    const RowId record = owner_->GetRowIdFromRow(hit.row);
    if (!in_current_cell && !leave_cell())
        return;
    // Cleared right before the script, so that the test below sees only a refusal made since.
    refused_ = false;
    owner_->on_clicked(owner_->GetRowFromRowId(record), hit.name());
    // Looked up again by id: if the script sorts the record from row 5 to row 2, the click goes on
    // in row 2.
    const Row row = owner_->GetRowFromRowId(record);
    if (refused_ || !owner_->is_alive())
        return;

    // Where the object cannot take the focus, the row is still made current, with column 0 passed
    // in place of a name.
    const bool takes_focus = row > 0 && hit.is(Kind::Column) && owner_->can_focus(row, hit.name());
    if (row > 0 && owner_->move_focus(row, takes_focus ? ColumnRef(hit.name()) : ColumnRef(0)) != 1)
        return;
    settle();
    if (hit.is(Kind::Button)) {
        // Only arms the button; on_buttonclicked waits for a release over the same row and name.
        gesture_ = {Gesture::Kind::Button, event.pos(), row, hit.name()};
        hover(hit);
    } else if (takes_focus && row == owner_->GetRow() && hit.name() == owner_->GetColumnName()) {
        operate(event, just_entered);
    }
}

void View::operate(const QMouseEvent& event, bool just_entered) {
    const std::optional<Spot> spot = current_spot();
    if (!spot || !open_object())
        return;
    const dw::Object& object = spot->object;
    const bool on_arrow = geometry().arrow_rect(spot->rect).contains(event.pos());
    if (object.edit.style == dw::Edit::Style::CheckBox) {
        toggle();
    } else if (object.edit.style == dw::Edit::Style::RadioButtons) {
        for (int index = 0; const dw::Code& code : object.edit.codes)
            if (geometry().choice_rect(object, spot->rect, index++).contains(event.pos()))
                choose(code.data);
    } else if (has_list(object) && (on_arrow || !object.edit.allow_edit)) {
        // In a grid, a click that only chooses the row must not throw a list in the clerk's face.
        if (on_arrow || !just_entered || is_form())
            open_list();
    } else if (!just_entered || (is_form() && !geometry().is_figure(object, owner_->GetRow()))) {
        // From here move_pointer and release pass their events to the editor too, so that it sees
        // the whole drag. In a grid this takes a click in a cell already entered; in a form the
        // first click will do, except on a figure.
        gesture_.kind = Gesture::Kind::Selecting;
        editor_.send_mouse(event);
        announce_edit();
    }
}

void View::move_pointer(const QMouseEvent& event) {
    // Without the left button there is no gesture to carry on, even if its release never arrived
    // here.
    if (!(event.buttons() & Qt::LeftButton))
        gesture_ = {};
    const int moved = event.pos().x() - gesture_.start.x();
    switch (gesture_.kind) {
    case Gesture::Kind::Selecting:
        return editor_.send_mouse(event);
    case Gesture::Kind::Resizing: {
        // Reckoned from the width at the press, not from the last move, so the edge meets the
        // pointer again after going below the minimum. At magnification 1, a column of 100 dragged
        // left by 90 stays at 16.
        const int width = std::max(gesture_.start_width + moved, scale_.dots(narrowest_cell));
        fit_.leave_to_clerk(gesture_.cell);
        return owner_->modify([&](Definition& definition) {
            definition.resize_grid_cell(gesture_.cell, scale_.units_of_width(width));
        });
    }
    case Gesture::Kind::Heading:
        // Shorter moves leave the gesture a click on the heading. Once it is a drag, going back to
        // the start does not make it a click again.
        if (std::abs(moved) < QApplication::startDragDistance())
            return;
        gesture_.kind = Gesture::Kind::Dragging;
        [[fallthrough]];
    case Gesture::Kind::Dragging:
        return viewport()->update();
    case Gesture::Kind::None:
    case Gesture::Kind::Button:
        hover(hit_at(event.pos()));
        return owner_->on_mousemove();
    }
}

void View::release(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    // Must come before the exchange below, since it reads gesture_.cell.
    if (gesture_.kind == Gesture::Kind::Dragging)
        drop_heading();
    // Cleared before the scripts below run, so that nothing they set off finds the old gesture
    // still going on.
    const Gesture gesture = std::exchange(gesture_, {});
    viewport()->update();
    if (gesture.kind == Gesture::Kind::Selecting) {
        editor_.send_mouse(event);
    } else if (gesture.kind == Gesture::Kind::Heading) {
        if (leave_cell())
            owner_->on_clicked(0, gesture.object);
    } else if (gesture.kind == Gesture::Kind::Button) {
        if (const Hit hit = hit_at(event.pos()); hit.row == gesture.row && hit.name() == gesture.object)
            owner_->on_buttonclicked(hit.row, hit.name());
    }
    owner_->on_lbuttonup.guarded();
}

void View::drop_heading() {
    const auto cells = owner_->definition().grid_cells();
    const int from = std::ranges::find(cells, gesture_.cell, &dw::Object::name) - cells.begin();
    const int gap = cells_before(unscrolled(pointer_.x()));
    owner_->modify([&](Definition& definition) {
        // Positions count from 1, and the column leaves its old place first. Of A B C D, A dropped
        // in gap 2 goes to position 2 (B A C D), and D dropped in gap 1 also to position 2 (A D B
        // C). A drop in the gap on either side of itself changes nothing.
        definition.move_grid_cell(gesture_.cell, gap > from ? gap : gap + 1);
    });
}

void View::hover(const Hit& hit) {
    const bool open = hit.is(Kind::Column) && owner_->can_edit(hit.row, hit.name());
    const bool typed_in =
        open && CellEditor::suits(hit.spot->object) &&
        (is_form() || (hit.row == owner_->GetRow() && hit.name() == owner_->GetColumnName()));
    viewport()->setCursor(cell_ending_at(pointer_) ? Qt::SplitHCursor
                          : typed_in               ? Qt::IBeamCursor
                                                   : Qt::ArrowCursor);

    const bool lights_up =
        hit.is(Kind::Button) || (open && (has_list(hit.spot->object) || has_marks(hit.spot->object)));
    const QString name = lights_up ? hit.name() : QString();
    // Repaints only when the lit part changes; moving over plain cells from row to row costs
    // nothing.
    if (name != hovered_ || (lights_up && hit.row != hovered_row_))
        viewport()->update();
    hovered_ = name;
    hovered_row_ = hit.row;
}

/// Only for a text that its cell is too narrow for.
void View::show_tip(QPoint point) {
    const Hit hit = hit_at(point);
    const bool readable = hit.spot && !has_marks(hit.spot->object) && (hit.row > 0 || hit.is(Kind::Text));
    const QString text = readable ? geometry().text(hit.spot->object, hit.row) : QString();
    // The test for empty text must come first: it also covers a hit without a spot, which the rest
    // would dereference.
    if (text.isEmpty() || QFontMetrics(scale_.font(hit.spot->object.font)).horizontalAdvance(text) <=
                              hit.spot->rect.width() - 2 * geometry().padding(hit.spot->object))
        return QToolTip::hideText();
    // The conversion escapes markup characters in the data and lets long text wrap. Qt hides the
    // tip once the pointer leaves the cell's rectangle.
    QToolTip::showText(viewport()->mapToGlobal(point), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                       viewport(), hit.spot->rect);
}

bool View::is_on_headings(QPoint point) const {
    return geometry().is_grid() && point.y() >= geometry().headings_top() && point.y() < header_height_;
}

const dw::Object* View::cell_ending_at(QPoint point) const {
    if (!is_on_headings(point))
        return nullptr;
    const int x = unscrolled(point.x());
    const int cells = cells_before(x);
    // Counting by centres gives the same column on both sides of its edge: with columns 100 wide,
    // x = 197 and x = 203 both give 2, whose edge is at 200. A count of 0 has no column to its
    // left to resize.
    const bool near = cells > 0 && std::abs(edge_after(cells) - x) <= scale_.dots(edge_reach);
    return near ? owner_->definition().grid_cells()[cells - 1] : nullptr;
}

int View::cells_before(int x) const {
    return std::ranges::count_if(owner_->definition().grid_cells(),
                                 [&](const dw::Object* cell) { return scale_.rect(*cell).center().x() < x; });
}

// Takes any count: 0 or less gives the left end of the first column, and too large a count the
// right end of the last.
int View::edge_after(int cells) const {
    const auto all = owner_->definition().grid_cells();
    if (cells <= 0 || all.empty())
        return scale_.x(0);
    const dw::Object& last = *all[std::min<size_t>(cells, all.size()) - 1];
    return scale_.x(last.x + last.width);
}

} // namespace riri::dwview
