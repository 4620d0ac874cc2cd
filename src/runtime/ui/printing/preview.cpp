/*
 * Scrolls through the pages of a store and draws the current one. The vertical bar drives the
 * rest: show_page only moves the bar, Qt answers with scrollContentsBy, and that works out page_
 * from the bar's value and tells the owner when it changes. The geometry is computed on each call
 * from the viewport, the settings and pages_, so the bars' ranges, which come from the same
 * numbers, have to be set again through set_scroll_ranges after any of them changes.
 */
#include "runtime/ui/printing/preview.h"

#include "runtime/ui/look/theme.h"
#include "runtime/ui/units.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace riri::printing {
namespace {

/// In pixels at the application's scale 1.
constexpr int gap_around_paper = 12;
constexpr int ruler_thickness = 18;
constexpr int scroll_step = 24;
constexpr int room_for_number = 24;

constexpr double screen_resolution = 96;
constexpr QColor shadow{0, 0, 0, 0x30};

} // namespace

Preview::Preview(QWidget& parent, const DataStore& store, Owner owner)
    : QAbstractScrollArea(&parent), store_(store), owner_(std::move(owner)),
      pages_(std::make_unique<Pages>(store)) {
    setFocusPolicy(Qt::NoFocus);
    // The desk is painted whole, over nothing that needs filling first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGeometry(parent.rect());
    show();
    set_scroll_ranges();
}

// References got from pages() end here. page_ is capped before the ranges are set, because
// set_scroll_ranges finishes by showing it: if 9 pages shrink to 4, page 7 becomes 4. The owner is
// told here, since scrollContentsBy is silent meanwhile.
void Preview::paginate() {
    pages_ = std::make_unique<Pages>(store_);
    page_ = std::min(page_, pages_->count());
    set_scroll_ranges();
    owner_.page_turned();
}

// Numbers count from 1 and are clamped, so handle_key may ask for the page before the first; the
// clamp needs at least one page. With a stride of 472, page 3 lies at 944.
void Preview::show_page(int page) {
    verticalScrollBar()->setValue((std::clamp(page, 1, pages_->count()) - 1) * stride());
}

void Preview::show_row(Row row) {
    if (const RowRange shown = pages_->place(page_).rows; row < shown.first || row > shown.last)
        show_page(pages_->page_of(row));
}

