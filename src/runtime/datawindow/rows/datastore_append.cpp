// New rows: one at a time, or many at once from values, other stores' rows or a table's cells.

#include "runtime/datawindow/cell_table.h"
#include "runtime/datawindow/rows/cell_table_content.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/store_core.h"

namespace riri {

namespace {

std::vector<Value> initial_cells(const std::vector<dw::Column>& columns) {
    std::vector<Value> cells;
    cells.reserve(columns.size());
    for (const dw::Column& column : columns)
        cells.push_back(column.initial.isEmpty() ? Value()
                                                 : dw::converted(column.type, column.initial_value()));
    return cells;
}

/// Whether `count` rows can be appended with these columns set.
bool can_append(const DataStore& store, Row count, std::span<const int> columns) {
    return store.has_object() && count >= 0 && std::ranges::all_of(columns, [&](int column) {
               return dw::is_among(column, store.definition().columns.size());
           });
}

/// Appends `count` rows, each made from the initial cells by `make(row, cells)`, which answers its status.
/// `can_append` must have let them.
Row append_made_rows(DataStore& store, StoreCore& core, Row count, std::span<const int> columns,
                     const auto& make) {
    const Row first = store.RowCount() + 1;
    std::vector<CompactValue> initial;
    for (const Value& value : initial_cells(store.definition().columns))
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

Row DataStore::InsertRow(Row before) {
    if (!has_object() || before < 0)
        return -1;
    const Row row = core_->rows().insert(initial_cells(definition().columns), ItemStatus::New, before);
    core_->rows_moved();
    return row;
}

Row DataStore::append_rows(Row count, std::span<const int> columns,
                           const std::function<std::optional<Value>(Row, std::size_t)>& cell) {
    if (!can_append(*this, count, columns))
        return -1;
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

/// A source of an appended column as the rows take it: the rows or the table looked into, or else the value
/// that every row takes, fitted to the column once.
struct HeldSource {
    std::optional<CompactValue> value;
    const dw::Records* rows = nullptr;
    const CellTable::Content* table = nullptr;
    /// In the rows or the table.
    int from = 0;
};

/// Nothing for a column that names both a store and a table, or a column that its source lacks.
std::optional<HeldSource> held_source(const AppendedColumn& given, const dw::ColumnType& type) {
    const auto& [store, store_column] = given.store_column;
    const auto& [table, table_column, otherwise] = given.table_column;
    if (store && table)
        return std::nullopt;
    HeldSource source;
    std::size_t width = 0;
    if (store) {
        source = {.rows = &StoreCore::of(*store).rows().primary(), .from = store_column};
        width = std::size_t(store->column_count());
    } else if (table) {
        source = {.table = &table->content(), .from = table_column};
        width = table->column_count();
    }
    if ((store || table) && !dw::is_among(source.from, width))
        return std::nullopt;
    // A value that SetItem would refuse leaves its cells as they start.
    if (!store)
        if (auto fitted = dw::fitted(type, table ? otherwise : given.value))
            source.value = CompactValue(*fitted);
    return source;
}

} // namespace

Row DataStore::append_rows(Row count, std::span<const AppendedColumn> columns) {
    std::vector<int> numbers;
    for (const AppendedColumn& given : columns)
        numbers.push_back(given.column);
    if (!can_append(*this, count, numbers))
        return -1;
    const std::vector<dw::Column>& definitions = definition().columns;
    std::vector<HeldSource> sources;
    for (const AppendedColumn& given : columns) {
        std::optional<HeldSource> source = held_source(given, definitions[given.column - 1].type);
        if (!source)
            return -1;
        sources.push_back(*std::move(source));
    }
    const auto cell_of = [](const HeldSource& source, Row row) -> std::optional<CompactValue> {
        if (source.rows) {
            const dw::Record* record = dw::record_at(*source.rows, row);
            return record ? record->stored_cell(source.from) : CompactValue();
        }
        if (source.table && dw::is_among(row, source.table->rows.held.size())) {
            const std::size_t at = source.table->place(std::size_t(row - 1), std::size_t(source.from - 1));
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
    const CellTable::Content& table = cells.content();
    const auto count = Row(std::ranges::count(table.given, true));
    std::vector<int> numbers = {row_key, column_key, cell};
    for (const auto& [column, value] : same_in_all)
        numbers.push_back(column);
    if (!can_append(*this, count, numbers))
        return -1;
    const std::vector<dw::Column>& definitions = definition().columns;
    const auto fitted_to = [&](int column, const CompactValue& held) {
        return dw::fitted(definitions[column - 1].type, held);
    };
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
    return append_made_rows(*this, *core_, count, numbers, make);
}

} // namespace riri
