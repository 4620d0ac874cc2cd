#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/ui/control.h"

namespace riri {

using dw::Alignment;
using dw::Border;

/// What the plain controls share: a font, colours and an accelerator. The theme's suit nearly everywhere.
class StyledControl : public Control {
public:
    /// Ordinary text is 9 points; weight 400 is normal and 700 bold.
    void SetFont(double points, int weight = 400, const QString& face = {});
    /// Colour numbers are red + 256 green + 65536 blue, or a system colour such as 67108864.
    void SetTextColor(qint64 colour);
    void SetBackColor(qint64 colour);
    /// Alt and this letter give it the focus.
    void SetAccelerator(char letter);

protected:
    /// The size it has where its window gives none.
    StyledControl(QWidget* widget, Size size);
};

} // namespace riri
