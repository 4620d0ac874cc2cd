/*
 * Works a window's controls by name: `find` follows the dotted path, `aim_at` picks the widget and
 * point that a user would hit, and `hands` delivers the events. The verbs return the Screen so
 * that calls can be chained, and throw through `give_up` when a user could not go on. The queries
 * and screenshots read the widgets without bringing the window forward, so they also work behind a
 * dialog. Title bars of sub-windows have no widgets for their parts, so their places are asked of
 * the style.
 */
#include "driver/screen.h"

#include "driver/hands.h"
#include "driver/title_bar.h"
#include "runtime/ui/internal/bridge.h"

#include <QCheckBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionTitleBar>

namespace riri {
namespace {

/// The innermost widget under the place where a user would click the control, and that place in it.
std::pair<QWidget*, QPoint> aim_at(const Control& control) {
    // Comes first, so that an unreachable control gives up before anything is aimed at.
    QWidget& widget = hands::reach(control);
    // The centre suits most controls, but on a wide check box it may fall on the blank space after
    // a short text. One 200 pixels wide is therefore aimed at x 6, or at 194 if it runs from right
    // to left.
    QPoint point = widget.rect().center();
    // These answer only on their mark and their text.
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        point.setX(widget.layoutDirection() == Qt::LeftToRight ? 6 : widget.width() - 6);
    // Events go straight to the widget they are given, so the child that Qt would have chosen has
    // to be found here.
    QWidget* inner = widget.childAt(point);
    return inner ? std::pair(inner, inner->mapFrom(&widget, point)) : std::pair(&widget, point);
}

/// A window with its title bar, where Qt draws one.
QWidget& outer_widget(const Window& window) {
    QWidget* widget = window.widget();
    // The climb ends at the latest at the top, since a widget without a parent is a window.
    while (!widget->isWindow() && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return *widget;
}

/// Moves the pointer onto that part of the title bar in one step, as from a toolbar or menu, and clicks it
/// there. Gives up if something else lies over it.
void click_title_bar(QMdiSubWindow& sub_window, QStyle::SubControl part, const QString& name) {
    const QPoint point = title_bar_part(sub_window, part).center();
    QWidget& frame = *sub_window.window();
    // The sub-window paints its bar itself, so the frame finds the sub-window at that point unless
    // another widget, such as a second sheet, lies there.
    if (frame.childAt(sub_window.mapTo(&frame, point)) != &sub_window)
        give_up(name + "'s title bar is covered");
    // The press brings no move with it, so the sub-window first has to learn which part the
    // pointer is on.
    hands::move_mouse(sub_window, point);
    hands::click(sub_window, point);
}

} // namespace

// Describes the bar to the style by the sub-window's own flags, state, icon and title, since these
// decide which boxes there are and where they lie. The result is in the sub-window's coordinates.
QRect title_bar_part(const QMdiSubWindow& sub_window, QStyle::SubControl part) {
    QStyleOptionTitleBar bar;
    bar.initFrom(&sub_window);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub_window.windowFlags();
    bar.titleBarState = sub_window.windowState();
    bar.icon = sub_window.windowIcon();
    bar.text = sub_window.windowTitle();
    const QStyle& style = *sub_window.style();
    // The sub-window paints its bar within a border of 4 pixels unless the style asks for none.
    const int border = style.styleHint(QStyle::SH_TitleBar_NoBorder, &bar, &sub_window) ? 0 : 4;
    // The bar fills the top margin inside the border: with a width of 300, a top margin of 30 and
    // a border of 4 it lies at (4, 4) and measures 292 by 26.
    bar.rect =
        QRect(border, border, sub_window.width() - 2 * border, sub_window.contentsMargins().top() - border);
    return style.subControlRect(QStyle::CC_TitleBar, &bar, part, &sub_window);
}

// Never returns. Callers rely on that and go on without an else, as `find` does with its pointer.
void give_up(const QString& reason) {
    throw hands::GaveUp("The clerk gives up: " + reason.toStdString());
}

// The name is kept for later messages. It is read from the member because the parameter has been
// moved from, so `window_` must stay declared before `name_`.
Screen::Screen(Ref<Window> window)
    : window_(std::move(window)), name_(window_ ? window_->ClassName() : "the window") {}

Control& Screen::find(const QString& path) const {
    Control* found = &window();
    // Each name is looked for in the control found before it: "tab_1.page_2.cb_ok" goes from the
    // window to the tab, the page and the button.
    for (const QString& name : path.split('.'))
        if (!(found = found->find_control(name)))
            give_up(QString("%1 has no control %2").arg(name_, path));
    return *found;
}

Screen& Screen::click(const QString& control) {
    const auto [widget, point] = aim_at(find(control));
    hands::click(*widget, point);
    return *this;
}

Screen& Screen::double_click(const QString& control) {
    const auto [widget, point] = aim_at(find(control));
    hands::double_click(*widget, point);
    return *this;
}

Screen& Screen::right_click(const QString& control) {
    const auto [widget, point] = aim_at(find(control));
    hands::click(*widget, point, {}, Qt::RightButton);
    return *this;
}

Screen& Screen::press(Key key, KeyFlags flags) {
    hands::press(window(), key, flags);
    return *this;
}

Screen& Screen::type_keys(const QString& text) {
    hands::type(window(), text);
    return *this;
}

Screen& Screen::close() {
    hands::reach(window());
    QWidget& outer = outer_widget(window());
    auto* sub_window = qobject_cast<QMdiSubWindow*>(&outer);
    // A maximised sheet has lent its boxes to the menu bar, and any other window's are the system's.
    if (sub_window && !sub_window->isMaximized() && !sub_window->isMinimized() &&
        sub_window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) {
        click_title_bar(*sub_window, QStyle::SC_TitleBarCloseButton, name_);
        return *this;
    }
    // Closing may bring up a question, so it runs through `perform`, which can leave it waiting
    // there.
    hands::perform([outer = &outer] { outer->close(); });
    return *this;
}

Screen& Screen::click_title() {
    hands::reach(window());
    auto* sub_window = qobject_cast<QMdiSubWindow*>(&outer_widget(window()));
    if (!sub_window || sub_window->isMaximized() || sub_window->isMinimized())
        give_up(name_ + " shows no title bar of its own in the frame");
    click_title_bar(*sub_window, QStyle::SC_TitleBarLabel, name_);
    return *this;
}

Screen& Screen::minimize() {
    hands::reach(window());
    QWidget* outer = &outer_widget(window());
    // `showMinimized` works without the box too, so the flag is checked first.
    if (!outer->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        give_up(name_ + " has no minimise box");
    hands::perform([outer] { outer->showMinimized(); });
    return *this;
}

Screen& Screen::open_control_menu() {
    hands::reach(window());
    auto* sub_window = qobject_cast<QMdiSubWindow*>(&outer_widget(window()));
    if (!sub_window || !sub_window->windowFlags().testFlag(Qt::WindowSystemMenuHint))
        give_up(name_ + " has no control menu");
    // The icon of a maximised sheet sits in the corner of the frame's menu bar as a widget of its
    // own, so no title bar has to be measured.
    if (sub_window->isMaximized()) {
        QWidget* icon = sub_window->window()->findChild<QMenuBar*>()->cornerWidget(Qt::TopLeftCorner);
        hands::click(*icon, icon->rect().center());
        return *this;
    }
    click_title_bar(*sub_window, QStyle::SC_TitleBarSysMenu, name_);
    return *this;
}

bool Screen::is_enabled(const QString& control) const {
    // Qt counts a widget as disabled if a parent is, and likewise as invisible if a parent is
    // hidden, such as a tab page that is not in front.
    return find(control).widget()->isEnabled();
}

bool Screen::is_visible(const QString& control) const {
    return find(control).widget()->isVisible();
}

QString Screen::focused() const {
    // Qt remembers the focus widget of an inactive window as well. Focus on the window itself
    // gives an empty string.
    const Control* control = control_of(window().widget()->focusWidget());
    return control && control != &window() ? control->ClassName() : QString();
}

QStringList Screen::tab_order() const {
    const QWidget* start = window().widget();
    QStringList visited;
    // The focus chain is a ring, so the walk ends when it is back at the window. Only the focus
    // policy is asked, so hidden and disabled controls are listed too.
    for (const QWidget* each = start->nextInFocusChain(); each != start; each = each->nextInFocusChain()) {
        if (!(each->focusPolicy() & Qt::TabFocus))
            continue;
        // A control may hold several inner widgets that take the focus; it is listed once, at the
        // first of them.
        for (const Control* control : window().Controls()) {
            const QWidget* own = control->widget();
            if ((own == each || own->isAncestorOf(each)) && !visited.contains(control->ClassName()))
                visited << control->ClassName();
        }
    }
    return visited;
}

QString Screen::screenshot(const QString& name) const {
    const QDir folder(RIRI_SCREENSHOT_DIR);
    const QString path = folder.filePath((name.isEmpty() ? name_ : name) + ".png");
    // The outer widget is drawn so that a sheet's title bar is in the picture. `grab` renders it
    // even where other windows cover it.
    if (!folder.mkpath(QFileInfo(path).path()) || !outer_widget(window()).grab().save(path))
        give_up("cannot save " + path);
    return path;
}

Screen& Screen::inspect(const QString& name) {
    // Saved before the search, flaws or not, so that each message can name the picture. The
    // failures do not stop the test, so one run reports all flaws.
    const QString picture = screenshot(name);
    for (const QString& flaw : flaws())
        ADD_FAILURE() << QString("%1: %2 (see %3)").arg(name_, flaw, picture).toStdString();
    return *this;
}

} // namespace riri
