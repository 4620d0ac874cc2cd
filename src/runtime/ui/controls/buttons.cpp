/*
 * Builds push, check and radio buttons from Qt widgets and turns their clicks into clicked events.
 * Mouse and keys both end in Qt's clicked signal, whose handler in Button first finishes the field
 * being edited and then raises on_clicked. Default and cancel buttons get there through
 * take_window_key, without the focus. Radio groups follow from where the buttons lie in group
 * boxes, not from Qt's own grouping.
 */
#include "runtime/ui/controls/buttons.h"

#include "runtime/ui/controls/statics.h"
#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace riri {
namespace {

/// Takes the focus on release: a box from the field being left would swallow a release still to come.
template <class QtButton>
class LateFocus : public QtButton {
public:
    // Without Qt::ClickFocus a press leaves the focus where it is; the release handler moves it.
    LateFocus() { this->setFocusPolicy(Qt::TabFocus); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !this->isDown() || !this->hitButton(event->pos()))
            return QtButton::mouseReleaseEvent(event);
        // Moving the focus may run a script that destroys this button, which clears the pointer;
        // if it was only disabled, click() does nothing.
        const QPointer<QWidget> still_there = this;
        this->setDown(false);
        this->setFocus(Qt::MouseFocusReason);
        if (still_there)
            this->click();
    }
};

class Push : public LateFocus<QPushButton> {
public:
    Push() { setAutoDefault(false); }

    bool clicks_on_enter = true;
    bool looks_default = false;
    QIcon disabled_icon;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Enter clicks once: repeats of a held key do nothing, nor does Enter where
        // clicks_on_enter is off.
        if (!is_enter(event->key()))
            QPushButton::keyPressEvent(event);
        else if (clicks_on_enter && !event->isAutoRepeat())
            click();
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.features.setFlag(QStyleOptionButton::DefaultButton, looks_default);
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);

        const QString caption = text().trimmed();
        const int caption_width = fontMetrics().size(Qt::TextShowMnemonic, caption).width();
        const int side = std::min({pictures::icon_side(), height() - 4, width() - 4});
        const int lead = side + (caption.isEmpty() ? 0 : theme::scaled(4));
        QRect room = rect();
        // The picture gives way to a long caption.
        if (!icon().isNull() && lead + caption_width <= width() - 4) {
            // Picture, gap and caption are centred as one group. With width 100, side 16, lead 20
            // and caption 40, the picture starts at (100 - 20 - 40) / 2 = 20; the caption, centred
            // in the 80 pixels from 20 on, starts at 40, just after the gap.
            const QRect place((width() - lead - caption_width) / 2, (height() - side) / 2, side, side);
            const QIcon shown = isEnabled() || disabled_icon.isNull() ? icon() : disabled_icon;
            shown.paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
            room.setLeft(lead);
        }
        painter.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                             QPalette::ButtonText);
    }
};

/// Leaves the unchecking of the others to its control, which knows the group.
class Radio : public LateFocus<QRadioButton> {
public:
    // Qt would otherwise treat the radio buttons of one parent widget as a single group, even
    // across group boxes, which are only siblings here.
    Radio() { setAutoExclusive(false); }

    std::function<void()> check;

protected:
    // Qt calls this on a click before it sends clicked, so the script finds the group settled. A
    // checked button stays checked.
    void nextCheckState() override { check(); }
};

QAbstractButton* button_of(const Button& button) {
    return widget_as<QAbstractButton>(button);
}

QRect area_of(const Control& control) {
    return {control.X(), control.Y(), control.Width(), control.Height()};
}

