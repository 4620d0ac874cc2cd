/*
 * Keeps a store's focus and the text typed at it, and decides whether that text reaches the row. A
 * move has pending entries accepted, asks rowfocuschanging, places the focus and then raises the
 * events that report it. Typed text waits in entry_ until accept() passes it to judge(), which
 * checks it, raises itemchanged or itemerror and stores the value. Handlers run between these
 * steps and may move the focus or the rows, so the code holds on to records and looks their row
 * numbers up again.
 */
#include "runtime/datawindow/rows/focus.h"

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/value/gbk.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace riri::dw {

namespace {

// The answers of the handlers.
constexpr int refuse_move = 1;
// This and the next answer itemchanged, the last two answer itemerror, so 1 means something
// different for each event.
constexpr int reject_entry = 1;
constexpr int drop_changed_entry = 2;
constexpr int stay_silently = 1;
constexpr int drop_faulty_entry = 3;

} // namespace

// The multimap sorts by tab position and keeps columns of equal position in definition order: a at
// 20, b at 10 and c at 20 give b, a, c.
QStringList Focus::tab_order() const {
    std::multimap<int, QString> by_position;
    for (const Object& object : core_.definition.objects)
        if (object.kind == Object::Kind::Column && object.tab > 0)
            by_position.emplace(object.tab, object.name);
    const auto names = by_position | std::views::values;
    return {names.begin(), names.end()};
}

// Keeps row_ and current_ in step: a number without a record gives row 0 and a null record. It
// raises no event, so a caller that must report the change calls announce() afterwards.
void Focus::place_on(Row row) {
    const Records& records = core_.rows().primary();
    row_ = record_at(records, row) ? row : 0;
    current_ = row_ ? records[row_ - 1] : nullptr;
    core_.show_focus();
}

void Focus::set_object(const QString& object) {
    object_ = object;
    column_ = core_.column_number(object);
}

// `row` must be the number of an existing primary row, because it indexes the buffer directly.
bool Focus::move(Row row, const QString& object) {
    const auto keep_alive = core_.shared_from_this();
    const RecordPtr target = core_.rows().primary()[row - 1];
    const auto is_there = [&] { return target == current_ && (object.isEmpty() || object == object_); };
    // Handlers may sort, filter or retrieve, so the target's number is looked up again after each.
    const auto target_row = [&] {
        return target->buffer() == Buffer::Primary ? core_.rows().row_of(*target) : 0;
    };

    if (!is_there() && !core_.accept_entries())
        return false;
    // The target is compared again because a handler of the accepted entry may already have moved
    // there. asking_to_leave_ stops a move made inside rowfocuschanging from raising that event
    // again.
    if (target != current_ && !asking_to_leave_ && target_row() > 0) {
        const QScopedValueRollback asking(asking_to_leave_, true);
        if (core_.store().raise_rowfocuschanging(row_, target_row()) == refuse_move)
            return false;
    }
    if (target_row() == 0)
        return false;

    // Worked out only after the handlers: if one of them already went to the target, no item event
    // is raised a second time.
    const bool moves = !is_there();
    if (!object.isEmpty())
        set_object(object);
    // The column is set before this, because place_on tells the core to show the focus.
    place_on(target_row());
    if (moves) {
        const QString entered = object_;
        announce();
        // A rowfocuschanged handler may have moved on, and then the cell entered here is no longer
        // the one to report.
        if (!entered.isEmpty() && target == current_ && entered == object_)
            core_.store().raise_itemfocuschanged(row_, entered);
    }
    return true;
}

// A filtered record still counts as present here, so its entry is kept; one that is deleted or in
// no buffer loses it.
void Focus::follow_rows() {
    const RowSet& rows = core_.rows();
    const auto has_left = [](const Record* record) {
        return record && record->buffer().value_or(Buffer::Delete) == Buffer::Delete;
    };
    if (has_left(entry_record()) || has_left(judged_))
        drop_entry();

    // With no current record this returns only while there are no rows, so the first rows to
    // arrive get the focus on row 1.
    if (record_at(rows.primary(), row_) == current_.get() && (current_ || rows.count() == 0))
        return;
    // A filtered current record sends the focus to row 1, and a moved one is followed to its new
    // number. For a deleted one the number stays, capped at the count: deleting row 5 of 5 gives
    // row 4.
    if (!current_ || current_->buffer() == Buffer::Filter)
        place_on(1);
    else if (current_->buffer() == Buffer::Primary)
        place_on(rows.row_of(*current_));
    else
        place_on(std::min(row_, rows.count()));
}

void Focus::go_to_first_row() {
    drop_entry();
    place_on(1);
}

void Focus::follow_definition() {
    const QStringList order = tab_order();
    const auto is_visible = [&](const QString& name) { return core_.definition.object(name)->visible; };
    if (entry_ && !core_.definition.object(entry_->object))
        drop_entry();
    // A pending entry holds the focus where it is, even on a hidden column. The name is set again
    // because its column number may have changed.
    if (entry_ || (order.contains(object_) && is_visible(object_)))
        return set_object(object_);
    const auto first = std::ranges::find_if(order, is_visible);
    const QString before = object_;
    set_object(first == order.end() ? QString() : *first);
    if (object_ != before)
        core_.show_focus();
}

void Focus::announce() {
    if (!has_news())
        return;
    // Recorded before the event, so that an announce() from within the handler finds no news and
    // does not repeat it.
    announced_ = current_;
    core_.store().raise_rowfocuschanged(row_);
}

void Focus::cell_was_set(const Record& record, int column) {
    const bool replaces_entry = entry_record() == &record && core_.column_number(entry_->object) == column;
    // Unlike drop_entry, this leaves judged_ alone: when an itemchanged handler sets the same
    // cell, judge still stores the entry over it unless the answer is 1 or 2.
    if (replaces_entry)
        entry_.reset();
    if (replaces_entry || (&record == current_.get() && column == column_))
        core_.show_entry();
}

void Focus::cells_were_set(std::span<const Record* const> records, int column) {
    const auto concerns_focus = [this](const Record* record) {
        return record == entry_record() || record == current_.get();
    };
    if (std::ranges::any_of(records, concerns_focus))
        for (const Record* record : records)
            cell_was_set(*record, column);
}

// judged_ is compared as well, because entry_ may already be reset while its text is still before
// the handlers.
void Focus::drop_entry_of(const Record& record) {
    if (&record == entry_record() || &record == judged_ || &record == current_.get())
        drop_entry();
}

void Focus::drop_entry() {
    entry_.reset();
    judged_ = nullptr;
    core_.show_entry();
}

void Focus::abandon() {
    entry_.reset();
    judged_ = nullptr;
    current_.reset();
    row_ = 0;
    object_.clear();
    column_ = 0;
}

QString Focus::text() const {
    if (entry_ && entry_->record == current_ && entry_->object == object_)
        return entry_->text;
    return current_ && column_ > 0 ? entry_text(current_->cell(column_)) : QString();
}

bool Focus::set_text(const QString& text) {
    if (!current_ || column_ == 0)
        return false;
    entry_ = Entry{current_, object_, text};
    core_.show_entry();
    return true;
}

// Returns true at once when nothing is pending, or when called from a handler of the entry being
// judged, which would otherwise judge it again.
bool Focus::accept() {
    if (!entry_ || accepting_)
        return true;
    const auto keep_alive = core_.shared_from_this();
    const Entry entry = *entry_;
    bool accepted = false;
    {
        const QScopedValueRollback accepting(accepting_, true);
        const QScopedValueRollback<const Record*> judging(judged_, entry.record.get());
        accepted = judge(entry);
    }
    // A handler may have typed a new entry meanwhile, so only one for the same cell is dropped.
    if (!accepted)
        return_to(entry);
    else if (entry_ && entry_->record == entry.record && entry_->object == entry.object)
        drop_entry();
    return accepted;
}

bool Focus::judge(const Entry& entry) {
    // Copies, because the handlers may change the definition.
    const int number = core_.column_number(entry.object);
    const Column column = core_.definition.columns[number - 1];
    const Edit edit = core_.definition.object(entry.object)->edit;

    if (edit.required && entry.text.trimmed().isEmpty())
        return refuse(entry, "此项不能为空，请输入。");
    auto value = entered(column.type, entry.text);
    const bool too_long = edit.limit > 0 && value && value->is_text() && gbk::length(entry.text) > edit.limit;
    // An unchanged entry passes before length and validation are looked at, so old data that
    // breaks a rule does not trap the focus. The required check comes earlier and refuses an empty
    // entry even if the cell was empty.
    const Value& stored = entry.record->cell(number);
    if (value ? *value == stored || (value->is_empty() && stored.is_empty())
              : entry.text == entry_text(stored))
        return true;
    if (!value || too_long || !passes_validation(entry, column))
        return refuse(entry, column.validation_message.isEmpty() ? "输入的内容“" + entry.text + "”无效。"
                                                                 : column.validation_message);
    // A list's empty entry stands for no code at all, which a foreign key accepts only as null.
    if ((edit.empty_is_null || edit.style == Edit::Style::DropDownDataWindow) && value->is_empty())
        value = Value();

    const int answer =
        core_.store().raise_itemchanged(core_.rows().row_of(*entry.record), entry.object, entry_text(*value));
    if (answer == reject_entry)
        return false;
    // judged_ is null if a handler dropped the entry, for instance by deleting its row; the value
    // is then not stored.
    if (answer != drop_changed_entry && judged_)
        core_.set_cell(*entry.record, number, *std::move(value));
    return true;
}

bool Focus::passes_validation(const Entry& entry, const Column& column) {
    if (column.validation.isEmpty())
        return true;
    static const QRegularExpression gettext(R"(\bgettext\s*\(\s*\))",
                                            QRegularExpression::CaseInsensitiveOption);
    // The quoted entry takes the place of gettext(). Split and join insert it literally, whereas
    // QString's regular expression replace would read \1 in the text as a capture.
    const Expression rule =
        core_.formulas.condition(column.validation.split(gettext).join(quoted(entry.text)));
    return rule.is_true(RowsView(core_), core_.rows().row_of(*entry.record));
}

// Returns what judge passes on: true for answer 3, so that the entry is dropped and the cell keeps
// its value, else false.
bool Focus::refuse(const Entry& entry, const QString& message) {
    const int answer =
        core_.store().raise_itemerror(core_.rows().row_of(*entry.record), entry.object, entry.text);
    if (answer == drop_faulty_entry)
        return true;
    if (answer != stay_silently)
        core_.show_message(message);
    return false;
}

// A handler may have moved the focus before it refused the entry.
void Focus::return_to(const Entry& entry) {
    if (entry_record() != entry.record.get() || entry.record->buffer() != Buffer::Primary)
        return;
    set_object(entry_->object);
    place_on(core_.rows().row_of(*entry.record));
    announce();
}

} // namespace riri::dw
