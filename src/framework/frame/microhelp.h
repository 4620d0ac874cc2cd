#pragma once

#include <QString>

namespace riri {

/// Shows the text in the frame's status bar at once; "" clears it. The frame's `ue_cm_setmicrohelp` finds
/// it in `message.text`, and `message` is afterwards as it was.
void setmicrohelp(const QString& text);

} // namespace riri
