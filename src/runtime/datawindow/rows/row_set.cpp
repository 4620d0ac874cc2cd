/*
 * Keeps a set's records in three buffers, and their order in one number, the place that each
 * record carries. Primary and filter rows can thus be merged back into one sequence however they
 * were dealt out, and a row moved between the two falls back where it stood. Two things derived
 * from the records go along: key indexes, which `find` builds and which are dropped when row
 * numbers or key values may change, and the last reported sort order, which new rows and changed
 * values clear.
 */
#include "runtime/datawindow/rows/row_set.h"

#include <numeric>

namespace riri::dw {

// Indexes are not copied; the copy builds its own when `find` is first called.
RowSet::RowSet(const RowSet& other)
    : last_id_(other.last_id_), last_place_(other.last_place_), sorted_by_(other.sorted_by_) {
    for (size_t buffer = 0; buffer < buffers_.size(); ++buffer)
        for (const RecordPtr& record : other.buffers_[buffer])
            buffers_[buffer].push_back(record->copy());
}

bool RowSet::stands_before(const RecordPtr& left, const RecordPtr& right) {
    return left->place_ < right->place_;
}

Records RowSet::undeleted() const {
    Records records;
    std::ranges::merge(primary(), in(Buffer::Filter), std::back_inserter(records), stands_before);
    return records;
}

void RowSet::for_each_undeleted(const std::function<void(const Record&)>& visit) const {
    auto shown = primary().begin();
    auto hidden = in(Buffer::Filter).begin();
    while (shown != primary().end() || hidden != in(Buffer::Filter).end()) {
        const bool hidden_first = shown == primary().end() ||
                                  (hidden != in(Buffer::Filter).end() && stands_before(*hidden, *shown));
        visit(**(hidden_first ? hidden++ : shown++));
    }
}

Records RowSet::all() const {
    Records records = undeleted();
    // Deleted rows stand in the order of deletion, so they are put at the end and sorted by place
    // before the merge.
    const auto deleted = records.insert(records.end(), in(Buffer::Delete).begin(), in(Buffer::Delete).end());
    merge_in(records, deleted);
    return records;
}

void RowSet::merge_in(Records& records, Records::iterator newcomers) {
    std::stable_sort(newcomers, records.end(), stands_before);
    std::inplace_merge(records.begin(), newcomers, records.end(), stands_before);
}

Row RowSet::row_of(const Record& record) const {
    if (!record.buffer())
        return 0;
    const Records& records = in(*record.buffer());
    auto from = records.begin();
    // Places ascend in the primary and filter buffers, so a binary search skips the rows before
    // this one. The delete buffer has no such order and is searched from its start.
    if (record.buffer() != Buffer::Delete)
        from = std::ranges::partition_point(
            records, [&](const RecordPtr& other) { return other->place_ < record.place_; });
    const auto found = std::ranges::find(from, records.end(), &record, &RecordPtr::get);
    return found == records.end() ? 0 : static_cast<Row>(found - records.begin()) + 1;
}

Row RowSet::find(std::span<const int> columns, std::span<const Value> key) {
    const auto found =
        std::ranges::find_if(indexes_, [&](const KeyIndex& index) { return index.is_on(columns); });
    KeyIndex& index = found == indexes_.end() ? indexes_.emplace_back(columns) : *found;
    return index.find(primary(), key);
}

// Between places 3 and 4 the answer is 3.5; before a first row at 3 it is 2.5. The row must exist.
double RowSet::place_before(Buffer buffer, Row row) {
    const double next = in(buffer)[row - 1]->place_;
    const double previous = row == 1 ? next - 1 : in(buffer)[row - 2]->place_;
    if (const double between = std::midpoint(previous, next); previous < between && between < next)
        return between;
    // Some forty inserts at one spot use its gap up.
    reorder(all());
    // Places are whole numbers again, 1 apart over all rows, and row numbers are as before, so
    // this second call finds a gap.
    return place_before(buffer, row);
}

Row RowSet::insert(std::vector<Value> cells, ItemStatus status, Row before, Buffer buffer) {
    return insert(Record::make(cells, status), before, buffer);
}

Row RowSet::insert(RecordPtr record, Row before, Buffer buffer) {
    sorted_by_.clear();
    record->id_ = ++last_id_;
    record->set_buffer(buffer);
    Records& records = edit(buffer);
    // A row put last changes no other row's number, so the indexes stay.
    if (!record_at(records, before)) {
        record->place_ = ++last_place_;
        records.push_back(std::move(record));
        return count(buffer);
    }
    // Worked out before the iterator below is made, since it may empty and refill this very
    // buffer.
    record->place_ = place_before(buffer, before);
    records.insert(records.begin() + before - 1, std::move(record));
    indexes_.clear();
    return before;
}

void RowSet::set_cell(Record& record, int column, Value value) {
    sorted_by_.clear();
    // An index survives if the row lies beyond those it has covered: one that covers 100 rows is
    // untouched by a change in row 150. Comparing places spares a search for the row's number.
    // This must run before the cell is set, while the old value is still there to compare.
    std::erase_if(indexes_, [&](const KeyIndex& index) {
        const Record* last_covered = record_at(primary(), index.covered());
        return index.reads(column) && last_covered && record.place_ <= last_covered->place_ &&
               record.cell(column) != value;
    });
    record.set(column, std::move(value));
}

void RowSet::set_cells(std::span<Record* const> records, std::span<const ColumnCells> columns) {
    sorted_by_.clear();
    // Unlike `set_cell`, this drops an index as soon as a column it reads is set, without looking
    // at rows or values.
    std::erase_if(indexes_, [&](const KeyIndex& index) {
        return std::ranges::any_of(columns, [&](const ColumnCells& set) { return index.reads(set.column); });
    });
    for (std::size_t at = 0; at < records.size(); ++at)
        for (const ColumnCells& set : columns)
            records[at]->set(set.column, set.cells[set.cells.size() == 1 ? 0 : at]);
}

void RowSet::restore(Record& record) {
    indexes_.clear();
    sorted_by_.clear();
    record.restore();
}

// An empty range such as 1 to 0 does nothing, so the count of an empty buffer may be passed as
// `last`. Places are left alone, so a known sort order survives.
void RowSet::move(Row first, Row last, Buffer from, std::optional<Buffer> to) {
    if (first > last || to == from)
        return;
    indexes_.clear();
    Records& source = edit(from);
    const auto begin = source.begin() + first - 1;
    const auto end = source.begin() + last;
    // What the target held before; the rows after these are the newcomers to merge in.
    const Row staying = to ? count(*to) : 0;
    for (RecordPtr& record : std::ranges::subrange(begin, end)) {
        // A dropped record is left with no buffer, so `row_of` answers 0 for it.
        record->set_buffer(to == Buffer::Delete && !record->is_stored() ? std::nullopt : to);
        if (record->buffer())
            edit(*to).push_back(std::move(record));
    }
    source.erase(begin, end);

    if (to && to != Buffer::Delete)
        merge_in(edit(*to), edit(*to).begin() + staying);
}

// Ids and places count on from where they were. The new generation tells a loop that is still
// inserting, as in `StoreCore::take_in`, that its rows are gone.
void RowSet::clear() {
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter, Buffer::Delete})
        move(1, count(buffer), buffer, std::nullopt);
    sorted_by_.clear();
    ++generation_;
}

