// The DataStore's cells: read one at a time or over many rows, and set.

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/first_of_each.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/db/transaction.h"

namespace riri {

namespace {

/// The rows of a buffer, for a pass over a column that the store must have.
const dw::Records& records_for(StoreCore& core, int column, Buffer buffer) {
    // The check runs before a row is read, so an unknown column fails even when the buffer is
    // empty or the asked range holds no rows. Columns are counted from 1.
    if (!dw::is_among(column, core.definition.columns.size()))
        core.fail_on_unknown(column);
    return core.rows().in(buffer);
}

// The typed getters differ only in the kind they name here: each reads with GetItem first and
// converts the result afterwards, so a computed field converts just as a column does.
Value read_as(dw::ColumnType::Kind kind, Value value) {
    return dw::converted({kind}, std::move(value));
}

} // namespace

// A name that has a column number is read straight from its record. Any other name must be a
// computed field, which is evaluated on demand over the rows of the asked buffer. A row that is
// not there gives an empty Value, while an unknown name is a failure.
Value DataStore::GetItem(Row row, const ColumnRef& column, Buffer buffer) const {
    if (const int number = column_number(column)) {
        const dw::Record* record = core_->record(row, buffer);
        return record ? record->cell(number) : Value();
    }
    // Without an object there is nothing to look the name up in, so the answer is empty rather
    // than a failure on an unknown column.
    if (!has_object())
        return {};
    const dw::Object* field = core_->object(column);
    if (!field || field->kind != dw::Object::Kind::Compute)
        core_->fail_on_unknown(column);
    // The slot is taken as present, so the formulas must hold one under the name of every computed
    // field by the time it is read.
    const Slot slot = *core_->formulas.slot(field->name);
    // Only a formula that needs a row is stopped by a missing one. Any other is still evaluated,
    // for instance for row 0 or over an empty buffer.
    if (slot.needs_row && !core_->record(row, buffer))
        return {};
    return dw::RowsView(*core_, core_->rows().in(buffer)).value(slot.id, row);
}

// Compares cells in their stored form, without building a Value for each row. The hash and is_same
// must agree: two cells that are the same have to hash alike, or a repeated value would count as a
// new one.
std::vector<Row> DataStore::first_of_each_value(int column, RowRange rows, Buffer buffer,
                                                std::vector<std::uint32_t>* group_of) const {
    const dw::Records& records = records_for(*core_, column, buffer);
    // The range is cut to the buffer: rows 0 to 50 over 20 records become 1 to 20. An empty buffer
    // gives 1 to 0, a range without rows.
    const Row first = std::max<Row>(rows.first, 1);
    const Row last = std::min<Row>(rows.last, static_cast<Row>(records.size()));
    const auto cell = [&](Row row) -> const CompactValue& { return records[row - 1]->stored_cell(column); };
    return dw::first_of_each(
        {first, last}, [&](Row row) { return cell(row).hash(); },
        [&](Row kept, Row row) { return cell(kept).is_same(cell(row)); }, group_of);
}

// A row that is not there answers 0, so the caller cannot tell it from a cell whose text size is
// 0.
qsizetype DataStore::text_size(Row row, int column, Buffer buffer) const {
    const dw::Record* record = dw::record_at(records_for(*core_, column, buffer), row);
    return record ? record->stored_cell(column).text_size() : 0;
}

// The result holds row numbers counted from 1, in rising order. The signed std::ssize keeps the
// upper bound at 0 or below for an empty buffer, so the loop does not start.
std::vector<Row> DataStore::rows_within_ascii(int column, RowRange rows, Buffer buffer) const {
    const dw::Records& records = records_for(*core_, column, buffer);
    std::vector<Row> within;
    for (Row row = std::max<Row>(rows.first, 1); row <= std::min<Row>(rows.last, std::ssize(records)); ++row)
        if (!records[row - 1]->stored_cell(column).is_text_beyond_ascii())
            within.push_back(row);
    return within;
}

// Finds both ends in one pass and keeps row numbers, not values. Cells 5, null, 2, 9, 2 in rows 1
// to 5 start with the pair 1, 1, skip row 2, then take row 3 as least and row 4 as greatest,
// giving 3, 4. The result is empty if the range has no row or only nulls.
std::optional<std::pair<Row, Row>> DataStore::least_and_greatest(int column, RowRange rows,
                                                                 Buffer buffer) const {
    const dw::Records& records = records_for(*core_, column, buffer);
    const auto cell = [&](Row row) -> const CompactValue& { return records[row - 1]->stored_cell(column); };
    std::optional<std::pair<Row, Row>> ends;
    for (Row row = std::max<Row>(rows.first, 1); row <= std::min<Row>(rows.last, std::ssize(records));
         ++row) {
        if (cell(row).is_null())
            continue;
        if (!ends) {
            ends = {row, row};
            continue;
        }
        // The comparisons are strict, so among equal cells the earliest row stays. One else-if is
        // enough, because a cell that sorts below the least cannot also sort above the greatest.
        if (cell(row).sort_order(cell(ends->first)) < 0)
            ends->first = row;
        else if (cell(row).sort_order(cell(ends->second)) > 0)
            ends->second = row;
    }
    return ends;
}

std::vector<Row> DataStore::rows_not_holding(int column, const Value& value, RowRange rows,
                                             Buffer buffer) const {
    const dw::Records& records = records_for(*core_, column, buffer);
    // The value is compacted once, before the loop, and compared as given. It is not fitted to the
    // column's type first, as SetItem would do.
    const CompactValue held(value);
    std::vector<Row> passed;
    for (Row row = std::max<Row>(rows.first, 1); row <= std::min<Row>(rows.last, std::ssize(records)); ++row)
        if (!records[row - 1]->stored_cell(column).same_as(held))
            passed.push_back(row);
    return passed;
}

// Computed fields have no column number and so fail here like unknown names, whereas GetItem
// evaluates them. A missing row gives an empty Value.
Value DataStore::original_item(Row row, const ColumnRef& column, Buffer buffer) const {
    const int number = column_number(column);
    if (number == 0 && has_object())
        core_->fail_on_unknown(column);
    const dw::Record* record = core_->record(row, buffer);
    return record ? record->original(number) : Value();
}

Value DataStore::GetItemString(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::Char, GetItem(row, column, buffer));
}

