#pragma once

// What the widgets of the plain controls share. Private to the run time's user interface.

#include "runtime/ui/controls/styled_control.h"
#include "runtime/ui/internal/bridge.h"

#include <QIcon>

class QPainter;

namespace riri {

Qt::Alignment to_qt_alignment(Alignment alignment);
/// Every kind of border is one thin line in this look.
void draw_border(QPainter& painter, const QRect& area, Border border);
/// The picture at an index counted from 1; none beyond the list.
QIcon listed_picture(const QStringList& pictures, int index);
/// Gives a list or a tree the light selection of the grids.
void show_selection_quietly(QWidget& view);
bool is_enter(int qt_key);

} // namespace riri
