/*
 * Wraps Qt's line and plain text widgets as text fields that tell the user's typing apart from
 * changes made by code. Typing reaches note_typing, which sets typed_ and raises enchange;
 * finish_editing later clears the flag, lets settle tidy the text and raises modified once for the
 * whole run of typing. Setting the whole text from code drops the flag, so typing still pending
 * raises no modified. The masked field asks its widget for the value and puts it back in tidied
 * form.
 */
#include "runtime/ui/controls/edits.h"

#include "runtime/ui/controls/masked_edit.h"
#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QValidator>

namespace riri {
namespace {

constexpr Size line_size{400, 88};

/// Finishes a field's editing at Enter, which then goes on to the window's default button.
class EnterWatcher : public QObject {
public:
    // The field's widget is the parent, so the watcher is deleted along with it.
    explicit EnterWatcher(TextField& field) : QObject(field.widget()), field_(field) {
        field.widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // In a plain text edit Enter is a line break, so it does not end the editing there.
        if (event->type() != QEvent::KeyPress || !is_enter(static_cast<QKeyEvent*>(event)->key()) ||
            watched->inherits("QPlainTextEdit"))
            return false;
        field_.finish_editing();
        // False lets the key travel on to the widget; it is held back once the handlers run by
        // finish_editing have left the field no longer alive.
        return !field_.is_alive();
    }

private:
    TextField& field_;
};

// QWidget keeps focusNextChild protected; this opens it to SetAutoSkip.
class SkippingEdit : public MaskedEdit {
public:
    using MaskedEdit::focusNextChild;
};

QLineEdit* line_of(const SingleLineEdit& edit) {
    return widget_as<QLineEdit>(edit);
}

QPlainTextEdit* lines_of(const MultiLineEdit& edit) {
    return widget_as<QPlainTextEdit>(edit);
}

/// Refuses what the clerk types or pastes once the text would be wider than the field.
class FitsWidth : public QValidator {
public:
    explicit FitsWidth(QLineEdit& line) : QValidator(&line), line_(line) {}

    // QLineEdit takes back an edit that its validator calls Invalid, so the text stays as it was
    // before the key or the paste.
    State validate(QString& text, int&) const override {
        return line_.fontMetrics().horizontalAdvance(text) < room() ? Acceptable : Invalid;
    }

private:
    /// Qt's own reckoning of where the text lies, less the two pixels that it keeps free on either side.
    int room() const {
        QStyleOptionFrame panel;
        panel.initFrom(&line_);
        panel.lineWidth = line_.hasFrame() ? line_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect text =
            line_.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &line_) - line_.textMargins();
        // Contents 100 pixels wide without margins leave 96, so a text 95 wide is accepted and one
        // 96 wide is refused.
        return text.width() - 2 * 2;
    }

    QLineEdit& line_;
};

void shade(QWidget& field, bool display_only) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Active, QPalette::Base, display_only ? theme::read_only_field : theme::field);
    // The inactive group gets the same brush, or the field would change colour with its window's
    // activation. The disabled group is not touched.
    palette.setBrush(QPalette::Inactive, QPalette::Base, palette.brush(QPalette::Active, QPalette::Base));
    field.setPalette(palette);
}

} // namespace

TextField::TextField(QWidget* widget, Size size) : StyledControl(widget, size) {
    new EnterWatcher(*this);
}

void TextField::note_typing() {
    typed_ = true;
    on_enchange.guarded();
}

void TextField::finish_editing() {
    // The flag is cleared before any handler runs, so a handler that ends the editing again does
    // not raise modified twice.
    if (!std::exchange(typed_, false))
        return;
    settle();
    on_modified.guarded();
}

SingleLineEdit::SingleLineEdit(const QString& text) : SingleLineEdit(new QLineEdit(text)) {}

SingleLineEdit::SingleLineEdit(QWidget* line_edit) : TextField(line_edit, line_size) {
    // Qt emits textEdited for the user's edits only, not for setText, which keeps changes from
    // code silent.
    QObject::connect(line_of(*this), &QLineEdit::textEdited, line_edit, [this] { note_typing(); });
}

QString SingleLineEdit::Text() const {
    return line_of(*this)->text();
}

void SingleLineEdit::SetText(const QString& text) {
    line_of(*this)->setText(text);
    // Shows the beginning of a text too long for the field, but leaves the caret alone where the
    // user is at work.
    if (!widget()->hasFocus())
        line_of(*this)->home(false);
    forget_typing();
}

void SingleLineEdit::SetLimit(int characters) {
    // QLineEdit has no setting for "unlimited", so 0 or less becomes 32767.
    line_of(*this)->setMaxLength(characters > 0 ? characters : std::numeric_limits<short>::max());
}