// `shown` needs a flag for each record, in the same order. Dealing records out by ascending place
// keeps both buffers sorted.
void RowSet::show_only(Records undeleted, const std::vector<bool>& shown) {
    indexes_.clear();
    edit(Buffer::Primary).clear();
    edit(Buffer::Filter).clear();
    auto is_shown = shown.begin();
    for (RecordPtr& record : undeleted) {
        const Buffer buffer = *is_shown++ ? Buffer::Primary : Buffer::Filter;
        record->set_buffer(buffer);
        edit(buffer).push_back(std::move(record));
    }
}

void RowSet::reorder(Records ordered) {
    indexes_.clear();
    sorted_by_.clear();
    edit(Buffer::Primary).clear();
    edit(Buffer::Filter).clear();
    last_place_ = 0;
    for (RecordPtr& record : ordered) {
        // Deleted rows are numbered too, which keeps their standing among the others, but their
        // buffer stays in the order of deletion.
        record->place_ = ++last_place_;
        if (record->buffer() != Buffer::Delete)
            edit(*record->buffer()).push_back(std::move(record));
    }
}

// An unknown order matches nothing, not even an empty list of columns.
bool RowSet::is_sorted_by(std::span<const SortColumn> columns) const {
    return !sorted_by_.empty() && std::ranges::equal(sorted_by_, columns);
}

void RowSet::mark_saved() {
    move(1, count(Buffer::Delete), Buffer::Delete, std::nullopt);
    for (const Records& records : buffers_)
        for (const RecordPtr& record : records)
            if (record->is_modified())
                record->set_status(ItemStatus::NotModified);
}

void RowSet::undo_changes() {
    indexes_.clear();
    sorted_by_.clear();
    // Deleted rows come back first, so that the loop below restores them as well.
    move(1, count(Buffer::Delete), Buffer::Delete, Buffer::Primary);
    for (Records& records : buffers_) {
        for (const RecordPtr& record : records) {
            record->restore();
            // Only marked here; erasing waits until the walk over this buffer is done.
            if (!record->is_stored())
                record->set_buffer(std::nullopt);
        }
        std::erase_if(records, [](const RecordPtr& record) { return !record->buffer(); });
    }
}

} // namespace riri::dw
