// The DataStore's rows: how many there are, where they go, and their statuses.

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/store_core.h"

namespace riri {

namespace {

/// Holds `last` within the buffer. False if no row lies in the range.
bool narrow_to_buffer(const DataStore& store, Row first, Row& last, Buffer buffer) {
    // Only the end is cut, and the caller's `last` changes with it. With 20 rows, 3 to 99 becomes
    // 3 to 20, while 21 to 99 is refused. An empty buffer sets `last` to 0, so nothing passes.
    last = std::min(last, store.row_count(buffer));
    return first >= 1 && first <= last;
}

// The shared path for deleting, moving and discarding. Without a target buffer the rows are
// removed from the store altogether.
int move_rows(const DataStore& store, Row first, Row last, Buffer from, std::optional<Buffer> to) {
    if (!narrow_to_buffer(store, first, last, from))
        return -1;
    StoreCore& core = StoreCore::of(store);
    core.rows().move(first, last, from, to);
    core.rows_moved();
    return 1;
}

} // namespace

Row DataStore::row_count(Buffer buffer) const {
    return has_object() ? core_->rows().count(buffer) : 0;
}

std::uint64_t DataStore::change_stamp() const {
    return core_->stamp();
}

Row DataStore::RowCount() const {
    return row_count(Buffer::Primary);
}

Row DataStore::FilteredCount() const {
    return row_count(Buffer::Filter);
}

Row DataStore::DeletedCount() const {
    return row_count(Buffer::Delete);
}

// Counts the primary and filter buffers only, so deleted rows are not included.
Row DataStore::ModifiedCount() const {
    const dw::RowSet& rows = core_->rows();
    return static_cast<Row>(std::ranges::count_if(rows.primary(), &dw::Record::is_modified) +
                            std::ranges::count_if(rows.in(Buffer::Filter), &dw::Record::is_modified));
}

int DataStore::DeleteRow(Row row) {
    // Row 0 means the current row. In an empty store GetRow gives 0 as well, which the range check
    // then refuses with -1.
    if (row == 0)
        row = GetRow();
    return move_rows(*this, row, row, Buffer::Primary, Buffer::Delete);
}

// Filtered rows go too, not just the visible ones. The move is announced once, after both buffers
// are done.
void DataStore::delete_all_rows() {
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        core_->rows().move(1, row_count(buffer), buffer, Buffer::Delete);
    core_->rows_moved();
}

int DataStore::Reset() {
    if (!has_object())
        return -1;
    core_->clear_rows();
    // Else a report reset for another unit would still show, and export, the last unit's figures.
    core_->children.empty_reports();
    core_->rows_moved();
    return 1;
}

int DataStore::RowsCopy(Row first, Row last, Buffer from, DataStore& target, Row before, Buffer to) {
    // The range check comes first because it also cuts `last` to the buffer, and the copy below
    // relies on that. Copying into the delete buffer is refused.
    if (!narrow_to_buffer(*this, first, last, from) || to == Buffer::Delete || !target.has_object() ||
        !dw::columns_match(definition(), target.definition()))
        return -1;
    const dw::Records& source = core_->rows().in(from);
    // The record pointers are copied first because the target may be this store or share its rows.
    // Inserting would then shift the very list being read.
    const dw::Records copied(source.begin() + first - 1, source.begin() + last);
    const std::vector<dw::Column>& columns = target.definition().columns;
    // Settled once, before the inserts lengthen the buffer. With 5 rows in the target, `before` 6
    // names no row, so every record is appended with position 0. With `before` 3, two records go
    // to 3 and 4 and keep their order.
    const bool appends = !target.core_->record(before, to);
    for (const dw::RecordPtr& record : copied) {
        std::vector<Value> cells = record->cells();
        // The cells take on the types of the target's columns, not those of the source.
        dw::convert_cells(columns, cells);
        target.core_->rows().insert(std::move(cells), ItemStatus::NewModified, appends ? 0 : before++, to);
    }
    target.core_->rows_moved();
    return 1;
}

int DataStore::RowsMove(Row first, Row last, Buffer from, Buffer to) {
    return move_rows(*this, first, last, from, to);
}

int DataStore::RowsDiscard(Row first, Row last, Buffer from) {
    return move_rows(*this, first, last, from, std::nullopt);
}

// Gives 0 for a row that is not there.
RowId DataStore::GetRowIdFromRow(Row row, Buffer buffer) const {
    const dw::Record* record = core_->record(row, buffer);
    return record ? record->id() : 0;
}

// Searches the buffer from the start, so the cost grows with its rows. An id found in another
// buffer only still answers 0.
Row DataStore::GetRowFromRowId(RowId id, Buffer buffer) const {
    const dw::Records& records = core_->rows().in(buffer);
    const auto found = std::ranges::find(records, id, &dw::Record::id);
    return found == records.end() ? 0 : static_cast<Row>(found - records.begin()) + 1;
}
// A whole-row reference gives the record's own status, while a column is only ever DataModified or
// NotModified. A missing row or an unknown column also reads as NotModified.
ItemStatus DataStore::GetItemStatus(Row row, const ColumnRef& column, Buffer buffer) const {
    const dw::Record* record = core_->record(row, buffer);
    if (record && column.is_whole_row())
        return record->status();
    const int number = column_number(column);
    return record && number > 0 && record->is_changed(number) ? ItemStatus::DataModified
                                                              : ItemStatus::NotModified;
}

int DataStore::SetItemStatus(Row row, const ColumnRef& column, Buffer buffer, ItemStatus status) {
    dw::Record* record = core_->record(row, buffer);
    if (!record)
        return -1;
    if (column.is_whole_row()) {
        record->set_status(status);
    } else {
        const int number = column_number(column);
        // New and NewModified describe a whole row, so a single column cannot take them.
        if (number == 0 || status == ItemStatus::New || status == ItemStatus::NewModified)
            return -1;
        record->set_changed(number, status == ItemStatus::DataModified);
    }
    core_->cells_changed();
    return 1;
}

// Searches strictly after the given row, so each answer can be passed back in until 0 ends the
// walk.
Row DataStore::GetNextModified(Row after, Buffer buffer) const {
    for (Row row = std::max(after, 0) + 1; row <= row_count(buffer); ++row)
        if (core_->record(row, buffer)->is_modified())
            return row;
    return 0;
}

// Works only on a record that is stored; any other is refused with -1.
int DataStore::restore_row(Row row, Buffer buffer) {
    dw::Record* record = core_->record(row, buffer);
    if (!record || !record->is_stored())
        return -1;
    core_->rows().restore(*record);
    // Every sharer has its own focus, so each may hold a pending entry on this record. Left there,
    // it could later be accepted over the restored values.
    for (StoreCore* sharer : core_->sharers())
        sharer->focus.drop_entry_of(*record);
    core_->cells_changed();
    return 1;
}

int DataStore::ResetUpdate() {
    if (!has_object())
        return -1;
    // Marks the rows as saved without writing anything to the database, so call it only once the
    // changes have been stored.
    core_->rows().mark_saved();
    core_->cells_changed();
    return 1;
}

void DataStore::undo_changes() {
    core_->rows().undo_changes();
    core_->drop_entries();
    // Reported as moved rows, not just changed cells as in restore_row, since this works on the
    // whole row set.
    core_->rows_moved();
}

} // namespace riri
