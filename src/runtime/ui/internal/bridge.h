#pragma once

// Between Qt's widgets and the run time's classes; for `runtime/ui` and the tests' driver only.
//
// A control class passes its widget to `Control`'s constructor and gets it back with `widget_as`. It raises
// an event with `on_clicked.guarded()` (or inside `run_script`) when Qt is the caller, and with
// `on_clicked()` when a script is. `Control` itself raises the key and focus events.

#include "runtime/ui/control.h"

#include <QWidget>

class QDialog;

namespace riri {

template <class Widget>
Widget* widget_as(const Control& control) {
    return static_cast<Widget*>(control.widget());
}

/// The innermost control or window that the widget is part of, or null.
Control* control_of(const QWidget* widget);

/// `Key::None` for a key that has no code.
Key to_key(int qt_key);
Qt::Key to_qt_key(Key key);
KeyFlags to_key_flags(Qt::KeyboardModifiers modifiers);

/// Lets the focused control raise its `modified`. A button that acts without taking the focus calls it first.
void finish_editing();

/// Shows one of Qt's own dialogs, as `exec` would, and returns its result. Posted events wait meanwhile,
/// halting ends it, and the tests' driver sees it.
int run_dialog(QDialog& dialog);

} // namespace riri