void SingleLineEdit::SetPassword(bool password) {
    line_of(*this)->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void SingleLineEdit::SetDisplayOnly(bool display_only) {
    line_of(*this)->setReadOnly(display_only);
    shade(*widget(), display_only);
}

void SingleLineEdit::SetAlignment(Alignment alignment) {
    line_of(*this)->setAlignment(to_qt_alignment(alignment));
}

void SingleLineEdit::SetBorder(Border border) {
    line_of(*this)->setFrame(border != Border::None);
}

void SingleLineEdit::SetAutoHScroll(bool scroll) {
    QLineEdit* line = line_of(*this);
    // A validator is present exactly while scrolling is off, so it doubles as the stored setting;
    // this returns when nothing changes.
    if (scroll == !line->validator())
        return;
    delete line->validator();
    line->setValidator(scroll ? nullptr : new FitsWidth(*line));
}

void SingleLineEdit::SelectText(int start, int length) {
    // Qt counts caret places from 0: SelectText(3, 2) puts the caret before the third character
    // and selects the third and fourth.
    line_of(*this)->setCursorPosition(start - 1);
    line_of(*this)->cursorForward(true, length);
}

void SingleLineEdit::select_all() {
    line_of(*this)->selectAll();
}

EditMask::EditMask(const QString& mask) : SingleLineEdit(new SkippingEdit) {
    // A step gets as far as modified only if it has been noted as typing first, since
    // finish_editing otherwise returns at once.
    widget_as<MaskedEdit>(*this)->on_spun = [this] { finish_editing(); };
    SetMask(mask);
}

void EditMask::SetMask(const QString& mask) {
    widget_as<MaskedEdit>(*this)->set_mask(Mask(mask));
    forget_typing();
}

void EditMask::SetSpin(const QString& range, int increment) {
    widget_as<MaskedEdit>(*this)->set_spin(true, range, increment);
}

void EditMask::SetAutoSkip(bool skip) {
    auto* edit = widget_as<SkippingEdit>(*this);
    // Each call replaces the handler. The focus stays if the full field cannot be read, such as
    // one with month 13, so that it can be corrected.
    edit->on_filled = [edit, skip] {
        if (skip && edit->value())
            edit->focusNextChild();
    };
}

Value EditMask::GetData() const {
    return widget_as<MaskedEdit>(*this)->value().value_or(Value());
}

void EditMask::SetData(const Value& value) {
    widget_as<MaskedEdit>(*this)->set_value(value);
    forget_typing();
}

void EditMask::SetText(const QString& text) {
    SetData(text);
}

// Runs before modified, so the handler finds the tidied value. Text that cannot be read, such as
// 2024-13-01, beeps; GetData then gives null and SetData empties the field. The caret is put back
// because the text is written anew.
void EditMask::settle() {
    if (!widget_as<MaskedEdit>(*this)->value())
        QApplication::beep();
    const int caret = line_of(*this)->cursorPosition();
    SetData(GetData());
    line_of(*this)->setCursorPosition(caret);
}

MultiLineEdit::MultiLineEdit(const QString& text) : TextField(new QPlainTextEdit, {800, 360}) {
    lines_of(*this)->setTabChangesFocus(true);
    SetText(text);
    // This signal comes from the document and ahead of textChanged, so cut_to_limit finds the size
    // of the latest insertion. Blocking the widget's signals does not stop it, which ReplaceText
    // relies on.
    QObject::connect(lines_of(*this)->document(), &QTextDocument::contentsChange, widget(),
                     [this](int, int, int added) { last_inserted_ = added; });
    QObject::connect(lines_of(*this), &QPlainTextEdit::textChanged, widget(), [this] {
        cut_to_limit();
        note_typing();
    });
}

QString MultiLineEdit::Text() const {
    return lines_of(*this)->toPlainText().replace("\n", "\r\n");
}

void MultiLineEdit::SetText(const QString& text) {
    // The limit is not applied here, so a text set from code may exceed it.
    const QSignalBlocker silence(widget());
    lines_of(*this)->setPlainText(text);
    if (!lines_of(*this)->isReadOnly())
        lines_of(*this)->moveCursor(QTextCursor::End);
    forget_typing();
}

void MultiLineEdit::SetLimit(int characters) {
    limit_ = characters;
}

void MultiLineEdit::SetDisplayOnly(bool display_only) {
    lines_of(*this)->setReadOnly(display_only);
    shade(*widget(), display_only);
}

void MultiLineEdit::ReplaceText(const QString& text) {
    // With textChanged blocked no event is raised, but neither is the text cut, hence the call
    // below.
    const QSignalBlocker silence(widget());
    lines_of(*this)->insertPlainText(text);
    cut_to_limit();
}

// The excess is taken from what was just put in before the caret, never from the text already there.
void MultiLineEdit::cut_to_limit() {
    // Limit 10, a text of 8 and a paste of 5 give an excess of 3, so the last three pasted
    // characters go. If SetText left 8 characters under a limit of 5, typing one more removes only
    // that one: min(4, 1). Text() has CR LF, so a line break counts as two towards the limit.
    const qsizetype excess = limit_ > 0 ? std::min(Text().size() - limit_, last_inserted_) : 0;
    if (excess <= 0)
        return;
    // Otherwise the removal would raise enchange a second time for one edit.
    const QSignalBlocker silence(widget());
    QTextCursor cursor = lines_of(*this)->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, int(excess));
    cursor.removeSelectedText();
}

int MultiLineEdit::Position() const {
    return lines_of(*this)->textCursor().selectionStart() + 1;
}

void MultiLineEdit::SelectText(int start, int length) {
    // Qt counts a closing paragraph mark even in an empty document, so the last caret place is one
    // less. In a text of 5, SelectText(4, 10) is clamped to the fourth and fifth characters.
    const int end = lines_of(*this)->document()->characterCount() - 1;
    QTextCursor cursor = lines_of(*this)->textCursor();
    cursor.setPosition(std::clamp(start - 1, 0, end));
    cursor.setPosition(std::clamp(start - 1 + length, 0, end), QTextCursor::KeepAnchor);
    lines_of(*this)->setTextCursor(cursor);
}

QString MultiLineEdit::SelectedText() const {
    // Qt gives line breaks in a selection as paragraph separators, not as "\n", so Text()'s
    // replacement would not find them.
    return lines_of(*this)->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n");
}

} // namespace riri
