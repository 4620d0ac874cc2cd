#pragma once

#include <QString>

namespace riri {

/// Shows the please-wait popup, or changes the text of the one that is open.
void gf_cm_openmessage(const QString& text);
/// Does nothing if it is not open.
void gf_cm_closemessage();

} // namespace riri
