#pragma once

#include <QMdiSubWindow>
#include <QStyle>

namespace riri {

/// Where the style draws that part of a sheet's title bar, in the sub-window.
QRect title_bar_part(const QMdiSubWindow& sub_window, QStyle::SubControl part);

} // namespace riri
