/*
 * Turns clicks, drags and keystrokes into Qt events and delivers them as the window system would.
 * Each event travels through `perform`, so a handler that opens a dialog may still be waiting
 * there when the next statement here runs. That is why the mouse verbs hold their target in a
 * QPointer, and why clicks compare the modal widget before and after. `reach` decides whether a
 * user could get at a window; the keyboard verbs call it unless a popup is open, while the mouse
 * verbs take a widget and leave that check to their caller.
 */
#include "driver/hands.h"

#include "driver/stage.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"

#include <QApplication>
#include <QTest>

namespace riri::hands {
namespace {

Qt::KeyboardModifiers modifiers(KeyFlags flags) {
    return (flags.shift ? Qt::ShiftModifier : Qt::NoModifier) |
           (flags.control ? Qt::ControlModifier : Qt::NoModifier) |
           (flags.alt ? Qt::AltModifier : Qt::NoModifier);
}

/// Not through QTest, which takes the point (0, 0) for the middle and cannot hold a button while moving.
void send_mouse(const QPointer<QWidget>& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                KeyFlags flags = {}) {
    // An earlier event of the same gesture may have deleted or hidden the widget; the rest of the
    // gesture is then dropped silently.
    if (!widget || !widget->isVisible())
        return;
    perform([=] {
        // Qt wants the button that changed and then the buttons still held. A move during a drag
        // thus has no button of its own but the left one held, and the release has it the other
        // way round.
        QMouseEvent event(type, point, widget->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers(flags));
        // Marks the event as coming from the window system. `sendEvent` would clear that mark
        // again, hence `notify`.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(widget, &event);
    });
}

// An open popup gets the keys first, without a call to `reach`. Otherwise the window is brought
// forward before its focus is read, and a window without a focus widget gets the keys itself.
QWidget* key_receiver(const Control& control) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget& window = reach(*control.window());
    return window.focusWidget() ? window.focusWidget() : &window;
}

void strike(const QPointer<QWidget>& receiver, Qt::Key key, const QString& text, KeyFlags flags) {
    perform([=] {
        QTest::simulateEvent(receiver, true, key, modifiers(flags), text, false);
        // The press may have closed the window.
        if (receiver && receiver->isVisible())
            QTest::simulateEvent(receiver, false, key, Qt::NoModifier, text, false);
    });
}

} // namespace

void perform(std::function<void()> action) {
    Stage::current().perform(std::move(action));
}

QWidget& reach(const Control& control) {
    Window& window = *control.window();
    const QWidget* modal = Stage::current().modal();
    const Control* dialog = control_of(modal);
    // A popup that was opened over the dialog can be used as well.
    const std::vector<Window*> windows = open_windows();
    // Position in the list of open windows decides: a popup listed after the dialog counts as over
    // it. A modal widget that belongs to no control, such as a pop-up menu, blocks every window.
    const bool over_dialog = dialog && window.kind() == WindowKind::Popup &&
                             std::ranges::find(windows, &window) > std::ranges::find(windows, dialog);
    if (modal && dialog != &window && !over_dialog)
        give_up(QString("%1 is behind %2")
                    .arg(control.ClassName(), dialog ? dialog->ClassName() : "a pop-up menu"));
    if (!control.widget()->isVisible())
        give_up(control.ClassName() + " is not on the screen");
    // The frame counts as in front whichever window is active, so using it does not by itself take
    // the activity from a sheet.
    const bool in_front =
        Desktop::instance().active_window() == &window || window.kind() == WindowKind::Frame;
    if (!in_front || !window.widget()->isActiveWindow())
        perform([&window] { window.SetFocus(); });
    return *control.widget();
}

void click(QWidget& widget, QPoint point, KeyFlags flags, Qt::MouseButton button) {
    const QPointer target(&widget);
    const QWidget* modal = Stage::current().modal();
    const size_t boxes = Stage::current().boxes.size();
    send_mouse(target, QEvent::MouseButtonPress, point, button, flags);
    // As on a desktop, a dialog or box that the press brings up takes the release.
    if (Stage::current().modal() == modal && Stage::current().boxes.size() == boxes)
        send_mouse(target, QEvent::MouseButtonRelease, point, button, flags);
}

void double_click(QWidget& widget, QPoint point) {
    const QPointer target(&widget);
    const QWidget* modal = Stage::current().modal();
    // Qt reports the second press of a double click as a DblClick event. The modal widget is
    // compared before each event, so a dialog opened by the first click keeps the rest from
    // arriving.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        if (Stage::current().modal() == modal)
            send_mouse(target, type, point, Qt::LeftButton);
}

void move_mouse(QWidget& widget, QPoint point) {
    send_mouse(&widget, QEvent::MouseMove, point, Qt::NoButton);
}

void drag(QWidget& widget, QPoint from, QPoint to) {
    const QPointer target(&widget);
    send_mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A widget may use up the first move to notice that a drag has begun, and still gets one at
    // the goal. From (10, 5) to (50, 5) the pointer stops at (30, 5).
    send_mouse(target, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send_mouse(target, QEvent::MouseMove, to, Qt::LeftButton);
    send_mouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

void press(const Control& control, Key key, KeyFlags flags) {
    const Qt::Key code = key == Key::Tab && flags.shift ? Qt::Key_Backtab : to_qt_key(key);
    // Key codes below Key_Escape stand for characters. Tab, arrows and function keys lie above it
    // and carry no text, nor does a key with Control held.
    const bool prints = !flags.control && (code < Qt::Key_Escape || code == Qt::Key_Return);
    strike(key_receiver(control), code, prints ? QString(QChar(QTest::keyToAscii(code))) : QString(), flags);
}

void type(const Control& control, const QString& text) {
    const Ref typed_into(&control);
    // Whole code points, so that a character stored as a surrogate pair is committed in one piece
    // and not as two halves.
    for (const char32_t character : text.toUcs4()) {
        const QString piece = QString::fromUcs4(&character, 1);
        // Looked up anew for each character, because the one before may have moved the focus or
        // closed a popup.
        QWidget* receiver = key_receiver(*typed_into);
        if (character == '\n') {
            press(control, Key::Enter);
        } else if (character < 0x80) {
            strike(receiver, QTest::asciiToKey(static_cast<char>(character)), piece, {});
        } else {
            perform([=] {
                QInputMethodEvent event;
                event.setCommitString(piece);
                QApplication::sendEvent(receiver, &event);
            });
        }
    }
}

} // namespace riri::hands
