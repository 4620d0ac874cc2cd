/*
 * Watches the input that arrives from the window system before the widgets receive it. Each event
 * first updates `last_input`, from which `KeyDown` and `pointer_position` answer, and a key press
 * then goes to the menu's shortcuts, the focused control and its window, in that order, until one
 * of them uses it up. The conversions between Qt's key codes and the run time's serve both this
 * path and other callers.
 */
#include "runtime/ui/internal/input.h"

#include "runtime/ui/frame.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/menu_bars.h"

#include <QApplication>
#include <QKeyEvent>

namespace riri {
namespace {

// Both directions take the first match, so the order matters where two Qt keys share a code:
// `Key::Tab` turns back into `Key_Tab`, not `Key_Backtab`, and `Key::Enter` into `Key_Return`.
constexpr std::pair<Qt::Key, Key> named_keys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
};
// Shifts the whole row of function keys at once, which relies on F1 to F12 being consecutive in
// both enumerations.
constexpr int function_key_offset = Qt::Key_F1 - static_cast<int>(Key::F1);

// Holds one key only: pressing B while A is held replaces A, and releasing either key then clears
// it.
struct {
    Key key = Key::None;
    Qt::KeyboardModifiers modifiers;
    std::optional<QPoint> pointer;
} last_input;

// Applies only to windows inside the frame, such as its sheets; a window with a top level of its
// own gets no menu shortcuts. The key counts as used once an entry is found, even if `choose` then
// declines to click it.
bool run_shortcut(const Window& window, const QKeyEvent& event) {
    const Ref<Frame> frame = main_frame();
    if (!frame || !frame->MenuID() || window.widget()->window() != frame->widget() ||
        event.modifiers() & (Qt::ShiftModifier | Qt::AltModifier))
        return false;
    MenuItem* item =
        find_shortcut(*frame->MenuID(), {to_key(event.key()), to_key_flags(event.modifiers()).control});
    if (item)
        choose(*item);
    return item != nullptr;
}

bool key_pressed(const QWidget& receiver, const QKeyEvent& event) {
    Control* control = control_of(&receiver);
    Window* window = control ? control->window() : nullptr;
    // An open drop-down list or menu has the keys to itself.
    if (!window || QApplication::activePopupWidget())
        return false;
    if (run_shortcut(*window, event))
        return true;
    // A script that closes its own target also ends the matter, since the key must not travel on
    // to something that is gone.
    const auto swallows = [&](const Control& target) {
        return target.on_key.guarded(to_key(event.key()), to_key_flags(event.modifiers())) == 1 ||
               !target.is_alive();
    };
    // The window is asked only if the control left the key alone, and not a second time when it is
    // the receiver itself.
    return swallows(*control) || (control != window && swallows(*window));
}

} // namespace

Key to_key(int qt_key) {
    if ((qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) || (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z))
        return Key(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return Key(qt_key - function_key_offset);
    for (const auto& [theirs, ours] : named_keys)
        if (theirs == qt_key)
            return ours;
    return Key::None;
}

Qt::Key to_qt_key(Key key) {
    for (const auto& [theirs, ours] : named_keys)
        if (ours == key)
            return theirs;
    // Digits and letters have the same code on both sides and need no offset.
    return Qt::Key(static_cast<int>(key) + (key >= Key::F1 ? function_key_offset : 0));
}

KeyFlags to_key_flags(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

bool KeyDown(Key key) {
    switch (key) {
    case Key::Shift:
        return last_input.modifiers.testFlag(Qt::ShiftModifier);
    case Key::Control:
        return last_input.modifiers.testFlag(Qt::ControlModifier);
    case Key::Alt:
        return last_input.modifiers.testFlag(Qt::AltModifier);
    default:
        return key != Key::None && key == last_input.key;
    }
}

QPoint pointer_position() {
    return last_input.pointer ? *last_input.pointer : QCursor::pos();
}

void finish_editing() {
    // Text still being composed in an input method has to reach the field before the field is
    // asked to finish.
    QGuiApplication::inputMethod()->commit();
    if (Control* focused = GetFocus())
        focused->finish_editing();
}

bool preview_input(QObject* receiver, QEvent& event) {
    // Events that the program sends itself are not spontaneous and leave the noted state alone. Qt
    // also passes input through its `QWindow` objects, which are not widgets.
    if (!event.spontaneous() || !receiver->isWidgetType())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        // Any mouse event clears the key, so `KeyDown` then answers for the modifiers alone.
        last_input = {Key::None, mouse.modifiers(), mouse.globalPosition().toPoint()};
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool pressed = event.type() == QEvent::KeyPress;
        // The state is noted before `key_pressed` runs, so a script that calls `KeyDown` sees the
        // key it is handling. The pointer's place is kept.
        last_input.key = pressed ? to_key(key.key()) : Key::None;
        last_input.modifiers = key.modifiers();
        return pressed && key_pressed(*static_cast<QWidget*>(receiver), key);
    }
    default:
        return false;
    }
}

} // namespace riri
