#pragma once

#include "runtime/ui/controls/styled_control.h"

namespace riri {

/// What is clicked: a caption, in which "&" marks the access key, and one event.
class Button : public StyledControl {
public:
    QString Text() const;
    void SetText(const QString& text);

    /// By the user only, and after the `modified` of the field just typed in.
    virtual void clicked() {}
    RIRI_EVENT(Button, clicked);

protected:
    Button(QWidget* button, const QString& text, Size size);
};

/// A push button. Enter clicks it while it has the focus.
class CommandButton : public Button {
public:
    explicit CommandButton(const QString& text = {});

    /// Enter clicks it from any control of the window that has no use for the key.
    void SetDefault(bool is_default);
    /// Likewise for Escape.
    void SetCancel(bool is_cancel);

    bool take_window_key(Key key) override;

private:
    bool is_default_ = false;
    bool is_cancel_ = false;
};

/// A push button with a picture before its caption. With the focus, it leaves Enter to its `key` event.
class PictureButton : public CommandButton {
public:
    explicit PictureButton(const QString& text = {}, const QString& picture_name = {},
                           const QString& disabled_name = {});

    QString PictureName() const { return picture_name_; }
    void SetPictureName(const QString& name);
    /// The picture shown, greyed, while it is disabled; without one, its ordinary picture is.
    QString DisabledName() const { return disabled_name_; }
    void SetDisabledName(const QString& name);

    QStringList picture_names() const override { return {picture_name_, disabled_name_}; }

private:
    void show_pictures();

    QString picture_name_;
    QString disabled_name_;
};

class CheckBox : public Button {
public:
    explicit CheckBox(const QString& text = {}, bool checked = false);

    bool Checked() const;
    void SetChecked(bool checked);
    /// Puts the caption before the box instead of after it.
    void SetLeftText(bool left);
};

/// One of a group: the radio buttons of a parent that lie in the same group box, or in none.
class RadioButton : public Button {
public:
    explicit RadioButton(const QString& text = {}, bool checked = false);

    bool Checked() const;
    /// Checking it unchecks the rest of its group.
    void SetChecked(bool checked);
};

} // namespace riri
