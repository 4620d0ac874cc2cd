/*
 * Keeps a scrolling widget in step with the rows, focus and definition of its DataWindow. Changes
 * only set flags and queue one `settle`, which either hands over to the print preview or lays out
 * bands, scroll position, column widths and editor again. Those steps share the scale, the band
 * stack and the heights of header and footer, so a reader of positions has to settle first. Band
 * positions are kept from the top of the stack and shifted into the viewport when asked for; x
 * stays unscrolled until `scrolled` converts it. Once `detach` has cleared the owner, events no
 * longer reach the store.
 */
#include "runtime/ui/dwview/view.h"

#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/printing/preview.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace riri::dwview {
namespace {

using BandKind = dw::Band::Kind;

// In pixels at magnification 1; `Scale::dots` converts them for the screen.
constexpr int indicator_margin = 14;
constexpr int sort_arrow_room = 8;
/// A form that is a little too wide for its control is narrowed rather than scrolled.
constexpr double tightest_squeeze = 0.8;
/// A control lower than this is one line of a bar, with no room for scroll bars.
constexpr int lowest_scrolling_view = 48;

/// Moves the bar no further than it takes to show the range; its start, if not all of it fits.
void bring_into_view(QScrollBar& bar, int start, int end, int room) {
    // With room for 100 and the bar at 0, a range from 300 to 320 moves it to 220, just enough. A
    // range from 300 to 500 does not fit: 400 would show its end, so the smaller 300 wins.
    bar.setValue(std::min(start, std::max(bar.value(), end - room)));
}

} // namespace

View::View(DataWindow* owner) : owner_(owner), editor_(*this, *viewport(), [this] { text_edited(); }) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before a paint, so painting has to cover every pixel
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void View::detach() {
    owner_ = nullptr;
    // Deleted at once rather than later, because its callbacks use the owner, which is null from
    // here on.
    delete std::exchange(preview_, nullptr);
}

// Built from the scale as it stands, so ask again after changing the scale. The nested fits are
// lent to it and outlive the returned object.
BandGeometry View::geometry() const {
    BandGeometry bands(*owner_, scale_);
    bands.keep_nested_fits(&nested_fits_);
    return bands;
}

// Any number of changes before the event loop runs again cost one `settle`. While hidden or with
// redraw off nothing is queued; the Show event and `set_redraw` call this again to make up for it.
void View::note_change() {
    stale_ = true;
    if (settle_queued_ || !redraw_ || !isVisible())
        return;
    settle_queued_ = true;
    const auto catch_up = [this] {
        // Cleared before settling, so that a change noted during the work can queue another round.
        settle_queued_ = false;
        if (owner_ && redraw_)
            settle();
    };
    // With this widget as the context, Qt drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(this, catch_up, Qt::QueuedConnection);
}

// A fit whose `used` mark is set survives with the mark cleared; one that has not been marked
// again by the next call is erased then.
void View::note_new_rows() {
    rows_stale_ = true;
    // Nested reports that are not shown any more may have left with the rows.
    for (auto fit = nested_fits_.begin(); fit != nested_fits_.end();)
        fit = std::exchange(fit->second.used, false) ? std::next(fit) : nested_fits_.erase(fit);
    note_change();
}

// A new scale changes the height of the rows too, so the band stack has to be rebuilt with it.
void View::note_new_definition() {
    definition_stale_ = true;
    note_new_rows();
}

void View::note_focus_move() {
    focus_moved_ = true;
    if (list_)
        list_->close();
    note_change();
}

void View::settle() {
    if (!stale_ || settling_)
        return;
    const QScopedValueRollback guard(settling_, true);
    // Cleared before the work: a resize caused by a scroll bar that appears below marks the view
    // stale again, and that mark must last until the next call.
    stale_ = false;
    if (owner_->definition().print.preview)
        return follow_preview();
    if (preview_) {
        // The preview itself can call `settle` through `catch_up`, so it is hidden now and deleted
        // only when control is back in the event loop.
        preview_->hide();
        std::exchange(preview_, nullptr)->deleteLater();
    }
    // The order matters: scrolling needs the new ranges, the fit measures the rows that scrolling
    // brought into view, and the editor goes where the widened columns leave its cell.
    lay_out();
    if (std::exchange(focus_moved_, false))
        follow_focus();
    fit_cells();
    place_editor();
    for (const Control* control : owner_->Controls())
        place_control(*control);
    // A paint of the whole viewport that catches up first draws what this settled.
    if (redraw_ && !painting_all_)
        viewport()->update();
}

