/*
 * Takes a window from its declaration to its end and turns its layout units into Qt geometry.
 * `start` raises the constructors and `open` while nothing is shown, `appear` then builds the
 * casing and shows it, and `Close` asks, raises `close` and has the desktop remove the window. The
 * phase and the casing, both kept in the shell, decide what a call does: before the casing exists,
 * a place or state is only noted for `appear`, afterwards it acts on the outer widget. Scripts run
 * at many of these steps and may close the window, hence the repeated `is_alive` tests.
 */
#include "runtime/ui/window.h"

#include "runtime/ui/frame.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/casing.h"
#include "runtime/ui/internal/control_menu.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/scheduler.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace riri {
namespace {

/// What the title bar and border take of a window's designed size.
constexpr Size border{28, 104};

// The order counts: `Close` takes all from Closing onwards as already going.
enum class Phase { Declared, Opening, Open, Closing, Closed };

// Asks a control before its children and stops at the first taker. A hidden or disabled control is
// passed over with everything in it.
bool offer_key(const Control& parent, Key key) {
    return std::ranges::any_of(parent.Controls(), [key](Control* child) {
        return child->widget()->isVisible() && child->widget()->isEnabled() &&
               (child->take_window_key(key) || offer_key(*child, key));
    });
}

/// A window can only be painted once the window system has put it on the screen.
void paint_when_exposed(QWidget& widget) {
    // Bounds the wait, so that a window that is never exposed cannot hold up the script.
    constexpr int patience_ms = 300;
    QElapsedTimer waited;
    waited.start();
    Scheduler::instance().flush_painting();
    while (widget.isVisible() && !widget.window()->windowHandle()->isExposed() &&
           !waited.hasExpired(patience_ms)) {
        QThread::msleep(2);
        Scheduler::instance().flush_painting();
    }
    // The window paints itself as it is exposed, within the flush; what changed since is painted by one more.
    Scheduler::instance().flush_painting();
}

} // namespace

struct Window::Shell {
    WindowKind kind;
    Casing::Style style;
    Phase phase = Phase::Declared;
    WindowState first_state = WindowState::Normal;
    // Stays false if a place is set with the x and y it already had; `appear` then gives the
    // casing no position.
    bool moved = false;
    bool in_closequery = false;
    /// Qt adds a maximised sheet's title to the caption of the frame.
    QString title;
    Ref<Control> focused;
    /// `message` as it was when the window closed.
    Message result;
    QTimer timer;
    std::unique_ptr<Casing> casing;
    std::unique_ptr<Watcher> keys;
    std::unique_ptr<Watcher> resizing;

    // With a title bar, the default 2016 by 1208 leaves 1988 by 1104 units, which at scale 1 is
    // 435 by 276 pixels.
    Size margin() const { return style.title_bar ? border : Size{}; }
    // True for a hidden or minimised window too. The phase is tested because the casing object
    // outlasts `discard`.
    bool is_on_screen() const { return casing && phase != Phase::Closed; }
};

Window::Window(WindowKind kind)
    : Control(kind == WindowKind::Frame ? new QMainWindow : new QWidget), shell_(std::make_unique<Shell>()) {
    SetKind(kind);
    widget()->setAutoFillBackground(true);
    Control::SetPlace({0, 0, 2016, 1208});
    // A tick that comes while a script runs is dropped, not made up for later.
    QObject::connect(&shell_->timer, &QTimer::timeout, [this] {
        if (Scheduler::instance().is_between_scripts())
            on_timer.guarded();
    });
    // Qt hands a key press that the focused widget ignores on to its parent, which is how these
    // keys get here from a control.
    shell_->keys = std::make_unique<Watcher>(*widget(), QEvent::KeyPress, [this](QEvent& event) {
        const Key key = to_key(static_cast<QKeyEvent&>(event).key());
        return (key == Key::Enter || key == Key::Escape) && is_alive() && offer_key(*this, key);
    });
}

// Defined here because `Shell` must be complete where its `unique_ptr` is destroyed.
Window::~Window() = default;

WindowKind Window::kind() const {
    return shell_->kind;
}

// Overwrites resizability and both boxes, so it has to come before the setters for those. The Qt
// widget stays the one chosen by the constructor's kind.
void Window::SetKind(WindowKind kind) {
    shell_->kind = kind;
    shell_->style.modal = kind == WindowKind::Response;
    shell_->style.owned = kind == WindowKind::Response || kind == WindowKind::Popup;
    shell_->style.resizable = !shell_->style.owned;
    shell_->style.minimize_box = shell_->style.resizable;
    shell_->style.maximize_box = shell_->style.resizable;
}

void Window::SetTitleBar(bool shown) {
    shell_->style.title_bar = shown;
}

void Window::SetControlMenu(bool shown) {
    shell_->style.control_menu = shown;
}

