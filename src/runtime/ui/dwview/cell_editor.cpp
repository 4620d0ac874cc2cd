/*
 * Types into the current cell through one of three child widgets, each created at first need and
 * then kept. follow chooses the widget for the cell's edit style and fills it from the store,
 * place lays it over the cell, and hand_over writes the typed text back as the pending entry. The
 * text and pending state last seen in the store are remembered on both ways, so follow can tell a
 * change made elsewhere from the editor's own. What is typed in the plain and the multi-line
 * widget passes through conform before the change is reported.
 */
#include "runtime/ui/dwview/cell_editor.h"

#include "runtime/ui/controls/masked_edit.h"
#include "runtime/ui/dwview/band_painter.h"
#include "runtime/ui/dwview/choices.h"
#include "runtime/ui/look/theme.h"
#include "runtime/value/gbk.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QValidator>

namespace riri::dwview {
namespace {

using EditStyle = dw::Edit::Style;

/// What QLineEdit leaves free on each side of its text.
constexpr int line_edit_margin = 2;

/// Lets a function put right whatever is typed or pasted.
class Corrector : public QValidator {
public:
    Corrector(QObject* parent, std::function<void(QString&, int&)> correct)
        : QValidator(parent), correct_(std::move(correct)) {}

    State validate(QString& text, int& caret) const override {
        // The text is put right in place and then accepted, so a keystroke is never refused as a
        // whole.
        correct_(text, caret);
        return Acceptable;
    }

private:
    std::function<void(QString&, int&)> correct_;
};

Mask mask_for(const dw::Edit& edit, const dw::ColumnType& type) {
    // Whatever is neither text nor a number is masked as a date.
    if (type.kind == dw::ColumnType::Kind::Char)
        return {edit.mask, Mask::Kind::Text};
    return {edit.mask, type.is_number() ? Mask::Kind::Number : Mask::Kind::Date};
}

} // namespace

CellEditor::CellEditor(QWidget& view, QWidget& viewport, std::function<void()> edited)
    : view_(view), viewport_(viewport), edited_(std::move(edited)) {}

bool CellEditor::suits(const dw::Object& object) {
    return !has_marks(object) && (!has_list(object) || object.edit.allow_edit);
}

void CellEditor::follow(const DataStore& store, const dw::Object& object) {
    const RowId record = store.GetRowIdFromRow(store.GetRow());
    const bool same_cell =
        active_ && record == record_ && object.name == object_.name && object.edit == object_.edit;
    // Loading again would move the caret and drop the selection, so it happens only if the store's
    // entry differs from the one last seen.
    if (same_cell && known_pending_ == store.has_pending_entry() && known_text_ == store.GetText())
        return;

    record_ = record;
    object_ = object;
    // Columns count from 1, so the object must have one.
    type_ = store.definition().columns[object.column - 1].type;
    // Cells that share a widget only load new text. On a change of widget the old one is told that
    // it lost the focus and the new one that it got it, by hand, because the real focus stays with
    // the view.
    if (QWidget* wanted = widget_for(object.edit); wanted != active_) {
        close();
        active_ = wanted;
        if (QFocusEvent entered(QEvent::FocusIn); view_.hasFocus())
            send(entered);
    }
    load(store);
}

void CellEditor::close() {
    QFocusEvent left(QEvent::FocusOut);
    // Must come before active_ is cleared, since send delivers to it. With nothing open, both
    // calls do nothing.
    send(left);
    hide();
    active_ = nullptr;
}

void CellEditor::place(const BandGeometry& geometry, const Spot& spot, const QRect& clip) {
    // The widget adds its own margin to the inset: a padding of 5 gives an inset of 3, and the
    // text still starts at 5.
    const int inset = std::max(0, geometry.padding(spot.object) - line_edit_margin);
    QRect rect = spot.rect.adjusted(inset, 1, -inset, -1);
    if (has_list(spot.object))
        rect.setRight(geometry.arrow_rect(spot.rect).left());
    // Past this point active_ is used unchecked, so the editor must be open.
    if (!rect.intersects(clip))
        return hide();

    QPalette palette = QApplication::palette();
    // Lets the painted cell show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    // Text in the colour of its background would be invisible while typing, so it keeps the
    // default colour.
    if (spot.object.color != spot.object.background)
        palette.setColor(QPalette::Text, theme::colour(spot.object.color));
    active_->setPalette(palette);
    active_->setFont(geometry.scale().font(spot.object.font));
    active_->setGeometry(rect);
    // Cuts off what lies outside `clip` without moving the text. The mask is in the widget's own
    // coordinates: with the widget at x = 10 and the clip from x = 30, it starts at 20.
    active_->setMask(rect.intersected(clip).translated(-rect.topLeft()));
    active_->show();
}

void CellEditor::hide() {
    if (active_)
        active_->hide();
}

bool CellEditor::is_multi_line() const {
    return active_ && active_ == lines_;
}

bool CellEditor::wants_arrows() const {
    return is_multi_line() || (active_ && active_ == masked_ && object_.edit.spin);
}

bool CellEditor::is_at_edge(bool right) const {
    // A closed editor counts as being at both edges, a multi-line one at neither.
    if (!active_ || is_multi_line())
        return !active_;
    const auto* line = static_cast<QLineEdit*>(active_);
    return !line->hasSelectedText() && line->cursorPosition() == (right ? line->text().size() : 0);
}

QString CellEditor::text() const {
    // A line break counts as two characters from here on: "a", a break and "b" make four.
    if (is_multi_line())
        return lines_->toPlainText().replace("\n", "\r\n");
    return active_ ? static_cast<QLineEdit*>(active_)->text() : QString();
}

void CellEditor::select_all() {
    if (is_multi_line())
        lines_->selectAll();
    else if (active_)
        static_cast<QLineEdit*>(active_)->selectAll();
}

Qt::InputMethodHints CellEditor::hints() const {
    if (!active_)
        return Qt::ImhNone;
    // A list shows labels, which may be any text even where the stored type is a number or a date.
    return active_->inputMethodHints() | (type_.kind == dw::ColumnType::Kind::Char || has_list(object_)
                                              ? Qt::ImhNone
                                              : Qt::ImhPreferNumbers | Qt::ImhPreferLatin);
}

void CellEditor::hand_over(DataStore& store) {
    store.SetText(entry(store));
    // Read back rather than kept from entry, so that follow compares the store with itself.
    known_text_ = store.GetText();
    known_pending_ = store.has_pending_entry();
}

bool CellEditor::send(QEvent& event) {
    if (!active_)
        return false;
    // Straight to the widget: sent through the application, an unused key would come back to the view.
    return static_cast<QObject*>(active_)->event(&event) && event.isAccepted();
}

void CellEditor::send_mouse(const QMouseEvent& event) {
    if (!active_)
        return;
    // A text area handles the mouse in its viewport, not in its frame. Mapping works because each
    // target lies inside viewport_.
    QWidget* target = is_multi_line() ? lines_->viewport() : active_;
    QMouseEvent inside(event.type(), target->mapFrom(&viewport_, event.position()), event.globalPosition(),
                       event.button(), event.buttons(), event.modifiers());
    QApplication::sendEvent(target, &inside);
}

QWidget* CellEditor::widget_for(const dw::Edit& edit) {
    if (edit.style == EditStyle::EditMask) {
        if (!masked_) {
            adopt(*(masked_ = new MaskedEdit(&viewport_)));
            masked_->setFrame(false);
            // textEdited is silent when the program sets the text, so loading does not count as
            // typing.
            QObject::connect(masked_, &QLineEdit::textEdited, &view_, edited_);
        }
        return masked_;
    }
    if (edit.style == EditStyle::Edit && edit.multi_line) {
        if (!lines_) {
            adopt(*(lines_ = new QPlainTextEdit(&viewport_)));
            lines_->setFrameShape(QFrame::NoFrame);
            lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            lines_->document()->setDocumentMargin(line_edit_margin);
            // Unlike textEdited, this signal also comes when the program sets the text, so load
            // and lines_changed block it.
            QObject::connect(lines_, &QPlainTextEdit::textChanged, &view_, [this] { lines_changed(); });
        }
        return lines_;
    }
    if (!line_) {
        adopt(*(line_ = new QLineEdit(&viewport_)));
        line_->setFrame(false);
        line_->setValidator(new Corrector(line_, std::bind_front(&CellEditor::conform, this)));
        QObject::connect(line_, &QLineEdit::textEdited, &view_, edited_);
    }
    return line_;
}

void CellEditor::adopt(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setFocusProxy(&view_);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    // An event from send_mouse that goes unused must not climb back to the viewport it came from.
    widget.setAttribute(Qt::WA_NoMousePropagation);
}

void CellEditor::load(const DataStore& store) {
    known_text_ = store.GetText();
    known_pending_ = store.has_pending_entry();
    const dw::Edit& edit = object_.edit;
    // A pending entry is still plain text and may not fit the column's type; without one the
    // stored value is taken.
    const Value value = known_pending_ ? Value(known_text_) : store.GetItem(store.GetRow(), object_.column);
    // Keeps the text area from reporting the load as typing. conform also looks at this block to
    // leave stored text alone.
    const QSignalBlocker quiet(active_);

    // Returns early: alignment and selecting on entry apply to the single-line widgets only.
    if (is_multi_line()) {
        lines_->setPlainText(known_text_);
        return lines_->moveCursor(QTextCursor::End);
    }
    if (active_ == masked_) {
        masked_->set_mask(mask_for(edit, type_));
        masked_->set_spin(edit.spin, edit.spin_range);
        masked_->set_value(value);
    } else {
        // Set both ways on each load, because the widget may last have served a password field.
        line_->setEchoMode(edit.password ? QLineEdit::Password : QLineEdit::Normal);
        line_->setText(has_list(object_) || !edit.codes.empty() ? store.lookup_display(object_.name, value)
                                                                : known_text_);
    }
    static_cast<QLineEdit*>(active_)->setAlignment(to_qt(object_.alignment) | Qt::AlignVCenter);
    if (edit.auto_select)
        select_all();
}

QString CellEditor::entry(const DataStore& store) const {
    if (active_ == masked_) {
        // Without a value from the mask, the raw text goes to the store.
        const std::optional<Value> value = masked_->value();
        return value ? value->text() : text();
    }
    // The field shows labels here, but the store takes the data. A label that is not in the list
    // goes on as typed.
    if (has_list(object_) || !object_.edit.codes.empty())
        return Choices(store, object_).data_for(text()).value_or(text());
    return text();
}

void CellEditor::conform(QString& text, int& caret) const {
    // A stored value is shown as it is, even where it could not have been typed.
    if (!active_ || active_->signalsBlocked())
        return;
    const dw::Edit& edit = object_.edit;
    const bool shows_label = has_list(object_) || !edit.codes.empty();
    if (edit.letter_case != dw::Edit::Case::Any)
        text = edit.letter_case == dw::Edit::Case::Upper ? text.toUpper() : text.toLower();
    // With the input method on, the keys for "1500.5" may well give "１５００。５".
    if (type_.kind != dw::ColumnType::Kind::Char && !shows_label)
        text = text.normalized(QString::NormalizationForm_KC).replace("。", ".");

    // Zero means no limit. A text column's size caps it too: a limit of 20 on a size of 10 gives
    // 10, and so does no limit. Labels are exempt from the size, as they are not what is stored.
    int limit = edit.limit;
    if (type_.kind == dw::ColumnType::Kind::Char && type_.size > 0 && !shows_label)
        limit = limit > 0 ? std::min(limit, type_.size) : type_.size;
    if (limit > 0 && gbk::length(text) > limit) {
        // What stands after the caret is kept first and the new text gives way. With a limit of 6,
        // an X typed into "abcdef" after "abc" gives "abcX" and "def"; only three places are left
        // before the caret, so the X goes and the caret returns to 3.
        const QString after = gbk::left(text.mid(caret), limit);
        const QString before = gbk::left(text.left(caret), limit - gbk::length(after));
        text = before + after;
        caret = before.size();
    }
}

// A text area takes no validator, so the correction comes after the change.
void CellEditor::lines_changed() {
    QString typed = text();
    // Counts the caret with two characters to a break, as conform sees the text: position 2, just
    // after the break in the example of text(), becomes 3.
    int caret = lines_->toPlainText().left(lines_->textCursor().position()).replace("\n", "\r\n").size();
    conform(typed, caret);
    // Written back only if corrected, since setting the text resets the caret. The block keeps
    // this from calling itself again.
    if (typed != text()) {
        const QSignalBlocker quiet(lines_);
        lines_->setPlainText(QString(typed).remove('\r'));
        QTextCursor cursor = lines_->textCursor();
        cursor.setPosition(typed.left(caret).remove('\r').size());
        lines_->setTextCursor(cursor);
    }
    edited_();
}

} // namespace riri::dwview
