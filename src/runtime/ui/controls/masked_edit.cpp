/*
 * Passes keys, pastes, committed input and arrow clicks through a mask before they reach the line
 * edit. An edit starts from a snapshot of text, caret and selection; the mask returns a new entry,
 * and `apply` writes it back and emits `textEdited` if the text differs. The value last set is
 * kept together with the text it was shown as, and that text decides later whether the stored
 * value or a typed one is given back. The mask must be set before the spin range and the value,
 * since both are read with the mask in place at that moment.
 */
#include "runtime/ui/controls/masked_edit.h"

#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace riri {
namespace {

int arrows_width() {
    return theme::scaled(12);
}

} // namespace

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
    // The menu and a drop would change the text behind the mask's back.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void MaskedEdit::set_mask(Mask mask) {
    mask_ = std::move(mask);
    setInputMethodHints(mask_.kind() == Mask::Kind::Text ? Qt::ImhNone : Qt::ImhPreferNumbers);
    set_value({});
}

void MaskedEdit::set_spin(bool spin, const QString& range, int increment) {
    spins_ = spin;
    range_ = mask_.range(range);
    increment_ = increment;
    setTextMargins(0, 0, spin ? arrows_width() : 0, 0);
}

void MaskedEdit::set_value(const Value& value) {
    given_ = value;
    // A date mask first tries the general date parser, then the mask's own reading; a number mask
    // has only the latter. Text that neither can read becomes null.
    if (value.is_text() && mask_.kind() != Mask::Kind::Text) {
        const auto date = mask_.kind() == Mask::Kind::Date ? parse_date_time(value.text()) : std::nullopt;
        given_ = date ? Value(*date) : mask_.read(value.text()).value_or(Value());
    }
    given_text_ = mask_.editable(given_);
    setText(given_text_);
}

std::optional<Value> MaskedEdit::value() const {
    // The comparison is by text alone, so typing back to the text that was set also gives the
    // stored value, which is not held to the range.
    if (text() == given_text_)
        return given_;
    // What is typed keeps to the range as the arrows do, so that a typed 9 does not pass a limit of 5.
    const std::optional<Value> typed = mask_.read(text());
    // With a range of 1~9 a typed 12 gives 9. A blank text stays null, and an unreadable one stays
    // without a value.
    return typed ? std::optional(range_.kept(*typed)) : typed;
}

Mask::Entry MaskedEdit::entry() const {
    const int caret = cursorPosition();
    if (!hasSelectedText())
        return {text(), caret};
    // The caret may stand at either end of the selection, and the anchor is the other one: with 1
    // to 4 selected and the caret at 1, the anchor is 4.
    return {text(), caret, caret == selectionStart() ? selectionEnd() : selectionStart()};
}

void MaskedEdit::apply(const Mask::Entry& edited) {
    // This has to be compared before `setText`, after which both texts are the same.
    const bool changed = edited.text != text();
    setText(edited.text);
    setCursorPosition(int(edited.anchor));
    // Marks from the anchor to the caret; a negative count goes backwards, so anchor 4 and caret 1
    // move by -3.
    cursorForward(true, int(edited.caret - edited.anchor));
    if (changed) {
        // `setText` clears the modified flag and does not emit `textEdited`, so both are done
        // here.
        setModified(true);
        Q_EMIT textEdited(edited.text);
    }
}

void MaskedEdit::type(const QString& characters) {
    const Mask::Entry before = entry();
    const Mask::Entry after = mask_.typed(before, characters);
    // A rejected key in a full field must not report it as filled again. Typing the digit that
    // already stands there moves only the caret, hence the comparison of all three.
    const bool accepted =
        after.text != before.text || after.caret != before.caret || after.anchor != before.anchor;
    apply(after);
    if (accepted && on_filled && mask_.is_full(after))
        on_filled();
}

void MaskedEdit::spin(int steps) {
    apply(mask_.spun(entry(), steps * increment_, range_));
    if (on_spun)
        on_spun();
}

bool MaskedEdit::edit_by_key(const QKeyEvent& event) {
    const int key = event.key();
    if (event.matches(QKeySequence::Paste)) {
        type(QApplication::clipboard()->text());
    } else if (event.matches(QKeySequence::Cut)) {
        copy();
        // Without a selection, erasing forwards would act as Delete and take the next character.
        if (hasSelectedText())
            apply(mask_.erased(entry(), true));
    } else if (event.matches(QKeySequence::Undo)) {
        // Undo is one step, back to the text last set, and `value` then gives the stored value
        // again.
        apply({given_text_, given_text_.size()});
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        apply(mask_.erased(entry(), key == Qt::Key_Delete));
    } else if (spins_ && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        spin(key == Qt::Key_Up ? 1 : -1);
    } else if (!event.text().isEmpty() && event.text().front().isPrint() &&
               !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        type(event.text());
    } else {
        // Keys not handled here, such as Left, Home or Copy, go on to the line edit.
        return false;
    }
    return true;
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || !edit_by_key(*event))
        QLineEdit::keyPressEvent(event);
}

void MaskedEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly())
        return;
    // What is being composed is only shown; the text changes through the mask alone.
    const auto show_composition = [this](QInputMethodEvent shown) { QLineEdit::inputMethodEvent(&shown); };
    if (!hasSelectedText())
        show_composition({});
    if (!event->commitString().isEmpty())
        type(event->commitString());
    // Letters can never become a date or a number, and must not wipe out the selected one.
    if (event->preeditString().isEmpty() || mask_.kind() != Mask::Kind::Text)
        return;
    if (hasSelectedText())
        apply(mask_.erased(entry(), true));
    show_composition({event->preeditString(), event->attributes()});
}

QRect MaskedEdit::arrows() const {
    // Without arrows the rectangle is empty and contains no point, so the mouse handlers need no
    // test of their own.
    return spins_ ? QRect(width() - arrows_width() - 2, 2, arrows_width(), height() - 4) : QRect();
}

bool MaskedEdit::spin_by_click(const QMouseEvent& event) {
    if (isReadOnly() || event.button() != Qt::LeftButton || !arrows().contains(event.pos()))
        return false;
    spin(event.pos().y() < height() / 2 ? 1 : -1);
    return true;
}

void MaskedEdit::mousePressEvent(QMouseEvent* event) {
    if (!spin_by_click(*event))
        QLineEdit::mousePressEvent(event);
}

void MaskedEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second of two quick presses arrives as a double click and has to step as well.
    if (!spin_by_click(*event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void MaskedEdit::mouseMoveEvent(QMouseEvent* event) {
    const bool over_arrows = arrows().contains(event->pos());
    if (!over_arrows)
        QLineEdit::mouseMoveEvent(event);
    setCursor(over_arrows ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button would paste the selection unchecked.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

void MaskedEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!spins_)
        return;
    QStylePainter painter(this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = arrows();
    arrow.rect.setHeight(arrow.rect.height() / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowUp, arrow);
    arrow.rect.translate(0, arrow.rect.height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

} // namespace riri
