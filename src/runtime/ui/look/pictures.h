#pragma once

#include <QIcon>
#include <QString>

class QPainter;

/// Pictures by name: "RES\arrowt.bmp" and "Custom081!" are drawings compiled in from res/, in any case.
/// Any other name is a file. Private to the run time's user interface.
namespace riri::pictures {

bool exists(const QString& name);
/// Sharp at every size; null if there is no such picture.
QIcon icon(const QString& name);
/// The side of an icon that stands beside ordinary text, in pixels.
int icon_side();
/// Draws it undistorted: a banner covers `area`, anything else is centred in it.
void draw(QPainter& painter, const QRect& area, const QString& name, bool enabled = true);
/// Whatever is drawn on whole pixels of this painter looks the same drawn first on a picture, or drawn as
/// fills of whole pixels where a line would cover them wholly.
bool draws_on_whole_pixels(const QPainter& painter);

} // namespace riri::pictures
