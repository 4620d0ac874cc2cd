#pragma once

#include "runtime/ui/controls/styled_control.h"
#include "runtime/value/value.h"

namespace riri {

/// A control that is typed into. Changes made from code raise no event.
class TextField : public StyledControl {
public:
    /// The user changed the text and then left it, pressed Enter, or used a button, menu or shortcut.
    virtual void modified() {}
    /// The user changed the text: raised at every keystroke.
    virtual void enchange() {}
    RIRI_EVENT(TextField, modified);
    RIRI_EVENT(TextField, enchange);

    void finish_editing() override;

protected:
    TextField(QWidget* widget, Size size);

    void note_typing();
    void forget_typing() { typed_ = false; }
    /// Tidies what was typed, before `modified`.
    virtual void settle() {}

private:
    bool typed_ = false;
};

class SingleLineEdit : public TextField {
public:
    explicit SingleLineEdit(const QString& text = {});

    QString Text() const;
    virtual void SetText(const QString& text);
    /// The most characters it takes; 0 is no limit.
    void SetLimit(int characters);
    void SetPassword(bool password);
    void SetDisplayOnly(bool display_only);
    void SetAlignment(Alignment alignment);
    void SetBorder(Border border);
    /// On at first. Off, the clerk cannot type or paste more than the field shows at once.
    void SetAutoHScroll(bool scroll);
    /// `start` counts characters from 1.
    void SelectText(int start, int length);
    void select_all();

protected:
    explicit SingleLineEdit(QWidget* line_edit);
};

/// A field for a date or a number, under a mask such as "yyyy年mm月" or "###". It starts empty, and is
/// emptied again if it is left with something that is no value, such as a thirteenth month.
class EditMask : public SingleLineEdit {
public:
    explicit EditMask(const QString& mask = {});

    /// Empties the field.
    void SetMask(const QString& mask);
    /// Adds arrows that step the value within a range such as "1~9", "1~" or "1900-1-1~2900-12-31".
    /// Each step raises `modified`. Set the mask first.
    void SetSpin(const QString& range = {}, int increment = 1);
    /// Passes the focus on once the last place is typed.
    void SetAutoSkip(bool skip);

    /// Null while it is empty, so that `GetData().date()` is 1900-01-01 and `GetData().integer()` is 0.
    Value GetData() const;
    void SetData(const Value& value);
    void SetText(const QString& text) override;

protected:
    void settle() override;
};

/// Text of several lines, parted by CR LF.
class MultiLineEdit : public TextField {
public:
    explicit MultiLineEdit(const QString& text = {});

    QString Text() const;
    void SetText(const QString& text);
    /// The most characters that typing and `ReplaceText` bring it to; 0 is no limit.
    void SetLimit(int characters);
    void SetDisplayOnly(bool display_only);
    /// Puts the text in place of the selection, or at the caret.
    void ReplaceText(const QString& text);
    /// Positions count characters from 1, and a line break as one.
    int Position() const;
    void SelectText(int start, int length);
    QString SelectedText() const;

private:
    void cut_to_limit();

    int limit_ = 0;
    qsizetype last_inserted_ = 0;
};

} // namespace riri