printing::Preview* View::preview() {
    // Settles when a preview exists or ought to, so the answer matches the current mode even if
    // the change is still waiting in the queue.
    if (preview_ || owner_->definition().print.preview)
        settle();
    return preview_;
}

void View::follow_preview() {
    editor_.close();
    // `definition_stale_` is left alone here, so a change noted during the preview still gets its
    // new scale when the normal view returns.
    const bool stale = std::exchange(rows_stale_, false);
    if (!preview_) {
        preview_ = new printing::Preview(
            *this, *owner_,
            {.catch_up = [this] { settle(); }, .page_turned = [this] { owner_->on_scrollvertical.post(); }});
    } else if (stale) {
        preview_->paginate();
    }
    if (std::exchange(focus_moved_, false))
        preview_->show_row(owner_->GetRow());
}

// While off, changes are still marked but neither queue a `settle` nor repaint. Switching on
// catches up with all of them at once.
void View::set_redraw(bool on) {
    redraw_ = on;
    if (on)
        note_change();
}

void View::set_indicator(const QString& picture) {
    indicator_ = picture;
    // The margin for the indicator is part of the scale, which is chosen again only for a new
    // definition.
    note_new_definition();
}

void View::allow_scroll_bars(bool allowed) {
    scroll_bars_ = allowed;
    // Whether a form may be squeezed depends on this, hence a new scale as well.
    note_new_definition();
}

void View::set_chinese_input(bool chinese) {
    chinese_input_ = chinese;
    note_change();
}

std::optional<QRect> View::reveal(Row row, const QString& object) {
    // A change still in the queue would otherwise give the place from before it.
    settle();
    const std::optional<Strip> strip = strip_of(row, object);
    if (!strip)
        return {};
    scroll_to(*strip, object);
    settle();
    // The cells that came into view may have widened their columns.
    scroll_to(*strip_of(row, object), object);
    settle();
    // The geometry answers with an unscrolled x; the caller gets viewport coordinates.
    const std::optional<Spot> spot = geometry().spot_of(*strip_of(row, object), object);
    return spot ? std::optional(scrolled(spot->rect)) : std::nullopt;
}

bool View::event(QEvent* event) {
    if (!owner_)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
        if (preview_)
            preview_->setGeometry(rect());
        break;
    case QEvent::KeyPress: {
        if (preview())
            return preview_->handle_key(static_cast<QKeyEvent&>(*event)) || QWidget::event(event);
        bool used = true;
        run_script([&] { used = handle_key(static_cast<QKeyEvent&>(*event)); });
        // The event counts as handled either way, but Qt offers a key that is not accepted to the
        // parent widget.
        event->setAccepted(used);
        return true;
    }
    case QEvent::InputMethod:
        run_script([&] { compose(static_cast<QInputMethodEvent&>(*event)); });
        return true;
    // If the editor accepts this event, Qt delivers the key as an ordinary key press instead of
    // firing a shortcut.
    case QEvent::ShortcutOverride:
        // Ctrl+A is left to the menu, even while a cell is being edited.
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll))
            editor_.send(*event);
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Not as a Tab or a lost window, on which the editor would change its selection.
        QFocusEvent plain(event->type(), Qt::PopupFocusReason);
        editor_.send(plain);
        // `place_editor` shows or hides the editor depending on the focus.
        note_change();
        if (event->type() == QEvent::FocusIn)
            take_focus(static_cast<QFocusEvent*>(event)->reason());
        break;
    }
    // Changes noted while hidden queued nothing, and a disabled view has no open cell.
    case QEvent::Show:
    case QEvent::EnabledChange:
        note_change();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool View::viewportEvent(QEvent* event) {
    if (!owner_ || preview_)
        return false;
    if (event->type() == QEvent::Resize) {
        // A scroll bar that appears must not cover the row that was just scrolled to.
        const int bottom = static_cast<QResizeEvent*>(event)->oldSize().height() - footer_height_;
        const std::optional<Strip> current = detail_strip(owner_->GetRow());
        // Only a row that was wholly in view is followed. With an old height of 400 and a footer
        // of 20, a row ending at 380 counts and is scrolled back into the smaller view; one that
        // the clerk had scrolled away stays away.
        focus_moved_ |= current && current->top >= header_height_ && current->bottom() <= bottom;
        note_new_definition();
    }
    return handle_mouse(*event) || QAbstractScrollArea::viewportEvent(event);
}

