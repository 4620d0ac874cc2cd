#pragma once

#include "runtime/datawindow/row_types.h"
#include "runtime/value/compact_value.h"

#include <atomic>
#include <concepts>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace riri::dw {

class Record;

/// Shared, because a handler may drop the row that its caller is still working on. The count is kept in the
/// record.
class RecordPtr {
public:
    RecordPtr() = default;
    RecordPtr(std::nullptr_t) {}
    RecordPtr(const RecordPtr& other) : record_(other.record_) { hold(); }
    RecordPtr(RecordPtr&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    RecordPtr& operator=(RecordPtr other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~RecordPtr() { release(); }

    Record* get() const { return record_; }
    Record* operator->() const { return record_; }
    Record& operator*() const { return *record_; }
    explicit operator bool() const { return record_ != nullptr; }
    void reset() { RecordPtr().swap(*this); }
    void swap(RecordPtr& other) noexcept { std::swap(record_, other.record_); }
    friend bool operator==(const RecordPtr& left, const RecordPtr& right) = default;

private:
    friend class Record;
    /// Takes the first hold.
    explicit RecordPtr(Record* record) : record_(record) {}
    void hold() const;
    void release();

    Record* record_ = nullptr;
};

/// One row: its cells, and what has happened to them since they were read or saved. A large store holds
/// hundreds of thousands, so a record is one allocation, with its cells right behind it.
class Record {
public:
    static RecordPtr make(std::span<const Value> cells, ItemStatus status);
    /// Takes the cells over.
    static RecordPtr make(std::span<CompactValue> cells, ItemStatus status);
    /// Copies them, for many records made from one list that changes in a few cells from one to the next.
    static RecordPtr copied(std::span<const CompactValue> cells, ItemStatus status);
    /// A deep copy.
    RecordPtr copy() const;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    int column_count() const { return column_count_; }
    std::vector<Value> cells() const;
    Value cell(int column) const { return stored()[column - 1].value(); }
    /// The cell as it is kept, to be compared without making its value.
    const CompactValue& stored_cell(int column) const { return stored()[column - 1]; }
    /// All of them as they are kept, the first column's first.
    const CompactValue* stored_cells() const { return stored(); }
    Value original(int column) const;
    void set(int column, Value value);
    void set(int column, const CompactValue& value);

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
    friend class RecordPtr;

    struct Original {
        int column;
        Value value;
    };

    static constexpr std::uint8_t no_buffer = 0xff;

    Record(int column_count, std::uint8_t status) : column_count_(column_count), status_(status) {}
    ~Record();
    /// Room for the record and its cells, which the caller constructs.
    static Record* allocated(int column_count, std::uint8_t status);

    CompactValue* stored() { return std::launder(reinterpret_cast<CompactValue*>(this + 1)); }
    const CompactValue* stored() const {
        return std::launder(reinterpret_cast<const CompactValue*>(this + 1));
    }
    void set_buffer(std::optional<Buffer> buffer) {
        buffer_ = buffer ? static_cast<std::uint8_t>(*buffer) : no_buffer;
    }
    std::vector<Original>& originals();

    /// Of the changed columns of a stored row; none until a column changes.
    std::unique_ptr<std::vector<Original>> originals_;
    RowId id_ = 0;
    /// Orders the rows across the buffers, so that a hidden or deleted row finds its way back.
    double place_ = 0;
    int column_count_;
    mutable std::atomic<int> holds_ = 1;
    std::uint8_t status_;
    std::uint8_t buffer_ = no_buffer;
};

static_assert(sizeof(Record) % alignof(CompactValue) == 0);

using Records = std::deque<RecordPtr>;

/// Whether a row or column, counted from 1 as all of them are, is one of the first `count`.
constexpr bool is_among(std::integral auto number, std::integral auto count) {
    return number >= 1 && std::cmp_less_equal(number, count);
}

/// Null for a row that does not exist.
inline Record* record_at(const Records& records, Row row) {
    return is_among(row, records.size()) ? records[row - 1].get() : nullptr;
}

} // namespace riri::dw
