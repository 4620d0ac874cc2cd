#pragma once

// What the driver's verbs are made of. Tests do not include this.

#include "driver/screen.h"

#include <QWidget>

namespace riri::hands {

/// What `give_up` throws.
struct GaveUp : std::logic_error {
    using logic_error::logic_error;
};

/// Does something that may raise events, on a stack of its own, and then lets all that follows from it
/// happen. If it ends up in a dialog it is left waiting there and this returns: capture by value.
void perform(std::function<void()> action);

/// Brings the control's window forward and returns its widget. Gives up if no user could get at it.
QWidget& reach(const Control& control);

// Each of these is one or more `perform`.

void click(QWidget& widget, QPoint point, KeyFlags flags = {}, Qt::MouseButton button = Qt::LeftButton);
void double_click(QWidget& widget, QPoint point);
void move_mouse(QWidget& widget, QPoint point);
void drag(QWidget& widget, QPoint from, QPoint to);
/// To the open drop-down list if there is one, otherwise to what has the focus in the control's window.
void press(const Control& control, Key key, KeyFlags flags = {});
/// There too: ASCII key by key, anything else as an input method delivers it.
void type(const Control& control, const QString& text);

} // namespace riri::hands
