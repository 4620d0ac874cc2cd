#pragma once

#include "runtime/datawindow/row_types.h"
#include "runtime/value/compact_value.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace riri::dw {

/// One row: its cells, and what has happened to them since they were read or saved.
class Record {
public:
    Record(std::span<const Value> cells, ItemStatus status);
    Record(const Record& other);
    Record& operator=(const Record&) = delete;

    int column_count() const { return column_count_; }
    std::vector<Value> cells() const;
    Value cell(int column) const { return cells_[column - 1].value(); }
    Value original(int column) const;
    void set(int column, Value value);

    ItemStatus status() const { return static_cast<ItemStatus>(status_); }
    bool is_stored() const {
        return status() == ItemStatus::NotModified || status() == ItemStatus::DataModified;
    }
    bool is_modified() const {
        return status() == ItemStatus::DataModified || status() == ItemStatus::NewModified;
    }
    bool is_changed(int column) const;
    void set_status(ItemStatus status);
    void set_changed(int column, bool changed);
    /// Only a stored row has anything to go back to.
    void restore();

    RowId id() const { return id_; }
    /// Nothing once the row has left its set.
    std::optional<Buffer> buffer() const {
        return buffer_ == no_buffer ? std::nullopt : std::optional(static_cast<Buffer>(buffer_));
    }

private:
    friend class RowSet;

    struct Original {
        int column;
        Value value;
    };

    static constexpr std::uint8_t no_buffer = 0xff;

    void set_buffer(std::optional<Buffer> buffer) {
        buffer_ = buffer ? static_cast<std::uint8_t>(*buffer) : no_buffer;
    }
    std::vector<Original>& originals();

    // A large store holds hundreds of thousands of records, so each is kept small.
    std::unique_ptr<CompactValue[]> cells_;
    /// Of the changed columns of a stored row; none until a column changes.
    std::unique_ptr<std::vector<Original>> originals_;
    RowId id_ = 0;
    /// Orders the rows across the buffers, so that a hidden or deleted row finds its way back.
    double place_ = 0;
    int column_count_;
    std::uint8_t status_;
    std::uint8_t buffer_ = no_buffer;
};

/// Shared, because a handler may drop the row that its caller is still working on.
using RecordPtr = std::shared_ptr<Record>;
using Records = std::deque<RecordPtr>;

/// Null for a row that does not exist.
inline Record* record_at(const Records& records, Row row) {
    return row >= 1 && row <= std::ssize(records) ? records[row - 1].get() : nullptr;
}

} // namespace riri::dw
