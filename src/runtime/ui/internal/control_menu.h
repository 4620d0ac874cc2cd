#pragma once

class QMdiSubWindow;

namespace riri {

class Frame;

/// Makes a sheet's control menu tell the frame which command is highlighted, and adds 下一个, which brings
/// the sheet behind this one forward and puts this one at the back, so that choosing it again and again
/// visits every sheet.
void fit_control_menu(QMdiSubWindow& sub_window, Frame& frame);

} // namespace riri
