/*
 * Applies fonts, colours and accelerators to a control's widget, and holds small helpers for
 * alignment, borders and list pictures. Each colour setter changes a copy of the current palette
 * and sets it back, so text and background colours can be set in either order.
 */
#include "runtime/ui/controls/styled_control.h"

#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QPainter>
#include <QShortcut>

namespace riri {

StyledControl::StyledControl(QWidget* widget, Size size) : Control(widget) {
    Resize(size.width, size.height);
}

void StyledControl::SetFont(double points, int weight, const QString& face) {
    widget()->setFont(theme::font(face, points, weight));
}

void StyledControl::SetTextColor(qint64 colour) {
    QPalette palette = widget()->palette();
    // The disabled group is left out, so a disabled control keeps its usual grey text.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, theme::colour(colour));
    widget()->setPalette(palette);
}

void StyledControl::SetBackColor(qint64 colour) {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, theme::colour(colour));
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, theme::colour(colour));
    widget()->setPalette(palette);
    // A label has to be told to fill its background. The test also matches classes derived from
    // it.
    widget()->setAutoFillBackground(widget()->inherits("QLabel"));
}

void StyledControl::SetAccelerator(char letter) {
    const auto* shortcut = new QShortcut(QKeySequence(QString("Alt+") + letter), widget());
    // The widget is both parent and context, so shortcut and connection end with it.
    QObject::connect(shortcut, &QShortcut::activated, widget(),
                     [this] { widget()->setFocus(Qt::ShortcutFocusReason); });
}

Qt::Alignment to_qt_alignment(Alignment alignment) {
    if (alignment == Alignment::Right)
        return Qt::AlignRight | Qt::AlignVCenter;
    return (alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The box is drawn one pixel smaller because the pen covers one pixel beyond the given size: in an
// area 100 wide it runs from 0 to 99.
void draw_border(QPainter& painter, const QRect& area, Border border) {
    if (border == Border::None)
        return;
    painter.setPen(theme::border);
    if (border == Border::Underline)
        painter.drawLine(area.bottomLeft(), area.bottomRight());
    else
        painter.drawRect(area.adjusted(0, 0, -1, -1));
}

QIcon listed_picture(const QStringList& pictures, int index) {
    // `value` gives an empty name for an index outside the list, 0 included.
    return pictures::icon(pictures.value(index - 1));
}

void show_selection_quietly(QWidget& view) {
    QPalette palette = view.palette();
    palette.setColor(QPalette::Highlight, theme::selected_row);
    palette.setColor(QPalette::HighlightedText, theme::text);
    view.setPalette(palette);
}

bool is_enter(int qt_key) {
    return qt_key == Qt::Key_Return || qt_key == Qt::Key_Enter;
}

} // namespace riri