bool Preview::handle_key(const QKeyEvent& event) {
    const auto step = [](QScrollBar* bar, bool onwards) {
        bar->triggerAction(onwards ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
    };
    const int key = event.key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        show_page(page_ + (key == Qt::Key_PageDown ? 1 : -1));
    else if (key == Qt::Key_Home || key == Qt::Key_End)
        show_page(key == Qt::Key_Home ? 1 : pages_->count());
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        step(verticalScrollBar(), key == Qt::Key_Down);
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        step(horizontalScrollBar(), key == Qt::Key_Right);
    else
        return false;
    return true;
}

void Preview::paintEvent(QPaintEvent* event) {
    // Must precede paper(): an owner that calls paginate here replaces pages_ and may move the
    // sheet.
    owner_.catch_up();
    QPainter painter(viewport());
    // The desk is filled around the paper, not under it; then the shadow beside the paper, and the paper.
    const QRect sheet = paper();
    for (const QRect& part : QRegion(viewport()->rect()).subtracted(sheet))
        painter.fillRect(part, theme::workspace);
    for (const QRect& part : QRegion(sheet.translated(2, 2)).subtracted(sheet))
        painter.fillRect(part, shadow);
    painter.fillRect(sheet, Qt::white);

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(sheet.topLeft());
    painter.scale(magnification(), magnification());
    // Two pixels more on each side of what is repainted, for the edges that antialiasing blends.
    constexpr int blended = 2;
    // The page is painted in dots, so the repainted pixels are mapped back: at a magnification of
    // 0.5, 10 pixels become 20 dots.
    const QRect shown = painter.worldTransform()
                            .inverted()
                            .mapRect(QRectF(event->rect().adjusted(-blended, -blended, blended, blended)))
                            .toAlignedRect();
    pages_->paint(painter, page_, settings().preview_buttons, shown);
    painter.restore();

    // The rulers come last, as a scrolled sheet reaches under them, and the corner after both,
    // since each starts at 0.
    if (settings().rulers) {
        paint_ruler(painter, Qt::Horizontal);
        paint_ruler(painter, Qt::Vertical);
        painter.fillRect(0, 0, ruler_width(), ruler_width(), theme::header);
    }
}

void Preview::resizeEvent(QResizeEvent*) {
    set_scroll_ranges();
}

void Preview::scrollContentsBy(int, int) {
    viewport()->update();
    // With a stride of 472, values 944 to 1415 are page 3. While the ranges are being set the
    // value can shift by itself, so page_ is left alone and set_scroll_ranges puts the bar back to
    // it.
    const int page = std::min(verticalScrollBar()->value() / stride() + 1, pages_->count());
    if (!arranging_ && std::exchange(page_, page) != page)
        owner_.page_turned();
}

double Preview::magnification() const {
    return ui_scale() * screen_resolution / Pages::resolution * settings().preview_zoom / 100;
}

int Preview::ruler_width() const {
    return settings().rulers ? theme::scaled(ruler_thickness) : 0;
}

QRect Preview::desk() const {
    return viewport()->rect().adjusted(ruler_width(), ruler_width(), 0, 0) -
           (QMargins() + theme::scaled(gap_around_paper));
}

QSize Preview::overhang() const {
    return (pages_->paper() * magnification() - desk().size()).expandedTo({0, 0});
}

/// The bar rests a little at a page's foot, so that a turn of the wheel does not skip it.
int Preview::stride() const {
    // With 24-pixel steps and an overhang of 400, the stride is 400 + 72 = 472. A page that fits
    // still gets the 72, so scrollContentsBy does not divide by zero. The cap keeps the whole
    // range, count times stride, within an int.
    constexpr int resting_steps = 3;
    return std::min(overhang().height() + resting_steps * theme::scaled(scroll_step),
                    std::numeric_limits<int>::max() / 2 / pages_->count());
}

QRect Preview::paper() const {
    const QSize size = pages_->paper() * magnification();
    const int centring = std::max(0, desk().width() - size.width()) / 2;
    // On page 2, a value of 500 moves the sheet up by 500 - 472 = 28 pixels. Past the overhang the
    // clamp holds it still, which makes the rest at the foot.
    const int down =
        std::clamp(verticalScrollBar()->value() - (page_ - 1) * stride(), 0, overhang().height());
    return {desk().topLeft() + QPoint(centring - horizontalScrollBar()->value(), -down), size};
}

void Preview::set_scroll_ranges() {
    const QScopedValueRollback guard(arranging_, true);
    const auto set_range = [](QScrollBar& bar, int most, int room) {
        bar.setRange(0, most);
        bar.setPageStep(room);
        bar.setSingleStep(theme::scaled(scroll_step));
    };
    set_range(*horizontalScrollBar(), overhang().width(), desk().width());
    // A page step is at most one stride, so that a click in the trough cannot jump over a page.
    set_range(*verticalScrollBar(), (pages_->count() - 1) * stride() + overhang().height(),
              std::min(desk().height(), stride()));
    show_page(page_);
    viewport()->update();
}

/// In centimetres from the paper's edge, and white between the margins.
void Preview::paint_ruler(QPainter& painter, Qt::Orientation orientation) const {
    const bool across = orientation == Qt::Horizontal;
    const int thickness = ruler_width();
    const auto part = [&](int start, int length, int from, int depth) {
        return across ? QRect(start, from, length, depth) : QRect(from, start, depth, length);
    };
    const auto along = [&](QSize size) { return across ? size.width() : size.height(); };
    const auto pixel = [&](double dots) {
        return (across ? paper().x() : paper().y()) + qRound(dots * magnification());
    };

    const QRect printed = pages_->printed_area();
    painter.fillRect(part(0, along(size()), 0, thickness), theme::header);
    painter.fillRect(part(pixel(across ? printed.x() : printed.y()), along(printed.size() * magnification()),
                          0, thickness),
                     theme::field);
    painter.fillRect(part(0, along(size()), thickness - 1, 1), theme::border);

    constexpr int tick = 5, centimetre = 10;
    const int room = theme::scaled(room_for_number);
    // Numbers stand at whole centimetres, at least the room apart. If a centimetre takes 9 pixels
    // and the room is 24, 24 / 9 rounds up to 3, so every third centimetre is numbered and the
    // half-centimetre ticks are dropped.
    const int numbered =
        centimetre * qCeil(room / (centimetre * Pages::dots_per_millimetre * magnification()));
    painter.setFont(theme::font({}, 7));
    painter.setPen(theme::quiet_text);
    for (int mark = 0; mark <= along(pages_->paper_millimetres());
         mark += numbered > centimetre ? centimetre : tick) {
        const int at = pixel(mark * Pages::dots_per_millimetre);
        const int depth = mark % numbered == 0 ? thickness / 3 : thickness / 5;
        painter.fillRect(part(at, 1, thickness - depth, depth), theme::quiet_text);
        if (mark % numbered == 0)
            painter.drawText(part(at - room / 2, room, 0, thickness - depth),
                             Qt::AlignCenter | Qt::TextDontClip, QString::number(mark / centimetre));
    }
}

} // namespace riri::printing