Value DataStore::GetItemNumber(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::Number, GetItem(row, column, buffer));
}

Value DataStore::GetItemDecimal(Row row, const ColumnRef& column, Buffer buffer) const {
    const Value number = GetItemNumber(row, column, buffer);
    // A null is handed back as it is, before a decimal is asked of it.
    return number.is_null() ? number : Value(number.decimal());
}

Value DataStore::GetItemDate(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::Date, GetItem(row, column, buffer));
}

Value DataStore::GetItemDateTime(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::DateTime, GetItem(row, column, buffer));
}

// Refuses an unknown column, a missing row or a value that does not fit the column's type, in each
// case with -1 and before the cell is touched. The number must be tested before it indexes the
// columns, since 0 would give index -1.
int DataStore::SetItem(Row row, const ColumnRef& column, Value value, Buffer buffer) {
    const int number = column_number(column);
    dw::Record* record = core_->record(row, buffer);
    if (number == 0 || !record)
        return -1;
    auto held = dw::fitted(definition().columns[number - 1].type, std::move(value));
    if (!held)
        return -1;
    core_->set_cell(*record, number, *std::move(held));
    return 1;
}

int DataStore::set_items(std::span<const Row> rows, const ColumnRef& column, std::span<const Value> values,
                         Buffer buffer) {
    // An unknown column arrives as number 0, which the other overload refuses as it does any unfit
    // column, so no check is needed here.
    const ColumnValues only{column_number(column), values};
    return set_items(rows, {&only, 1}, buffer);
}

// Rows are all or nothing, columns are not. One missing row returns -1 with nothing written, but a
// column that is unfit or holds a value that does not fit is merely left out while the others are
// set. A result of -1 therefore does not mean that the store is unchanged.
int DataStore::set_items(std::span<const Row> rows, std::span<const ColumnValues> columns, Buffer buffer) {
    // A column brings one value for all rows or one for each: for 3 rows, 1 or 3 values pass and 2
    // do not. Values given by ids take consecutive ids, so first_id 4 with 3 rows uses 4, 5 and 6
    // and needs a size of at least 7.
    const auto is_fit = [&](const ColumnValues& given) {
        const std::size_t count = given.ids ? rows.size() : given.values.size();
        return dw::is_among(given.column, definition().columns.size()) &&
               (count == 1 || count == rows.size()) &&
               (!given.ids || given.first_id + std::ssize(rows) <= given.ids->size());
    };
    bool all_set = std::ranges::all_of(columns, is_fit);
    // With no rows nothing is written, yet the columns are still judged, so a wrong column number
    // is reported.
    if (rows.empty())
        return all_set ? 1 : -1;
    // All records are looked up before the first write, so that a missing row at the end of the
    // list cannot leave the earlier rows changed.
    std::vector<dw::Record*> records;
    records.reserve(rows.size());
    for (const Row row : rows) {
        records.push_back(core_->record(row, buffer));
        if (!records.back())
            return -1;
    }
    // Reserved, so that the spans of `taken` keep pointing at their cells.
    std::vector<std::vector<CompactValue>> held;
    held.reserve(columns.size());
    std::vector<dw::ColumnCells> taken;
    for (const ColumnValues& given : columns) {
        if (!is_fit(given))
            continue;
        const dw::ColumnType type = definition().columns[given.column - 1].type;
        std::vector<CompactValue> cells;
        if (given.ids) {
            cells.resize(rows.size());
            given.ids->cells(given.first_id, cells);
        } else {
            cells.reserve(given.values.size());
            for (const Value& value : given.values)
                cells.emplace_back(value);
        }
        std::vector<CompactValue>& fitted_cells = held.emplace_back();
        fitted_cells.reserve(cells.size());
        for (const CompactValue& cell : cells) {
            auto fitted = dw::fitted(type, cell);
            if (!fitted)
                break;
            fitted_cells.push_back(*std::move(fitted));
        }
        // The loop stops at the first cell that does not fit, so equal sizes mean that all of them
        // did. A column cut short stays in `held`, but no span in `taken` points at it and it is
        // never written.
        if (fitted_cells.size() == cells.size())
            taken.push_back({given.column, fitted_cells});
        else
            all_set = false;
    }
    // All columns go to the core in one call, after every value has been fitted.
    if (!taken.empty())
        core_->set_cells(records, taken);
    return all_set ? 1 : -1;
}

} // namespace riri
