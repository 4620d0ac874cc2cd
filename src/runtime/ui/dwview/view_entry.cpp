#include "runtime/ui/dwview/view.h"

#include "runtime/ui/dwview/drop_down.h"

#include <QApplication>
#include <QInputMethod>

namespace riri::dwview {

DropDown* View::drop_down() const {
    return list_ && list_->isVisible() ? static_cast<DropDown*>(list_.data()) : nullptr;
}

const dw::Object* View::open_object() const {
    const QString column = owner_->GetColumnName();
    const bool open = isEnabled() && owner_->GetRow() > 0 && owner_->can_edit(owner_->GetRow(), column);
    return open ? owner_->definition().object(column) : nullptr;
}

/// False if the entry is refused, and the clerk has to stay.
bool View::leave_cell() {
    if (hasFocus())
        QApplication::inputMethod()->commit();
    return (!owner_->has_pending_entry() || owner_->AcceptText() == 1) && owner_->is_alive();
}

/// The editor is still in the middle of its key, so scripts hear of it only in `announce_edit`.
void View::text_edited() {
    if (!owner_ || settling_)
        return;
    editor_.hand_over(*owner_);
    edit_unannounced_ = true;
}

void View::announce_edit() {
    if (std::exchange(edit_unannounced_, false))
        owner_->on_editchanged(owner_->GetRow(), owner_->GetColumnName(), editor_.text());
}

/// A choice reaches the row at once. One that is refused is taken back, since there is no text to correct.
bool View::choose(const QString& data) {
    if (!owner_->has_pending_entry() && data == owner_->GetText())
        return true;
    owner_->SetText(data);
    if (owner_->AcceptText() == 1)
        return true;
    owner_->discard_entry();
    return false;
}

void View::toggle() {
    const dw::Edit edit = open_object()->edit;
    if (edit.style == dw::Edit::Style::CheckBox)
        choose(owner_->GetText() == edit.on ? edit.off : edit.on);
    else if (!edit.codes.empty())
        choose(
            edit.codes[(Choices(*owner_, *open_object()).index_of(owner_->GetText()) + 1) % edit.codes.size()]
                .data);
}

void View::step_choice(int steps) {
    const Choices choices(*owner_, *open_object());
    const int index = choices.index_of(owner_->GetText());
    // An empty field may match a list's closing empty entry, yet the clerk expects to start at the top.
    const int next = owner_->GetText().isEmpty() && steps > 0 ? 0 : index + steps;
    if (next >= 0 && next < std::ssize(choices.all()))
        choose(choices.all()[next].data.text());
}

void View::open_list(const QString& typed) {
    const QString column = owner_->GetColumnName();
    const RowId record = owner_->GetRowIdFromRow(owner_->GetRow());
    const std::optional<QRect> field = reveal(owner_->GetRow(), column);
    if (!field || !open_object())
        return;

    const auto picked = [this, column, record](const QString& data, bool go_on) {
        if (!owner_ || !owner_->is_alive() || !open_object() || owner_->GetColumnName() != column ||
            owner_->GetRowIdFromRow(owner_->GetRow()) != record)
            return;
        run_script([&] {
            if (choose(data) && go_on && owner_->GetColumnName() == column)
                tab(true);
        });
    };
    auto* list = new DropDown(*this, Choices(*owner_, *open_object()), open_object()->edit, picked);
    list_ = list;
    list->open({viewport()->mapToGlobal(field->topLeft()), field->size()}, owner_->GetText(), typed);
}

} // namespace riri::dwview
