#pragma once

#include "runtime/datawindow/rows/key_index.h"
#include "runtime/datawindow/rows/record.h"

#include <array>
#include <functional>

namespace riri::dw {

/// A column that rows are sorted by, and whether its values descend.
struct SortColumn {
    int column = 0;
    bool descending = false;
    friend bool operator==(const SortColumn&, const SortColumn&) = default;
};

/// The values that one column takes in many records: one for each of them, or one for all.
struct ColumnCells {
    int column = 0;
    std::span<const CompactValue> cells;
};

/// The three buffers. It knows nothing of definitions and raises no events.
///
/// The primary and filter buffers are always in the order of their records' places; the delete buffer is
/// in the order of deletion.
class RowSet {
public:
    RowSet() = default;
    /// A deep copy.
    RowSet(const RowSet& other);
    RowSet& operator=(const RowSet&) = delete;
    RowSet(RowSet&&) noexcept = default;
    RowSet& operator=(RowSet&&) noexcept = default;

    const Records& in(Buffer buffer) const { return buffers_[static_cast<size_t>(buffer)]; }
    const Records& primary() const { return in(Buffer::Primary); }
    Row count(Buffer buffer = Buffer::Primary) const { return static_cast<Row>(in(buffer).size()); }
    /// The primary and the filtered rows, in their order.
    Records undeleted() const;
    /// The same, without a copy of the list.
    void for_each_undeleted(const std::function<void(const Record&)>& visit) const;
    /// And the deleted rows, where they stood.
    Records all() const;
    /// Its number in the buffer that holds it; 0 if this set does not.
    Row row_of(const Record& record) const;
    Row find(std::span<const int> columns, std::span<const Value> key);
    /// Changes with every `clear`.
    int generation() const { return generation_; }

    /// Before a row of the primary or filter buffer, or after all rows if there is no such row.
    Row insert(std::vector<Value> cells, ItemStatus status, Row before = 0, Buffer buffer = Buffer::Primary);
    /// A record that belongs to no set yet.
    Row insert(RecordPtr record, Row before = 0, Buffer buffer = Buffer::Primary);
    void set_cell(Record& record, int column, Value value);
    /// The same for many records and columns, in one pass over the records.
    void set_cells(std::span<Record* const> records, std::span<const ColumnCells> columns);
    void restore(Record& record);
    /// With no `to` the rows are dropped, as are inserted rows on their way to the delete buffer.
    void move(Row first, Row last, Buffer from, std::optional<Buffer> to);
    void clear();

    /// Deals `undeleted()` out to the primary and filter buffers.
    void show_only(Records undeleted, const std::vector<bool>& shown);
    /// Takes this order, which must hold `all()`.
    void reorder(Records ordered);
    void mark_saved();
    void undo_changes();

    /// Whether `all()` still stands in the order of these columns, as `mark_sorted` last said: no row has
    /// come or moved since, and no value has changed.
    bool is_sorted_by(std::span<const SortColumn> columns) const;
    void mark_sorted(std::vector<SortColumn> columns) { sorted_by_ = std::move(columns); }

private:
    Records& edit(Buffer buffer) { return buffers_[static_cast<size_t>(buffer)]; }
    static bool stands_before(const RecordPtr& left, const RecordPtr& right);
    static void merge_in(Records& records, Records::iterator newcomers);
    double place_before(Buffer buffer, Row row);

    std::array<Records, 3> buffers_;
    /// Over the primary buffer.
    std::vector<KeyIndex> indexes_;
    RowId last_id_ = 0;
    double last_place_ = 0;
    int generation_ = 0;
    /// Empty when the order is not known.
    std::vector<SortColumn> sorted_by_;
};

} // namespace riri::dw
