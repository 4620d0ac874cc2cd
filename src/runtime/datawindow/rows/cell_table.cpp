/*
 * Fills and reads a crosstab of cells that is addressed either by row and column number or by a
 * pair of keys. `put_rows` and `read_rows` resolve their columns once, then pass the cells of each
 * record to `Content::put`, which looks up both keys and drops a cell whose keys the table lacks.
 * `put` and `put_cell` go by place through `place_of` and need no key search. All of them mark the
 * cell as given, which is what `value` asks before it answers.
 */
#include "runtime/datawindow/rows/cell_table_content.h"
#include "runtime/datawindow/rows/store_core.h"

#include <bit>

namespace riri {

namespace {

// Folds the upper half of the hash into the lower, as the mask keeps only low bits. The mask must
// be a power of two less one.
std::size_t slot_of(std::size_t hash, std::size_t mask) {
    return (hash ^ hash >> 32) & mask;
}

int column_of(const DataStore& store, const ColumnRef& column) {
    if (const int number = store.column_number(column))
        return number;
    StoreCore::of(store).fail_on_unknown(column);
}

/// Where the table keeps its cell in that row and column; nothing outside the table.
std::optional<std::size_t> place_of(const CellTable& table, std::size_t row, std::size_t column) {
    if (!dw::is_among(row, table.row_count()) || !dw::is_among(column, table.column_count()))
        return std::nullopt;
    // Callers count rows and columns from 1, the content from 0.
    return table.content().place(row - 1, column - 1);
}

} // namespace

CellTable::Content::KeyPlaces::KeyPlaces(std::span<const Value> keys) {
    held.reserve(keys.size());
    for (const Value& key : keys)
        held.emplace_back(key);
}

std::optional<std::size_t> CellTable::Content::KeyPlaces::of(const CompactValue& cell) {
    if (slots_.empty()) {
        // Three keys ask for 7 and get 8 slots, four ask for 9 and get 16. Some slot is thus free
        // at any time, which is what ends the probing loops, and even a table without keys gets
        // one slot, so that it counts as made.
        slots_.resize(std::bit_ceil(2 * held.size() + 1));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t place = 0; place < held.size(); ++place) {
            // A null key keeps its place in `held` but is never found by search.
            if (held[place].is_null())
                continue;
            std::size_t slot = slot_of(held[place].hash(), mask);
            // Stops at a free slot or at an equal key. In the second case the slot stays as it is,
            // so that the first of two equal keys is the one found.
            while (slots_[slot] != 0 && !held[slots_[slot] - 1].same_as(held[place]))
                slot = (slot + 1) & mask;
            if (slots_[slot] == 0)
                slots_[slot] = std::uint32_t(place + 1);
        }
    }
    if (cell.is_null())
        return std::nullopt;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = slot_of(cell.hash(), mask); slots_[slot] != 0; slot = (slot + 1) & mask)
        if (held[slots_[slot] - 1].same_as(cell))
            return slots_[slot] - 1;
    return std::nullopt;
}

void CellTable::Content::put(const CompactValue& row_key, const CompactValue& column_key, CompactValue cell) {
    const std::optional<std::size_t> row = rows.of(row_key);
    // An unknown row skips the second search, and the one test below covers both keys.
    const std::optional<std::size_t> column = row ? columns.of(column_key) : std::nullopt;
    if (!column)
        return;
    const std::size_t at = place(*row, *column);
    cells[at] = std::move(cell);
    // Set for a null cell too: `value` then answers a null value rather than nothing. A later cell
    // for the same keys replaces the earlier one.
    given[at] = true;
}

CellTable::CellTable(std::span<const Value> row_keys, std::span<const Value> column_keys)
    : content_(std::make_unique<Content>(row_keys, column_keys)) {}

// The moves and the destructor are defined here, where `Content` is a complete type.
CellTable::CellTable(CellTable&&) noexcept = default;
CellTable& CellTable::operator=(CellTable&&) noexcept = default;
CellTable::~CellTable() = default;

std::size_t CellTable::row_count() const {
    return content_->rows.held.size();
}

std::size_t CellTable::column_count() const {
    return content_->columns.held.size();
}

Value CellTable::row_key(std::size_t row) const {
    // `at` throws for a number outside 1 to the count; 0 wraps round to a huge index.
    return content_->rows.held.at(row - 1).value();
}

Value CellTable::column_key(std::size_t column) const {
    return content_->columns.held.at(column - 1).value();
}

std::optional<Value> CellTable::value(std::size_t row, std::size_t column) const {
    const std::optional<std::size_t> at = place_of(*this, row, column);
    return at && content_->given[*at] ? std::optional(content_->cells[*at].value()) : std::nullopt;
}

void CellTable::put_rows(const DataStore& source, const ColumnRef& row_key, const ColumnRef& column_key,
                         const ColumnRef& cell) {
    const int row_column = column_of(source, row_key);
    const int key_column = column_of(source, column_key);
    const int cell_column = column_of(source, cell);
    // Rows in the filter and delete buffers do not count.
    for (const dw::RecordPtr& record : StoreCore::of(source).rows().primary())
        content_->put(record->stored_cell(row_column), record->stored_cell(key_column),
                      record->stored_cell(cell_column));
}

Row CellTable::read_rows(DataStore& source, std::vector<Value> arguments, const ColumnRef& row_key,
                         const ColumnRef& column_key, const ColumnRef& cell) {
    // The cells arrive as a span counted from 0, column numbers start at 1.
    const auto row_index = std::size_t(column_of(source, row_key) - 1);
    const auto key_index = std::size_t(column_of(source, column_key) - 1);
    const auto cell_index = std::size_t(column_of(source, cell) - 1);
    return StoreCore::of(source).read_each(std::move(arguments), [&](std::span<CompactValue> cells) {
        content_->put(cells[row_index], cells[key_index], std::move(cells[cell_index]));
    });
}

void CellTable::put(std::size_t row, std::size_t column, const Value& value) {
    const std::optional<std::size_t> at = place_of(*this, row, column);
    if (!at)
        return;
    content_->cells[*at] = CompactValue(value);
    content_->given[*at] = true;
}

void CellTable::put_cell(std::size_t row, std::size_t column, const DataStore& source, Row source_row,
                         int source_column, Buffer buffer) {
    const std::optional<std::size_t> at = place_of(*this, row, column);
    if (!at)
        return;
    const int number = column_of(source, source_column);
    const dw::Record* record = StoreCore::of(source).record(source_row, buffer);
    // Without such a source row the place gets an empty cell, and still counts as given.
    content_->cells[*at] = record ? record->stored_cell(number) : CompactValue();
    content_->given[*at] = true;
}

} // namespace riri
