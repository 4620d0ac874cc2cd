#include "driver/screen.h"

#include "runtime/ui/controls/tab.h"
#include "runtime/ui/look/pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace riri {
namespace {

/// Places are rounded to pixels, so edges that meet in layout units may cross by this much.
constexpr int rounding = 2;

bool fits(const QWidget& widget, const QString& text, QSize room, int flags = Qt::TextShowMnemonic) {
    const QRect needed = widget.fontMetrics().boundingRect(QRect({}, room), flags, text.trimmed());
    // A line's height includes leading that the characters themselves do not fill.
    const int leading = widget.fontMetrics().height() - widget.fontInfo().pixelSize();
    return needed.width() <= room.width() && needed.height() - leading <= room.height();
}

int width_beside_caption(const QAbstractButton& button) {
    constexpr int gap = 4;
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        return button.style()->pixelMetric(QStyle::PM_IndicatorWidth) + gap;
    // A push button leaves its picture out rather than cut its caption.
    return gap;
}

QStringList clipped_texts(const Control& control) {
    const QWidget* widget = control.widget();
    QStringList texts = control.clipped_texts();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!fits(*label, label->text(), label->contentsRect().size(),
                  label->wordWrap() ? Qt::TextWordWrap : 0))
            texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (!fits(*button, button->text(), button->size() - QSize(width_beside_caption(*button), 0)))
            texts << button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (!fits(*group, group->title(), group->size()))
            texts << group->title();
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QRect inner_bounds(const Control& control) {
    return control.widget()->geometry().adjusted(rounding, rounding, -rounding, -rounding);
}

bool is_button(const Control* control) {
    return control->Visible() && qobject_cast<const QAbstractButton*>(control->widget());
}

void find_overlaps(const Control& parent, QStringList& flaws) {
    std::vector<Control*> buttons;
    std::ranges::copy_if(parent.Controls(), std::back_inserter(buttons), is_button);
    for (auto one = buttons.begin(); one != buttons.end(); ++one)
        for (auto other = one + 1; other != buttons.end(); ++other)
            if (inner_bounds(**one).intersects(inner_bounds(**other)))
                flaws << QString("%1 overlaps %2").arg((*one)->ClassName(), (*other)->ClassName());
}

void find_missing_pictures(const Control& control, QStringList& flaws) {
    for (const QString& picture : control.picture_names())
        if (!picture.isEmpty() && !pictures::exists(picture))
            flaws << QString("%1 lacks the picture %2").arg(control.ClassName(), picture);
}

void find_flaws(const Control& parent, QStringList& flaws) {
    find_overlaps(parent, flaws);
    for (const Control* control : parent.Controls()) {
        const QString name = control->ClassName();
        find_missing_pictures(*control, flaws);
        if (!control->Visible())
            continue;
        // A page that has never been shown has not heard of its size yet.
        if (dynamic_cast<const TabPage*>(control))
            control->widget()->grab();
        const QRect room = control->widget()->parentWidget()->rect();
        // One that lies wholly beyond its parent is out of sight on purpose, as a button that only a key
        // reaches.
        if (!room.intersects(inner_bounds(*control)))
            continue;
        if (!room.contains(inner_bounds(*control)))
            flaws << QString("%1 reaches outside %2").arg(name, parent.ClassName());
        for (const QString& text : clipped_texts(*control))
            flaws << QString("%1 cuts off \"%2\"").arg(name, text);
        find_flaws(*control, flaws);
    }
}

} // namespace

QStringList Screen::flaws() const {
    QStringList flaws;
    find_missing_pictures(window(), flaws);
    find_flaws(window(), flaws);
    return flaws;
}

} // namespace riri
