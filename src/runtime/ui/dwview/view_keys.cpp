/*
 * Turns keys, input-method text and focus by Tab into moves of the current cell, edits and
 * scrolling. A key is offered to `navigate`, then to `operate`, and only then to the cell editor;
 * the first to use it ends the search, and an unused one goes back to the window. Moves that leave
 * a cell through `tab` or `go_to_row` first store its entry, and a refused entry keeps the clerk
 * in place. Scripts can run during such a move, so row and column are read from the owner again
 * afterwards.
 */
#include "runtime/ui/dwview/view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>

namespace riri::dwview {
namespace {

// Enter and Backspace carry control characters as their text, and shortcuts carry Ctrl or Alt, so
// none of them counts. Shift is allowed.
bool is_typing(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

Row View::turn_page(int direction) {
    settle();
    // A page of a form is one record.
    if (is_form())
        return owner_->ScrollToRow(owner_->GetRow() + direction);
    // A body 305 high with rows of 20 turns 15 rows. The lower limit of 1 keeps a very low view
    // moving.
    const int rows = std::max(1, body().height() / verticalScrollBar()->singleStep());
    // Only a row with a strip both before and after is held in place. If it stood at 120 and the
    // new one stands at 420, the bar moves on by 300. The new row is then already in view, so
    // following the focus later does not undo this.
    const std::optional<Strip> before = detail_strip(owner_->GetRow());
    const Row row = owner_->ScrollToRow(owner_->GetRow() + direction * rows);
    // The current row keeps its place on the screen while the rows move under it.
    if (const std::optional<Strip> after = detail_strip(row); before && after)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + after->top - before->top);
    return row;
}

void View::tab(bool forwards) {
    // A refused entry keeps the focus where it is.
    if (!leave_cell())
        return;
    // Only now: the entry's script may have opened or protected what follows.
    Row row = owner_->GetRow();
    QStringList order = owner_->definition().read_only ? QStringList() : owner_->tab_order();
    if (!forwards)
        std::ranges::reverse(order);
    // Holds `row` by reference, so the second search below asks about the neighbouring row.
    const auto first_stop = [&](qsizetype from) {
        const auto found = std::find_if(order.begin() + from, order.end(),
                                        [&](const QString& name) { return owner_->can_focus(row, name); });
        return found == order.end() ? QString() : *found;
    };
    // A column outside the tab order has index -1, and the search then starts at the first stop.
    QString next = first_stop(order.indexOf(owner_->GetColumnName()) + 1);
    // A list goes on in the next row: from the last of the stops a, b, c forwards to a one row
    // down, or backwards from a to c one row up. A form, or a list at its end, gives the focus to
    // the next widget instead.
    if (next.isEmpty() && !is_form()) {
        row += forwards ? 1 : -1;
        if (row >= 1 && row <= owner_->RowCount())
            next = first_stop(0);
    }
    if (next.isEmpty())
        focusNextPrevChild(forwards);
    else if (owner_->move_focus(row, next) == 1)
        reveal(owner_->GetRow(), owner_->GetColumnName());
}

/// False leaves the key to the window: Enter and Escape to its buttons, for one.
bool View::handle_key(QKeyEvent& event) {
    // The editor has to stand in the current cell before it gets the key.
    settle();
    if (navigate(event) || operate(event))
        return true;
    // Typing brings a cell that was scrolled away back into view.
    if (is_typing(event))
        reveal(owner_->GetRow(), open_object() ? owner_->GetColumnName() : QString());
    const bool used = editor_.send(event);
    // Does nothing unless the key changed the text.
    announce_edit();
    return used;
}

bool View::navigate(const QKeyEvent& event) {
    const int key = event.key();
    const bool control = event.modifiers() & Qt::ControlModifier;
    // Arrows on the numeric keypad carry the keypad modifier and still count as plain.
    const bool plain = !(event.modifiers() & ~Qt::KeypadModifier);
    // Qt usually reports Shift+Tab as Backtab; a Tab that still carries Shift goes backwards as
    // well. Ctrl+Tab is left to others.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !control) {
        tab(key == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    // A form stays with its record: the list beside it chooses another.
    if (is_form())
        return false;

    // An open editor keeps the keys it needs itself: Up and Down when it wants them, Home and End
    // without Ctrl, and Left and Right until its cursor is at the edge of the text.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && plain && !editor_.wants_arrows())
        go_to_row(owner_->GetRow() + (key == Qt::Key_Up ? -1 : 1));
    else if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && plain)
        turn_page(key == Qt::Key_PageUp ? -1 : 1);
    else if ((key == Qt::Key_Home || key == Qt::Key_End) && (control || !editor_.is_open()))
        go_to_row(key == Qt::Key_Home ? 1 : owner_->RowCount());
    else if ((key == Qt::Key_Left || key == Qt::Key_Right) && plain &&
             editor_.is_at_edge(key == Qt::Key_Right))
        step_sideways(key == Qt::Key_Right);
    else
        return false;
    return true;
}

bool View::operate(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Escape && owner_->has_pending_entry()) {
        owner_->discard_entry();
        settle();
        // Taking an entry back changes the text too, so scripts are told of it if an editor is
        // open.
        edit_unannounced_ = editor_.is_open();
        announce_edit();
        return true;
    }
    // A refused entry uses up the key, so it does not go on to the window's default button. After
    // an accepted one the key goes on to the editor, whose answer decides. In a multi-line editor,
    // Enter belongs to the text.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !editor_.is_multi_line())
        return !leave_cell();
    // With an editor open, copying is left to the editor and its selection.
    if (event.matches(QKeySequence::Copy) && !editor_.is_open()) {
        if (const std::optional<Spot> spot = current_spot())
            QApplication::clipboard()->setText(geometry().text(spot->object, owner_->GetRow()));
        return true;
    }

