// The DataStore's rows and cells.

#include "runtime/datawindow/rows/cell_table_content.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/first_of_each.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/db/transaction.h"

#include <stdexcept>

namespace riri {

namespace {

dw::Record* record_of(StoreCore& core, Row row, Buffer buffer) {
    return dw::record_at(core.rows().in(buffer), row);
}

[[noreturn]] void fail_on_unknown(const DataStore& store, const ColumnRef& column) {
    const QString name = column.name.isEmpty() ? "#" + QString::number(column.number) : column.name;
    throw std::invalid_argument(
        ("DataWindow '" + store.DataObject() + "' has no column " + name).toStdString());
}

/// Holds `last` within the buffer. False if no row lies in the range.
bool narrow_to_buffer(const DataStore& store, Row first, Row& last, Buffer buffer) {
    last = std::min(last, store.row_count(buffer));
    return first >= 1 && first <= last;
}

int move_rows(const DataStore& store, Row first, Row last, Buffer from, std::optional<Buffer> to) {
    if (!narrow_to_buffer(store, first, last, from))
        return -1;
    StoreCore& core = StoreCore::of(store);
    core.rows().move(first, last, from, to);
    core.rows_moved();
    return 1;
}

Value read_as(dw::ColumnType::Kind kind, Value value) {
    return dw::converted({kind}, std::move(value));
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

Row DataStore::ModifiedCount() const {
    const dw::RowSet& rows = core_->rows();
    return static_cast<Row>(std::ranges::count_if(rows.primary(), &dw::Record::is_modified) +
                            std::ranges::count_if(rows.in(Buffer::Filter), &dw::Record::is_modified));
}

namespace {

std::vector<Value> initial_cells(const std::vector<dw::Column>& columns) {
    std::vector<Value> cells;
    cells.reserve(columns.size());
    for (const dw::Column& column : columns)
        cells.push_back(column.initial.isEmpty() ? Value()
                                                 : dw::converted(column.type, column.initial_value()));
    return cells;
}

} // namespace

Row DataStore::InsertRow(Row before) {
    if (!has_object() || before < 0)
        return -1;
    const Row row = core_->rows().insert(initial_cells(definition().columns), ItemStatus::New, before);
    core_->rows_moved();
    return row;
}

namespace {

/// Appends `count` rows, each made from the initial cells by `make(row, cells)`, which answers its status.
/// -1 for a wrong column.
Row append_made_rows(DataStore& store, StoreCore& core, Row count, std::span<const int> columns,
                     const auto& make) {
    if (!store.has_object() || count < 0)
        return -1;
    const std::vector<dw::Column>& definitions = store.definition().columns;
    if (std::ranges::any_of(columns,
                            [&](int column) { return column < 1 || column > std::ssize(definitions); }))
        return -1;
    const Row first = store.RowCount() + 1;
    std::vector<CompactValue> initial;
    for (const Value& value : initial_cells(definitions))
        initial.emplace_back(value);
    std::vector<CompactValue> cells = initial;
    for (Row row = 1; row <= count; ++row) {
        // Only the cells of `columns` are set, and they start from their initial values again.
        for (const int column : columns)
            cells[column - 1] = initial[column - 1];
        const ItemStatus status = make(row, cells);
        core.rows().insert(dw::Record::copied(cells, status), 0, Buffer::Primary);
    }
    core.rows_moved();
    return first;
}

} // namespace

Row DataStore::append_rows(Row count, std::span<const int> columns,
                           const std::function<std::optional<Value>(Row, std::size_t)>& cell) {
    const std::vector<dw::Column>& definitions = definition().columns;
    const auto make = [&](Row row, std::vector<CompactValue>& cells) {
        // A value that SetItem would refuse leaves its cell, and the row stays New if nothing was set.
        ItemStatus status = ItemStatus::New;
        for (std::size_t index = 0; index < columns.size(); ++index) {
            std::optional<Value> given = cell(row, index);
            if (!given)
                continue;
            if (auto held = dw::fitted(definitions[columns[index] - 1].type, *std::move(given))) {
                cells[columns[index] - 1] = CompactValue(*held);
                status = ItemStatus::NewModified;
            }
        }
        return status;
    };
    return append_made_rows(*this, *core_, count, columns, make);
}

namespace {

/// The cell of a source as the column takes it, made once for a value that all rows take.
struct HeldSource {
    std::optional<CompactValue> value;
    const dw::Records* rows = nullptr;
    const CellTable::Content* table = nullptr;
    int from = 0;
};

} // namespace

Row DataStore::append_rows(Row count, std::span<const AppendedColumn> columns) {
    if (!has_object())
        return -1;
    const std::vector<dw::Column>& definitions = definition().columns;
    std::vector<int> numbers;
    std::vector<HeldSource> sources;
    for (const AppendedColumn& given : columns) {
        if (given.column < 1 || given.column > std::ssize(definitions))
            return -1;
        HeldSource& source = sources.emplace_back();
        // A value that SetItem would refuse leaves its cells as they start.
        if (auto fitted = dw::fitted(definitions[given.column - 1].type, given.value))
            source.value = CompactValue(*fitted);
        source.from = given.from;
        if (given.store) {
            if (given.from < 1 || given.from > given.store->column_count())
                return -1;
            source.rows = &given.store->core_->rows().primary();
        } else if (given.table) {
            if (given.from < 0 || std::size_t(given.from) >= given.table->column_count())
                return -1;
            source.table = given.table->content_.get();
        }
        numbers.push_back(given.column);
    }
    const auto cell_of = [](const HeldSource& source, Row row) -> std::optional<CompactValue> {
        if (source.rows) {
            const dw::Record* record = dw::record_at(*source.rows, row);
            return record ? record->stored_cell(source.from) : CompactValue();
        }
        if (source.table && std::size_t(row - 1) < source.table->rows.held.size()) {
            const std::size_t at = source.table->place(std::size_t(row - 1), std::size_t(source.from));
            if (source.table->given[at])
                return source.table->cells[at];
        }
        return source.value;
    };
    const auto make = [&](Row row, std::vector<CompactValue>& cells) {
        ItemStatus status = ItemStatus::New;
        for (std::size_t index = 0; index < sources.size(); ++index) {
            const int column = numbers[index];
            std::optional<CompactValue> cell = cell_of(sources[index], row);
            if (cell && (sources[index].rows || sources[index].table))
                cell = dw::fitted(definitions[column - 1].type, *cell);
            if (cell) {
                cells[column - 1] = *std::move(cell);
                status = ItemStatus::NewModified;
            }
        }
        return status;
    };
    return append_made_rows(*this, *core_, count, numbers, make);
}

Row DataStore::append_rows(const CellTable& cells, int row_key, int column_key, int cell,
                           std::span<const std::pair<int, Value>> same_in_all) {
    if (!has_object())
        return -1;
    const std::vector<dw::Column>& definitions = definition().columns;
    std::vector<int> numbers = {row_key, column_key, cell};
    for (const auto& [column, value] : same_in_all)
        numbers.push_back(column);
    if (std::ranges::any_of(numbers,
                            [&](int column) { return column < 1 || column > std::ssize(definitions); }))
        return -1;
    const auto fitted_to = [&](int column, const CompactValue& held) {
        return dw::fitted(definitions[column - 1].type, held);
    };
    const CellTable::Content& table = *cells.content_;
    std::vector<std::optional<CompactValue>> column_keys, constants;
    for (const CompactValue& key : table.columns.held)
        column_keys.push_back(fitted_to(column_key, key));
    for (const auto& [column, value] : same_in_all)
        constants.push_back(fitted_to(column, CompactValue(value)));

    // The rows are made in their order, each from the next cell that was put, which are found as they go
    // rather than listed first: a large run's list would take as much room as the table.
    std::size_t next = 0;
    const auto make = [&](Row, std::vector<CompactValue>& made) {
        while (!table.given[next])
            ++next;
        const std::size_t at = next++;
        ItemStatus status = ItemStatus::New;
        const auto take = [&](int column, std::optional<CompactValue> held) {
            if (held) {
                made[column - 1] = *std::move(held);
                status = ItemStatus::NewModified;
            }
        };
        take(row_key, fitted_to(row_key, table.rows.held[at / column_keys.size()]));
        take(column_key, column_keys[at % column_keys.size()]);
        take(cell, fitted_to(cell, table.cells[at]));
        for (std::size_t index = 0; index < constants.size(); ++index)
            take(same_in_all[index].first, constants[index]);
        return status;
    };
    return append_made_rows(*this, *core_, Row(std::ranges::count(table.given, true)), numbers, make);
}

int DataStore::DeleteRow(Row row) {
    if (row == 0)
        row = GetRow();
    return move_rows(*this, row, row, Buffer::Primary, Buffer::Delete);
}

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
    if (!narrow_to_buffer(*this, first, last, from) || to == Buffer::Delete || !target.has_object() ||
        !dw::columns_match(definition(), target.definition()))
        return -1;
    const dw::Records& source = core_->rows().in(from);
    const dw::Records copied(source.begin() + first - 1, source.begin() + last);
    const std::vector<dw::Column>& columns = target.definition().columns;
    const bool appends = !record_of(*target.core_, before, to);
    for (const dw::RecordPtr& record : copied) {
        std::vector<Value> cells = record->cells();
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

RowId DataStore::GetRowIdFromRow(Row row, Buffer buffer) const {
    const dw::Record* record = record_of(*core_, row, buffer);
    return record ? record->id() : 0;
}

Row DataStore::GetRowFromRowId(RowId id, Buffer buffer) const {
    const dw::Records& records = core_->rows().in(buffer);
    const auto found = std::ranges::find(records, id, &dw::Record::id);
    return found == records.end() ? 0 : static_cast<Row>(found - records.begin()) + 1;
}

Value DataStore::GetItem(Row row, const ColumnRef& column, Buffer buffer) const {
    if (const int number = column_number(column)) {
        const dw::Record* record = record_of(*core_, row, buffer);
        return record ? record->cell(number) : Value();
    }
    if (!has_object())
        return {};
    const dw::Object* field = core_->object(column);
    if (!field || field->kind != dw::Object::Kind::Compute)
        fail_on_unknown(*this, column);
    const Slot slot = *core_->formulas.slot(field->name);
    if (slot.needs_row && !record_of(*core_, row, buffer))
        return {};
    return dw::RowsView(*core_, core_->rows().in(buffer)).value(slot.id, row);
}

std::vector<Row> DataStore::first_of_each_value(int column, RowRange rows, Buffer buffer,
                                                std::vector<std::uint32_t>* group_of) const {
    if (column < 1 || column > std::ssize(definition().columns))
        fail_on_unknown(*this, column);
    const dw::Records& records = core_->rows().in(buffer);
    const Row first = std::max<Row>(rows.first, 1);
    const Row last = std::min<Row>(rows.last, static_cast<Row>(records.size()));
    const auto cell = [&](Row row) -> const CompactValue& { return records[row - 1]->stored_cell(column); };
    return dw::first_of_each(
        {first, last}, [&](Row row) { return cell(row).hash(); },
        [&](Row kept, Row row) { return cell(kept).is_same(cell(row)); }, group_of);
}

qsizetype DataStore::text_size(Row row, int column, Buffer buffer) const {
    if (column < 1 || column > std::ssize(definition().columns))
        fail_on_unknown(*this, column);
    const dw::Record* record = record_of(*core_, row, buffer);
    return record ? record->stored_cell(column).text_size() : 0;
}

std::vector<Row> DataStore::rows_within_ascii(int column, RowRange rows, Buffer buffer) const {
    if (column < 1 || column > std::ssize(definition().columns))
        fail_on_unknown(*this, column);
    const dw::Records& records = core_->rows().in(buffer);
    std::vector<Row> within;
    for (Row row = std::max<Row>(rows.first, 1); row <= std::min<Row>(rows.last, std::ssize(records)); ++row)
        if (!records[row - 1]->stored_cell(column).is_text_beyond_ascii())
            within.push_back(row);
    return within;
}

std::optional<std::pair<Row, Row>> DataStore::least_and_greatest(int column, RowRange rows,
                                                                 Buffer buffer) const {
    if (column < 1 || column > std::ssize(definition().columns))
        fail_on_unknown(*this, column);
    const dw::Records& records = core_->rows().in(buffer);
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
        if (cell(row).sort_order(cell(ends->first)) < 0)
            ends->first = row;
        else if (cell(row).sort_order(cell(ends->second)) > 0)
            ends->second = row;
    }
    return ends;
}

std::vector<Row> DataStore::rows_not_holding(int column, const Value& value, RowRange rows,
                                             Buffer buffer) const {
    if (column < 1 || column > std::ssize(definition().columns))
        fail_on_unknown(*this, column);
    const CompactValue held(value);
    const dw::Records& records = core_->rows().in(buffer);
    std::vector<Row> passed;
    for (Row row = std::max<Row>(rows.first, 1); row <= std::min<Row>(rows.last, std::ssize(records)); ++row)
        if (!records[row - 1]->stored_cell(column).same_as(held))
            passed.push_back(row);
    return passed;
}

Value DataStore::original_item(Row row, const ColumnRef& column, Buffer buffer) const {
    const int number = column_number(column);
    if (number == 0 && has_object())
        fail_on_unknown(*this, column);
    const dw::Record* record = record_of(*core_, row, buffer);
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
    return number.is_null() ? number : Value(number.decimal());
}

Value DataStore::GetItemDate(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::Date, GetItem(row, column, buffer));
}

Value DataStore::GetItemDateTime(Row row, const ColumnRef& column, Buffer buffer) const {
    return read_as(dw::ColumnType::Kind::DateTime, GetItem(row, column, buffer));
}

int DataStore::SetItem(Row row, const ColumnRef& column, Value value, Buffer buffer) {
    const int number = column_number(column);
    dw::Record* record = record_of(*core_, row, buffer);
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
    const ColumnValues only{column_number(column), values};
    return set_items(rows, {&only, 1}, buffer);
}

int DataStore::set_items(std::span<const Row> rows, std::span<const ColumnValues> columns, Buffer buffer) {
    const auto is_fit = [&](const ColumnValues& given) {
        const std::size_t count = given.ids ? rows.size() : given.values.size();
        return given.column >= 1 && given.column <= std::ssize(definition().columns) &&
               (count == 1 || count == rows.size()) &&
               (!given.ids || given.first_id + std::ssize(rows) <= given.ids->size());
    };
    bool all_set = std::ranges::all_of(columns, is_fit);
    if (rows.empty())
        return all_set ? 1 : -1;
    std::vector<dw::Record*> records;
    records.reserve(rows.size());
    for (const Row row : rows) {
        records.push_back(record_of(*core_, row, buffer));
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
        if (fitted_cells.size() == cells.size())
            taken.push_back({given.column, fitted_cells});
        else
            all_set = false;
    }
    if (!taken.empty())
        core_->set_cells(records, taken);
    return all_set ? 1 : -1;
}

ItemStatus DataStore::GetItemStatus(Row row, const ColumnRef& column, Buffer buffer) const {
    const dw::Record* record = record_of(*core_, row, buffer);
    if (record && column.is_whole_row())
        return record->status();
    const int number = column_number(column);
    return record && number > 0 && record->is_changed(number) ? ItemStatus::DataModified
                                                              : ItemStatus::NotModified;
}

int DataStore::SetItemStatus(Row row, const ColumnRef& column, Buffer buffer, ItemStatus status) {
    dw::Record* record = record_of(*core_, row, buffer);
    if (!record)
        return -1;
    if (column.is_whole_row()) {
        record->set_status(status);
    } else {
        const int number = column_number(column);
        if (number == 0 || status == ItemStatus::New || status == ItemStatus::NewModified)
            return -1;
        record->set_changed(number, status == ItemStatus::DataModified);
    }
    core_->cells_changed();
    return 1;
}

Row DataStore::GetNextModified(Row after, Buffer buffer) const {
    for (Row row = std::max(after, 0) + 1; row <= row_count(buffer); ++row)
        if (record_of(*core_, row, buffer)->is_modified())
            return row;
    return 0;
}

int DataStore::restore_row(Row row, Buffer buffer) {
    dw::Record* record = record_of(*core_, row, buffer);
    if (!record || !record->is_stored())
        return -1;
    core_->rows().restore(*record);
    for (StoreCore* sharer : core_->sharers())
        sharer->focus.drop_entry_of(*record);
    core_->cells_changed();
    return 1;
}

int DataStore::ResetUpdate() {
    if (!has_object())
        return -1;
    core_->rows().mark_saved();
    core_->cells_changed();
    return 1;
}

void DataStore::undo_changes() {
    core_->rows().undo_changes();
    core_->drop_entries();
    core_->rows_moved();
}

} // namespace riri
