#include "runtime/ui/internal/casing.h"

#include "runtime/ui/internal/desktop.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace riri {
namespace {

/// Below this share of its designed size, a sheet scrolls instead of shrinking further.
constexpr double smallest_share = 0.72;

Qt::WindowFlags decoration_flags(const Casing::Style& style) {
    if (!style.title_bar)
        return Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.control_menu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.control_menu && style.minimize_box)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style.control_menu && style.maximize_box)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

/// A sheet's place in the work space, mended where Qt's own would lose the focus or a click.
class SubWindow : public QMdiSubWindow {
protected:
    /// Qt hides a sub-window for a moment to change its state, which would send the focus to the next
    /// control.
    void changeEvent(QEvent* event) override {
        const QPointer<QWidget> focused = QApplication::focusWidget();
        if (event->type() != QEvent::WindowStateChange || !isAncestorOf(focused))
            return QMdiSubWindow::changeEvent(event);
        const QScopedValueRollback deaf(Desktop::instance().ignores_focus, true);
        QMdiSubWindow::changeEvent(event);
        if (focused && focused->isVisible())
            focused->setFocus();
    }

    /// Qt notes the box under the pointer only on a move that does not end a move of the window, which the
    /// title starts as soon as the pointer is on it. Coming to a box from the title, or from where the title
    /// lay before a cascade, the first click would press nothing; it is taken for a pointer at rest there.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton) {
            for (int moves = 0; moves < 2; ++moves) {
                QMouseEvent rest(QEvent::MouseMove, event->position(), event->scenePosition(),
                                 event->globalPosition(), Qt::NoButton, Qt::NoButton, event->modifiers());
                QMdiSubWindow::mouseMoveEvent(&rest);
            }
        }
        QMdiSubWindow::mousePressEvent(event);
    }
};

} // namespace

Casing::Casing(QWidget& contents, QMdiArea* work_space, Style style, std::function<void()> close_requested)
    : contents_(contents), style_(style) {
    if (work_space) {
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setWidgetResizable(true);
        scroller->setWidget(&contents);
        sub_window_ = new SubWindow;
        sub_window_->setWidget(scroller);
        work_space->addSubWindow(sub_window_, decoration_flags(style));
        sub_window_->setWindowTitle(contents.windowTitle());
        sub_window_->setWindowIcon(QApplication::windowIcon());
    } else {
        contents.setWindowFlags((style.owned ? Qt::Dialog : Qt::Window) | decoration_flags(style));
        contents.setWindowModality(style.modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    closing_ = std::make_unique<Watcher>(outer(), QEvent::Close, [this, close_requested](QEvent& event) {
        event.ignore();
        if (style_.control_menu)
            close_requested();
        return true;
    });
}

Casing::~Casing() {
    delete sub_window_.data();
}

QWidget& Casing::outer() const {
    return sub_window_ ? *sub_window_ : contents_;
}

QRect Casing::room() const {
    return sub_window_ ? sub_window_->parentWidget()->rect() : contents_.screen()->availableGeometry();
}

QSize Casing::decoration() const {
    if (sub_window_) {
        sub_window_->ensurePolished();
        return QSize(0, 0).grownBy(sub_window_->contentsMargins());
    }
    // The system tells the size of its frame only after the window is shown.
    constexpr QSize usual_frame{4, 32};
    return style_.title_bar ? usual_frame : QSize(0, 0);
}

void Casing::resize(QSize size) {
    // However small the room, the contents keep some size.
    const QSize fitted = size.boundedTo(room().size() - decoration()).expandedTo({1, 1});
    if (sub_window_) {
        contents_.setMinimumSize(size * smallest_share);
        if (style_.resizable)
            sub_window_->resize(fitted + decoration());
        else
            sub_window_->setFixedSize(fitted + decoration());
    } else if (style_.resizable) {
        contents_.setMinimumSize(fitted * smallest_share);
        contents_.resize(fitted);
    } else {
        contents_.setFixedSize(fitted);
    }
}

void Casing::move(std::optional<QPoint> position) {
    const QRect area = room();
    const QSize spare =
        (area.size() - outer().size() - (sub_window_ ? QSize(0, 0) : decoration())).expandedTo({0, 0});
    const QPoint origin = sub_window_ ? QPoint() : contents_.screen()->geometry().topLeft();
    const QPoint wanted =
        position ? origin + *position - area.topLeft() : QPoint(spare.width(), spare.height()) / 2;
    outer().move(area.topLeft() +
                 QPoint(std::clamp(wanted.x(), 0, spare.width()), std::clamp(wanted.y(), 0, spare.height())));
}

void Casing::show() {
    if (const QWidget* owner = Desktop::instance().owner_widget();
        owner && style_.owned && owner != &contents_) {
        // Not its Qt parent, which would destroy it along with itself.
        contents_.winId();
        contents_.windowHandle()->setTransientParent(owner->windowHandle());
    }
    outer().show();
}

void Casing::activate() {
    if (!outer().isVisible())
        return;
    if (sub_window_) {
        if (sub_window_->isMinimized())
            sub_window_->showNormal();
        sub_window_->mdiArea()->setActiveSubWindow(sub_window_);
    }
    outer().raise();
    outer().activateWindow();
}

void Casing::withdraw() {
    // A maximised sheet has lent its buttons to the menu bar.
    if (sub_window_ && sub_window_->isMaximized())
        sub_window_->showNormal();
    outer().hide();
    if (sub_window_ && sub_window_->mdiArea())
        sub_window_->mdiArea()->removeSubWindow(sub_window_);
}

} // namespace riri
