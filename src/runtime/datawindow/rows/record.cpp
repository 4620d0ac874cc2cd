/*
 * Builds, shares and edits rows whose cells lie directly behind the record in one allocation. The
 * factories construct the cells in raw memory, and the last handle to let go destroys and frees
 * both. An edit to a stored row first saves the column's old value, and the row's status follows
 * from whether saved values remain; restoring writes them back. New rows save none.
 */
#include "runtime/datawindow/rows/record.h"

namespace riri::dw {

void RecordPtr::hold() const {
    // Relaxed is enough, since the handle copied from already keeps the record alive.
    if (record_)
        record_->holds_.fetch_add(1, std::memory_order_relaxed);
}

void RecordPtr::release() {
    // The thread that drops the last hold must see what other holders wrote before it destroys the
    // record.
    if (record_ && record_->holds_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Destroyed and freed in two steps, to match the raw allocation and placement new in
        // `allocated`.
        record_->~Record();
        ::operator delete(record_);
    }
    record_ = nullptr;
}

Record* Record::allocated(int column_count, std::uint8_t status) {
    void* room = ::operator new(sizeof(Record) + column_count * sizeof(CompactValue));
    return new (room) Record(column_count, status);
}

RecordPtr Record::make(std::span<const Value> cells, ItemStatus status) {
    Record* record = allocated(static_cast<int>(cells.size()), static_cast<std::uint8_t>(status));
    for (size_t index = 0; index < cells.size(); ++index)
        new (record->stored() + index) CompactValue(cells[index]);
    // The count starts at 1, and this handle takes that hold without adding another.
    return RecordPtr(record);
}

RecordPtr Record::make(std::span<CompactValue> cells, ItemStatus status) {
    Record* record = allocated(static_cast<int>(cells.size()), static_cast<std::uint8_t>(status));
    std::uninitialized_move(cells.begin(), cells.end(), record->stored());
    return RecordPtr(record);
}

RecordPtr Record::copied(std::span<const CompactValue> cells, ItemStatus status) {
    Record* record = allocated(static_cast<int>(cells.size()), static_cast<std::uint8_t>(status));
    std::uninitialized_copy(cells.begin(), cells.end(), record->stored());
    return RecordPtr(record);
}

RecordPtr Record::copy() const {
    Record* record = allocated(column_count_, status_);
    std::uninitialized_copy_n(stored(), column_count_, record->stored());
    // The copy gets its own list, so restoring or saving one record leaves the other's originals
    // alone.
    if (originals_)
        record->originals_ = std::make_unique<std::vector<Original>>(*originals_);
    record->id_ = id_;
    record->place_ = place_;
    record->buffer_ = buffer_;
    return RecordPtr(record);
}

Record::~Record() {
    std::destroy_n(stored(), column_count_);
}

std::vector<Value> Record::cells() const {
    std::vector<Value> values;
    values.reserve(column_count_);
    for (int column = 1; column <= column_count_; ++column)
        values.push_back(cell(column));
    return values;
}

std::vector<Record::Original>& Record::originals() {
    if (!originals_)
        originals_ = std::make_unique<std::vector<Original>>();
    return *originals_;
}

Value Record::original(int column) const {
    if (!is_stored())
        return {};
    if (originals_)
        if (const auto kept = std::ranges::find(*originals_, column, &Original::column);
            kept != originals_->end())
            return kept->value;
    return cell(column);
}

void Record::set(int column, Value value) {
    // Must precede the write, because it saves the present cell as the original. Only the first
    // change saves: 5 set to 7 and then 9 still has 5 as its original.
    set_changed(column, true);
    stored()[column - 1] = CompactValue(value);
}

void Record::set(int column, const CompactValue& value) {
    set_changed(column, true);
    stored()[column - 1] = value;
}

bool Record::is_changed(int column) const {
    // With no originals to consult, a new row counts every non-null cell as changed once it is
    // modified.
    if (!is_stored())
        return is_modified() && !stored()[column - 1].is_null();
    return originals_ && std::ranges::find(*originals_, column, &Original::column) != originals_->end();
}

void Record::set_status(ItemStatus status) {
    status_ = static_cast<std::uint8_t>(status);
    // Any other status makes the present values the ones that later changes are measured against.
    if (status != ItemStatus::DataModified)
        originals_.reset();
}

void Record::set_changed(int column, bool changed) {
    if (!is_stored()) {
        if (changed)
            status_ = static_cast<std::uint8_t>(ItemStatus::NewModified);
        return;
    }
    // Clearing the mark forgets the original but leaves the cell's value as it is.
    if (!changed && originals_)
        std::erase_if(*originals_, [&](const Original& kept) { return kept.column == column; });
    else if (changed && !is_changed(column))
        originals().push_back({column, cell(column)});
    // With columns 2 and 3 changed, clearing 2 leaves the row DataModified; clearing 3 as well
    // makes it NotModified.
    set_status(originals_ && !originals_->empty() ? ItemStatus::DataModified : ItemStatus::NotModified);
}

void Record::restore() {
    if (!is_stored())
        return;
    if (originals_)
        for (const Original& kept : *originals_)
            stored()[kept.column - 1] = CompactValue(kept.value);
    // Comes last, since it drops the originals that the loop reads.
    set_status(ItemStatus::NotModified);
}

} // namespace riri::dw