void Window::SetResizable(bool resizable) {
    shell_->style.resizable = resizable;
}

bool Window::Resizable() const {
    return shell_->style.resizable;
}

void Window::SetMinimizeBox(bool shown) {
    shell_->style.minimize_box = shown;
}

void Window::SetMaximizeBox(bool shown) {
    shell_->style.maximize_box = shown;
}

QString Window::Title() const {
    return shell_->title;
}

void Window::SetTitle(const QString& title) {
    shell_->title = title;
    widget()->setWindowTitle(title);
    if (shell_->is_on_screen())
        shell_->casing->outer().setWindowTitle(title);
}

WindowState Window::State() const {
    if (!shell_->is_on_screen())
        return shell_->first_state;
    const QWidget& outer = shell_->casing->outer();
    // Tested first, since Qt keeps a minimised window's maximised flag as well.
    if (outer.isMinimized())
        return WindowState::Minimized;
    return outer.isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void Window::SetState(WindowState state) {
    if (!shell_->is_on_screen())
        shell_->first_state = state;
    else if (state == WindowState::Minimized)
        shell_->casing->outer().showMinimized();
    else if (state == WindowState::Maximized)
        shell_->casing->outer().showMaximized();
    else
        shell_->casing->outer().showNormal();
}

// Uses the place held by `Control`, not the virtual `place`, which would give the real size of an
// open resizable window.
Size Window::designed_client_size() const {
    const Place designed = Control::place();
    return {designed.width - shell_->margin().width, designed.height - shell_->margin().height};
}

int Window::WorkSpaceWidth() const {
    return shell_->casing ? units_x(client()->width()) : designed_client_size().width;
}

int Window::WorkSpaceHeight() const {
    return shell_->casing ? units_y(client()->height()) : designed_client_size().height;
}

// Pixels are coarser than units, so a place may read back slightly changed: at scale 1, x 100 goes
// to pixel 22 and reads back as 101, which is pixel 22 again.
Place Window::place() const {
    Place place = Control::place();
    if (!shell_->is_on_screen())
        return place;
    place.x = units_x(shell_->casing->outer().x());
    place.y = units_y(shell_->casing->outer().y());
    if (shell_->style.resizable) {
        place.width = units_x(widget()->width()) + shell_->margin().width;
        place.height = units_y(widget()->height()) + shell_->margin().height;
    }
    return place;
}

void Window::SetPlace(Place place) {
    const Place before = this->place();
    const bool moves = place.x != before.x || place.y != before.y;
    const bool resizes = place.width != before.width || place.height != before.height;
    const QSize size(pixels_x(place.width - shell_->margin().width),
                     pixels_y(place.height - shell_->margin().height));
    shell_->moved |= moves;
    if (!shell_->casing)
        widget()->resize(size);
    // An open resizable window keeps its designed place, so `designed_client_size` still tells
    // what its controls were laid out for.
    if (!shell_->casing || !shell_->style.resizable)
        Control::SetPlace(place);
    if (!shell_->is_on_screen())
        return;
    if (resizes)
        shell_->casing->resize(size);
    shell_->casing->move(QPoint(pixels_x(place.x), pixels_y(place.y)));
}

void Window::SetVisible(bool visible) {
    Control::SetVisible(visible);
    if (shell_->is_on_screen())
        visible ? shell_->casing->show() : shell_->casing->outer().hide();
}

void Window::SetFocus() {
    Desktop::instance().note_active(*this);
    if (shell_->is_on_screen())
        shell_->casing->activate();
}

void Window::Timer(double seconds) {
    if (seconds > 0 && is_alive())
        shell_->timer.start(qRound(seconds * 1000));
    else
        shell_->timer.stop();
}

void Window::start() {
    const RunningEvent opening(*this, "open");
    // A window whose opening fails is not left behind, half made and unseen.
    auto abandon = qScopeGuard([this] {
        if (is_alive())
            Desktop::instance().remove(*this);
    });
    shell_->phase = Phase::Opening;
    // Sizes the widget from the designed place, now that the constructor has settled the title
    // bar. The position is unchanged, so this does not count as a move.
    SetPlace(place());
    // The constructor events may overwrite `message`, and `open` must find the opener's parameter
    // there.
    const Message parameter = message;
    raise_constructors();
    message = parameter;
    if (is_alive())
        on_open();
    if (is_alive())
        appear();
    if (kind() == WindowKind::Response) {
        Scheduler::instance().wait(widget(), Scheduler::Posted::Run, [this] { return !is_alive(); });
        // Scripts that ran after the window closed may have changed `message`.
        message = shell_->result;
    }
    abandon.dismiss();
}

void Window::appear() {
    const Ref<Frame> frame = main_frame();
    auto* work_space =
        kind() == WindowKind::Sheet && frame ? static_cast<QMdiArea*>(frame->client()) : nullptr;
    const QPointer<QWidget> chosen = widget()->focusWidget();
    // Read before the casing exists, because from then on `place` gives the outer widget's real
    // position.
    const Place designed = place();
    const Size size = designed_client_size();

    shell_->phase = Phase::Open;
    shell_->casing = std::make_unique<Casing>(*widget(), work_space, shell_->style, [this] {
        run_script([this] {
            riri::finish_editing();
            Close();
        });
    });
    if (work_space)
        fit_control_menu(static_cast<QMdiSubWindow&>(shell_->casing->outer()), *frame);
    shell_->casing->resize({pixels_x(size.width), pixels_y(size.height)});
    shell_->casing->move(shell_->moved ? std::optional(QPoint(pixels_x(designed.x), pixels_y(designed.y)))
                                       : std::nullopt);
    shell_->resizing = std::make_unique<Watcher>(*client(), QEvent::Resize, [this](QEvent&) {
        on_resize.guarded(WorkSpaceWidth(), WorkSpaceHeight());
        return false;
    });
    focus_first_control(chosen);
    if (!Visible())
        return;
    // A popup with nothing to operate, such as a wait message, leaves the focus where it is.
    const bool passive = kind() == WindowKind::Popup && widget()->focusWidget() == widget();
    // Has to be set before the window is shown. Focus on the window itself means
    // `focus_first_control` found no control to take it.
    widget()->setAttribute(Qt::WA_ShowWithoutActivating, passive);
    shell_->casing->show();
    if (shell_->first_state != WindowState::Normal)
        SetState(shell_->first_state);
    if (!passive)
        SetFocus();
    if (is_alive() && (kind() == WindowKind::Popup || kind() == WindowKind::Frame))
        paint_when_exposed(*widget());
}

void Window::focus_first_control(QWidget* chosen) {
    std::vector<QWidget*> stops;
    collect_tab_stops(stops);
    for (size_t next = 1; next < stops.size(); ++next)
        QWidget::setTabOrder(stops[next - 1], stops[next]);
    // Put in front only after the tab order is set, so it is tried first without changing that
    // order.
    if (chosen)
        stops.insert(stops.begin(), chosen);
    // Nothing is shown yet, so `isVisible` would be false throughout; `isVisibleTo` tells what
    // will show along with the window.
    const auto first = std::ranges::find_if(
        stops, [this](const QWidget* stop) { return stop->isEnabled() && stop->isVisibleTo(widget()); });
    if (kind() != WindowKind::Frame)
        (first == stops.end() ? widget() : *first)->setFocus();
}

void Window::focus_moved(Control& to) {
    if (shell_->phase != Phase::Open || shell_->focused.get() == &to)
        return;
    // The new control is recorded before any script runs. If the old one's `losefocus` moves the
    // focus on to a third, the nested call deals with that, and the test below then withholds
    // `getfocus` from this one.
    if (const Ref<Control> from = std::exchange(shell_->focused, &to)) {
        from->finish_editing();
        if (from)
            from->on_losefocus.guarded();
    }
    if (shell_->focused.get() == &to)
        to.on_getfocus.guarded();
}

bool Window::Close() {
    if (shell_->phase == Phase::Declared)
        return false;
    if (shell_->phase >= Phase::Closing)
        return true;
    const RunningEvent closing(*this, "close");
    if (!shell_->in_closequery) {
        shell_->in_closequery = true;
        const auto asked = qScopeGuard([this] { shell_->in_closequery = false; });
        const bool refused = on_closequery() == 1;
        // A nested `Close` within `closequery` may have closed the window already; the answer is
        // then true, even if the event returned 1.
        if (refused || !is_alive())
            return !is_alive();
    }
    if (kind() == WindowKind::Frame) {
        // Sheets closed before one refuses stay closed. The `is_alive` test also ends the loop for
        // a sheet that is still in its own `close`, whose `Close` returns true at once.
        while (Window* sheet = Desktop::instance().last_active(WindowKind::Sheet))
            if (!sheet->Close() || sheet->is_alive())
                return false;
    }
    // Set before `on_close`, so that a `Close` called from that event returns at once.
    shell_->phase = Phase::Closing;
    // Runs even if an event below throws, so a window that has begun to close is removed all the
    // same.
    const auto gone = qScopeGuard([this] {
        if (kind() == WindowKind::Frame)
            Scheduler::instance().halt();
        Desktop::instance().remove(*this);
    });
    on_close();
    raise_destructors();
    return true;
}

void Window::discard() {
    shell_->phase = Phase::Closed;
    // Taken at this point so that it includes what the `close` event put there; `start` hands it
    // to a response window's opener.
    shell_->result = message;
    shell_->timer.stop();
    retire_all();
    if (shell_->casing)
        shell_->casing->withdraw();
}

} // namespace riri