    const dw::Object* object = open_object();
    if (!object || !(has_list(*object) || has_marks(*object)))
        return false;
    // Tested before plain Down, which would step to the next choice instead of opening the list.
    // In a list style, `navigate` has already taken plain Up and Down unless the editor wants
    // them.
    const bool alt_down = key == Qt::Key_Down && (event.modifiers() & Qt::AltModifier);
    const bool radio = object->edit.style == dw::Edit::Style::RadioButtons;
    if (has_list(*object) && (alt_down || key == Qt::Key_F4))
        open_list();
    else if (has_list(*object) && !object->edit.allow_edit && is_typing(event))
        open_list(event.text().trimmed());
    else if (has_marks(*object) && key == Qt::Key_Space)
        toggle();
    else if ((key == Qt::Key_Down && has_list(*object)) ||
             (radio && (key == Qt::Key_Down || key == Qt::Key_Right)))
        step_choice(1);
    else if ((key == Qt::Key_Up && has_list(*object)) ||
             (radio && (key == Qt::Key_Up || key == Qt::Key_Left)))
        step_choice(-1);
    else
        return false;
    return true;
}

void View::compose(QInputMethodEvent& event) {
    settle();
    const dw::Object* object = open_object();
    if (editor_.is_open()) {
        // An event without text, such as one that ends a composition, does not scroll the view.
        if (!event.preeditString().isEmpty() || !event.commitString().isEmpty())
            reveal(owner_->GetRow(), owner_->GetColumnName());
        editor_.send(event);
        announce_edit();
    } else if (object && has_list(*object) && !event.commitString().isEmpty()) {
        // A cell with a list but no editor takes the finished text as the start of a search; text
        // still being composed is ignored.
        open_list(event.commitString());
    }
}

QVariant View::inputMethodQuery(Qt::InputMethodQuery query) const {
    // `place_editor` sets both of these on the view itself, so the inner widget is not asked.
    if (!owner_ || query == Qt::ImHints || query == Qt::ImEnabled)
        return QAbstractScrollArea::inputMethodQuery(query);
    if (const QWidget* typing = editor_.widget()) {
        const QVariant answer = typing->inputMethodQuery(query);
        // Rectangles come in the inner widget's coordinates: a cursor at 3, 2 in a widget at 100,
        // 40 is reported at 103, 42.
        const bool is_place = answer.typeId() == QMetaType::QRect || answer.typeId() == QMetaType::QRectF;
        return is_place ? answer.toRectF().toRect().translated(typing->mapTo(this, QPoint())) : answer;
    }
    if (const std::optional<Spot> spot = current_spot(); spot && query == Qt::ImCursorRectangle)
        return spot->rect.translated(viewport()->pos());
    return QAbstractScrollArea::inputMethodQuery(query);
}

/// Tab enters a form at its first field, and Shift+Tab at its last.
void View::take_focus(Qt::FocusReason reason) {
    // A click or a returning window leaves the current cell as it is.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    const Row row = owner_->GetRow();
    const QStringList stops = stops_in(row);
    // A pending entry is not left behind, and a list stays in its current column if that can take
    // the focus.
    if (stops.isEmpty() || owner_->has_pending_entry() ||
        (!is_form() && stops.contains(owner_->GetColumnName())))
        return;
    run_script([&] { owner_->move_focus(row, reason == Qt::TabFocusReason ? stops.front() : stops.back()); });
}

QStringList View::stops_in(Row row) const {
    QStringList stops = owner_->definition().read_only ? QStringList() : owner_->tab_order();
    stops.removeIf([&](const QString& name) { return !owner_->can_focus(row, name); });
    return stops;
}

// Looks at the whole row, not just the current cell; `step_sideways` scrolls when there is nothing
// to edit in it.
bool View::has_open_cell(Row row) const {
    const Definition& definition = owner_->definition();
    return isEnabled() && !definition.read_only &&
           std::ranges::any_of(definition.objects, [&](const dw::Object& object) {
               return object.tab > 0 && !object.edit.display_only && owner_->can_edit(row, object.name);
           });
}

/// Down on the last row moves nowhere, yet stores the entry as it does on any other.
void View::go_to_row(Row row) {
    if (leave_cell())
        owner_->ScrollToRow(row);
}

/// To the neighbouring cell while editing; otherwise the view scrolls.
void View::step_sideways(bool right) {
    const Row row = owner_->GetRow();
    if (!has_open_cell(row))
        return horizontalScrollBar()->triggerAction(right ? QScrollBar::SliderSingleStepAdd
                                                          : QScrollBar::SliderSingleStepSub);
    // The current cell is listed even if it cannot take the focus, so that its neighbours can be
    // found from it.
    QStringList cells;
    for (const dw::Object* cell : owner_->definition().grid_cells())
        if (cell->name == owner_->GetColumnName() || owner_->can_focus(row, cell->name))
            cells << cell->name;
    // `value` gives an empty name beyond either end, so the outermost cells stay put.
    const QString next = cells.value(cells.indexOf(owner_->GetColumnName()) + (right ? 1 : -1));
    if (!next.isEmpty())
        owner_->move_focus(row, next);
}

} // namespace riri::dwview