/// The innermost group box among its siblings that the control lies in.
const Control* group_of(const Control& control) {
    // Of boxes {0, 0, 1000, 800} and {100, 100, 400, 300} around a centre at (219, 187), the
    // second wins in either order, because only the first contains the other. Null means no box,
    // so loose buttons form one group.
    const Control* group = nullptr;
    for (const Control* sibling : control.GetParent()->Controls()) {
        if (dynamic_cast<const GroupBox*>(sibling) && area_of(*sibling).contains(area_of(control).center()) &&
            (!group || area_of(*group).contains(area_of(*sibling))))
            group = sibling;
    }
    return group;
}

} // namespace

Button::Button(QWidget* button, const QString& text, Size size) : StyledControl(button, size) {
    SetText(text);
    QObject::connect(button_of(*this), &QAbstractButton::clicked, button, [this] {
        run_script([this] {
            // A click by Enter or Escape moves no focus, so the edited field has to be finished
            // here, before the script runs.
            riri::finish_editing();
            // The field's script may have closed the window or switched this button off.
            if (is_alive() && widget()->isEnabled())
                on_clicked();
        });
    });
}

QString Button::Text() const {
    return button_of(*this)->text();
}

void Button::SetText(const QString& text) {
    button_of(*this)->setText(text);
}

CommandButton::CommandButton(const QString& text) : Button(new Push, text, {320, 112}) {}

void CommandButton::SetDefault(bool is_default) {
    widget_as<Push>(*this)->looks_default = is_default_ = is_default;
    // Qt does not watch looks_default, so the repaint must be asked for.
    widget()->update();
}

void CommandButton::SetCancel(bool is_cancel) {
    is_cancel_ = is_cancel;
}

bool CommandButton::take_window_key(Key key) {
    const bool is_mine = (key == Key::Enter && is_default_) || (key == Key::Escape && is_cancel_);
    // isVisible is also false when a parent is hidden, so a button on a hidden page leaves the key
    // alone.
    if (!is_mine || !widget()->isVisible() || !widget()->isEnabled())
        return false;
    button_of(*this)->click();
    return true;
}

PictureButton::PictureButton(const QString& text, const QString& picture_name, const QString& disabled_name)
    : CommandButton(text), picture_name_(picture_name), disabled_name_(disabled_name) {
    widget_as<Push>(*this)->clicks_on_enter = false;
    show_pictures();
}

void PictureButton::SetPictureName(const QString& name) {
    picture_name_ = name;
    show_pictures();
}

void PictureButton::SetDisabledName(const QString& name) {
    disabled_name_ = name;
    show_pictures();
}

void PictureButton::show_pictures() {
    auto* button = widget_as<Push>(*this);
    button->disabled_icon = pictures::icon(disabled_name_);
    button->setIcon(pictures::icon(picture_name_));
}

CheckBox::CheckBox(const QString& text, bool checked) : Button(new LateFocus<QCheckBox>, text, {400, 76}) {
    SetChecked(checked);
}

bool CheckBox::Checked() const {
    return button_of(*this)->isChecked();
}

// Raises no clicked event, since setChecked sends toggled but not clicked.
void CheckBox::SetChecked(bool checked) {
    button_of(*this)->setChecked(checked);
}

void CheckBox::SetLeftText(bool left) {
    button_of(*this)->setLayoutDirection(left ? Qt::RightToLeft : Qt::LeftToRight);
}

RadioButton::RadioButton(const QString& text, bool checked) : Button(new Radio, text, {400, 76}) {
    widget_as<Radio>(*this)->check = [this] { SetChecked(true); };
    SetChecked(checked);
}

bool RadioButton::Checked() const {
    return button_of(*this)->isChecked();
}

void RadioButton::SetChecked(bool checked) {
    button_of(*this)->setChecked(checked);
    // Unchecking ends here, so the calls below go one level deep. A button under construction has
    // no parent yet and sets only itself.
    if (!checked || !GetParent())
        return;
    for (Control* sibling : GetParent()->Controls()) {
        auto* other = dynamic_cast<RadioButton*>(sibling);
        if (other && other != this && group_of(*other) == group_of(*this))
            other->SetChecked(false);
    }
}

} // namespace riri
