#pragma once

#include <QPoint>

class QEvent;
class QObject;

namespace riri {

/// Sees every event before its receiver does: notes the state of keys and pointer, runs menu shortcuts and
/// raises `key`. True if the event is used up.
bool preview_input(QObject* receiver, QEvent& event);

/// Where on the screen the last mouse event took place.
QPoint pointer_position();

} // namespace riri