void View::scrollContentsBy(int, int dy) {
    if (!owner_)
        return;
    // Header, footer and frozen cells do not move with the rest, so everything is painted again
    // instead of being shifted.
    viewport()->update();
    // Within `settle`, the steps after the scrolling already take the new position into account.
    if (!settling_)
        note_change();
    if (dy != 0)
        owner_->on_scrollvertical.post();
}

bool View::is_form() const {
    return owner_->definition().style == dw::Style::Form;
}

void View::lay_out() {
    // Must come first, since the band heights below are measured with this scale.
    if (std::exchange(definition_stale_, false))
        choose_scale();
    const BandGeometry bands = geometry();
    const Row current = owner_->GetRow();
    header_height_ = bands.height({BandKind::Header}, current);
    footer_height_ = bands.height({BandKind::Footer}, current);
    // A form stacks just the current record, so its stack is rebuilt each time. It leaves
    // `rows_stale_` set, and a later change to a list style then builds the full stack.
    if (is_form())
        stack_ = BandStack(current, bands.height({BandKind::Detail}, current));
    else if (std::exchange(rows_stale_, false))
        stack_ = BandStack(bands);
    set_scroll_ranges();
}

void View::choose_scale() {
    // The same object with a changed definition keeps its fit, its split and its scroll position;
    // another object starts without them.
    if (std::exchange(laid_out_object_, owner_->DataObject()) != owner_->DataObject()) {
        fit_ = {};
        frozen_cells_.reset();
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    // Starting from a fresh scale keeps an earlier squeeze, margin or stretch from adding up.
    scale_ = Scale::of_screen(owner_->definition().zoom);
    if (is_form()) {
        // A view 900 wide for a form that needs 1000 gives 0.9, and the form is squeezed. At 700
        // the share is 0.7, under the limit, so it keeps its size and scrolls.
        const double share = viewport()->width() / (geometry().right_edge() + scale_.dots(4) + 0.0);
        if (scroll_bars_ && share < 1 && share >= tightest_squeeze)
            scale_.squeeze(share);
    } else if (!indicator_.isEmpty()) {
        scale_.set_margin(scale_.dots(indicator_margin));
    }
    // The scale has no stretches yet, so headings are measured against the columns as designed.
    fit_.measure_headings(geometry(), geometry().is_grid() ? scale_.dots(sort_arrow_room) : 0);
    scale_.set_stretches(fit_.stretches(geometry()));
}

// Only rows in view are measured, so columns may widen as the clerk scrolls on to others.
void View::fit_cells() {
    if (is_form())
        return;
    fit_.measure_figures(geometry(), rows_in_view());
    fit_.measure_labels(geometry(), rows_in_view());
    scale_.set_stretches(fit_.stretches(geometry()));
    // Wider columns move the right edge, and with it the horizontal range.
    set_scroll_ranges();
}

void View::set_scroll_ranges() {
    const bool scrolls = scroll_bars_ && height() >= scale_.dots(lowest_scrolling_view);
    const auto set_range = [&](QScrollBar& bar, int extent, int room, int step) {
        // A list keeps its range even with its bars hidden, so keys and `reveal` can still scroll
        // it. A form without bars stays at 0.
        bar.setRange(0, scrolls || !is_form() ? std::max(0, extent - room) : 0);
        bar.setPageStep(room);
        bar.setSingleStep(step);
    };
    const BandGeometry bands = geometry();
    const int line = scale_.dots(20);
    // A form scrolls no further than its lowest object, even if the band is taller. A list steps
    // by the designed height of a row, with half a line as the least; `turn_page` divides by that
    // step.
    if (is_form())
        set_range(*verticalScrollBar(), std::min(stack_.height(), bands.lower_edge({BandKind::Detail}) + 1),
                  body().height(), line);
    else
        set_range(*verticalScrollBar(), stack_.height(), body().height(),
                  std::max(line / 2, scale_.y(owner_->definition().detail.height)));
    set_range(*horizontalScrollBar(), bands.right_edge(), viewport()->width(), 2 * line);

    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (policy != verticalScrollBarPolicy()) {
        setVerticalScrollBarPolicy(policy);
        setHorizontalScrollBarPolicy(policy);
    }
    // The scroll area would show or hide a bar only later, after the viewport has been painted once at its
    // old size; it lays itself out now instead.
    const auto is_wrong = [&](const QScrollBar& bar) {
        return bar.isVisibleTo(this) != (policy == Qt::ScrollBarAsNeeded && bar.maximum() > bar.minimum());
    };
    if (is_wrong(*verticalScrollBar()) || is_wrong(*horizontalScrollBar())) {
        // The resize this may cause reaches `viewportEvent`, which marks the view stale for
        // another round.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    }
}

/// Going down a list must not pull the view back from the columns that the clerk has scrolled to.
void View::follow_focus() {
    const QString column = owner_->GetColumnName();
    // An empty name makes `scroll_to` leave the horizontal position alone.
    const bool other_column = std::exchange(followed_column_, column) != column;
    if (const std::optional<Strip> strip = detail_strip(owner_->GetRow()))
        scroll_to(*strip, other_column && hasFocus() ? column : QString());
}

void View::place_editor() {
    const dw::Object* object = open_object();
    const std::optional<Spot> spot = current_spot();
    if (object && spot && CellEditor::suits(*object)) {
        editor_.follow(*owner_, *object);
        QRect clip = body();
        // A cell that scrolls is cut off at the split, so its editor does not slide over the
        // frozen cells.
        if (scale_.x(object->x) >= frozen_width())
            clip.setLeft(frozen_width());
        // Without the focus, the editor stays visible only while it holds an entry not yet stored.
        if (hasFocus() || owner_->has_pending_entry())
            editor_.place(geometry(), *spot, clip);
        else
            editor_.hide();
    } else {
        editor_.close();
    }

    setAttribute(Qt::WA_InputMethodEnabled, object && !has_marks(*object));
    setInputMethodHints(editor_.hints() | (chinese_input_ ? Qt::ImhNone : Qt::ImhPreferLatin));
    if (hasFocus())
        QApplication::inputMethod()->update(Qt::ImQueryAll);
}

void View::place_control(const Control& control) const {
    const Place place = control.place();
    // The width is the designed one: stretched columns move a control along but do not widen it.
    const QRect designed(scale_.x(place.x), scale_.y(place.y), scale_.width(place.width),
                         scale_.y(place.height));
    control.widget()->setGeometry(
        scrolled(designed).translated(0, header_height_ - verticalScrollBar()->value()));
}

/// With an empty name, only up or down.
void View::scroll_to(const Strip& strip, const QString& object) {
    const std::optional<Spot> spot = geometry().spot_of(strip, object);
    // Frozen cells are in view at any horizontal position.
    if (spot && spot->rect.left() >= frozen_width()) {
        // The first column scrolls back to 0, which shows the margin too. Others must clear the
        // split: a cell at 500 with 120 frozen needs a position of at most 380.
        const int start = spot->rect.left() <= scale_.x(0) ? 0 : spot->rect.left() - frozen_width();
        bring_into_view(*horizontalScrollBar(), start, spot->rect.right() + 1, viewport()->width());
    }
    if (!strip.is_detail() || (is_form() && !spot))
        return;
    // Strips carry viewport positions; subtracting this turns them back into stack positions,
    // which the bar counts in.
    const int origin = header_height_ - verticalScrollBar()->value();
    int top = strip.top - origin;
    int bottom = strip.bottom() - origin;
    if (is_form()) {
        const int air = scale_.dots(8);
        top = spot->rect.top() - air - origin;
        bottom = spot->rect.bottom() + air - origin;
    } else if (strip.row == owner_->RowCount()) {
        // The last row brings along whatever bands follow it, as far as they fit.
        bottom = stack_.height();
    }
    bring_into_view(*verticalScrollBar(), top, bottom, body().height());
    // Likewise the first row brings back the bands above it, provided that the row still fits.
    if (!is_form() && strip.row == 1 && bottom <= body().height())
        verticalScrollBar()->setValue(0);
}

QRect View::body() const {
    return {0, header_height_, viewport()->width(),
            std::max(0, viewport()->height() - header_height_ - footer_height_)};
}

std::vector<Strip> View::strips() const {
    const int scroll = verticalScrollBar()->value();
    std::vector<Strip> found = stack_.between(scroll, scroll + body().height());
    for (Strip& strip : found)
        strip.top += header_height_ - scroll;
    // The header is drawn for the first row in view and the footer for the last.
    const Row first = found.empty() ? 0 : found.front().row;
    const Row last = found.empty() ? 0 : found.back().row;
    if (header_height_ > 0)
        found.push_back({{BandKind::Header}, first, 0, header_height_});
    // `QRect::bottom` is the last pixel inside, hence the 1.
    if (footer_height_ > 0)
        found.push_back({{BandKind::Footer}, last, body().bottom() + 1, footer_height_});
    return found;
}

Strip View::layer(dw::Band::Kind kind) const {
    return {{kind}, owner_->GetRow(), 0, viewport()->height()};
}

std::optional<Strip> View::detail_strip(Row row) const {
    std::optional<Strip> strip = row > 0 ? stack_.detail(row) : std::nullopt;
    if (strip)
        strip->top += header_height_ - verticalScrollBar()->value();
    return strip;
}

std::optional<Strip> View::strip_of(Row row, const QString& object) const {
    const dw::Object* found = owner_->definition().object(object);
    if (!found)
        return {};
    // Taken from the stack, so a row out of view has a strip too. Other bands that the definition
    // has are found only while in view.
    if (found->band.kind == BandKind::Detail)
        return detail_strip(row);
    if (!owner_->definition().band(found->band))
        return layer(found->band.kind);
    for (const Strip& strip : strips())
        if (strip.band == found->band)
            return strip;
    return {};
}

std::optional<Spot> View::current_spot() const {
    const std::optional<Strip> strip = detail_strip(owner_->GetRow());
    std::optional<Spot> spot = strip ? geometry().spot_of(*strip, owner_->GetColumnName()) : std::nullopt;
    if (spot)
        spot->rect = scrolled(spot->rect);
    return spot;
}

RowRange View::rows_in_view() const {
    const int scroll = verticalScrollBar()->value();
    const std::vector<Strip> found = stack_.between(scroll, scroll + body().height());
    return found.empty() ? RowRange{} : RowRange{found.front().row, found.back().row};
}

std::vector<QRect> View::split_cells() const {
    const BandGeometry bands = geometry();
    // Has to stay alive as long as `grid`, which may refer into it.
    const auto report = first_nested_grid(bands);
    const BandGeometry& grid = report ? report->geometry() : bands;
    std::vector<QRect> cells;
    if (grid.is_grid())
        for (const dw::Object* cell : grid.store().definition().grid_cells())
            cells.push_back(grid.scale().rect(*cell));
    return cells;
}

int View::frozen_cells() const {
    if (!grip_ || is_form())
        return 0;
    if (frozen_cells_)
        return *frozen_cells_;
    const auto report = first_nested_grid(geometry());
    return row_key_cells(report ? report->geometry().store().definition() : owner_->definition());
}

int View::frozen_width() const {
    const int cells = frozen_cells();
    if (cells <= 0)
        return 0;
    const std::vector<QRect> all = split_cells();
    // Two cells whose right edges are 79 and 159 freeze 160 pixels. A count beyond the last cell
    // freezes them all.
    return all.empty() ? 0 : all[std::min<size_t>(cells, all.size()) - 1].right() + 1;
}

// With 100 frozen and a scroll of 50, x 30 stays 30 and x 120 becomes 170; `scrolled` goes the
// other way.
int View::unscrolled(int x) const {
    return x < frozen_width() ? x : x + horizontalScrollBar()->value();
}

QRect View::scrolled(const QRect& rect) const {
    return rect.left() < frozen_width() ? rect : rect.translated(-horizontalScrollBar()->value(), 0);
}

View::Hit View::hit_at(QPoint point) const {
    Hit hit;
    if (!viewport()->rect().contains(point))
        return hit;
    const QPoint place(unscrolled(point.x()), point.y());
    // Later strips win, as in painting, so header and footer cover rows that reach under them.
    for (const Strip& strip : strips()) {
        const bool no_record = strip.is_detail() && strip.row == 0;
        if (point.y() >= strip.top && point.y() < strip.bottom() && !no_record)
            hit = {strip.is_detail() ? strip.row : 0, geometry().spot_at(strip, place)};
    }
    // The foreground lies over every band, and a hit there belongs to no row.
    if (std::optional<Spot> above = geometry().spot_at(layer(BandKind::Foreground), place))
        hit = {0, std::move(above)};
    if (hit.spot)
        hit.spot->rect = scrolled(hit.spot->rect);
    return hit;
}

View::Hit View::hit_at_pointer() {
    // Rows may have moved under a resting pointer. Before the first mouse event the pointer is at
    // -1, -1, which hits nothing.
    settle();
    return hit_at(pointer_);
}

} // namespace riri::dwview
