#pragma once

#include "runtime/datawindow/row_types.h"
#include "runtime/value/value.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace riri::dw {

/// One row: its cells, and what has happened to them since they were read or saved.
class Record {
public:
    Record(std::vector<Value> cells, ItemStatus status) : cells_(std::move(cells)), status_(status) {}

    const std::vector<Value>& cells() const { return cells_; }
    const Value& cell(int column) const { return cells_[column - 1]; }
    Value original(int column) const;
    void set(int column, Value value);

    ItemStatus status() const { return status_; }
    bool is_stored() const {
        return status_ == ItemStatus::NotModified || status_ == ItemStatus::DataModified;
    }
    bool is_modified() const {
        return status_ == ItemStatus::DataModified || status_ == ItemStatus::NewModified;
    }
    bool is_changed(int column) const;
    void set_status(ItemStatus status);
    void set_changed(int column, bool changed);
    /// Only a stored row has anything to go back to.
    void restore();

    RowId id() const { return id_; }
    /// Nothing once the row has left its set.
    std::optional<Buffer> buffer() const { return buffer_; }

private:
    friend class RowSet;

    struct Original {
        int column;
        Value value;
    };

    std::vector<Value> cells_;
    /// Of the changed columns of a stored row; inserted rows need none.
    std::vector<Original> originals_;
    RowId id_ = 0;
    /// Orders the rows across the buffers, so that a hidden or deleted row finds its way back.
    double place_ = 0;
    ItemStatus status_;
    std::optional<Buffer> buffer_;
};

/// Shared, because a handler may drop the row that its caller is still working on.
using RecordPtr = std::shared_ptr<Record>;
using Records = std::deque<RecordPtr>;

/// Null for a row that does not exist.
inline Record* record_at(const Records& records, Row row) {
    return row >= 1 && row <= std::ssize(records) ? records[row - 1].get() : nullptr;
}

} // namespace riri::dw
