/*
 * Carries amounts between a grid with a column per item and the value rows behind it, joined on
 * owner and item. `fill`, `fill_with_totals` and `store` take the same path: `all_rows` and
 * `items_in_grid` list the grid's rows and item columns, `gather_cells` passes once over the value
 * rows, and `for_each_cell` then visits the grid's cells with what was gathered for them. They
 * differ in what they gather, a place or a sum, and in what the visit does. Indexes into the two
 * lists tie the steps together, so neither list may change while the cells are visited.
 */
#include "payroll/item_grid/amounts.h"

#include "runtime/datawindow/cell_table.h"

#include <algorithm>

namespace riri {
namespace {

// A row number means something only together with its buffer. Rows count from 1, so 0 stands for
// no row.
struct Place {
    Row row = 0;
    Buffer buffer = Buffer::Primary;
};

// The order matters to `keep_first`: of several value rows for a cell, one in the primary buffer
// wins over a filtered one.
std::vector<Place> all_rows(const DataStore& store) {
    std::vector<Place> places;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 1, last = store.row_count(buffer); row <= last; ++row)
            places.push_back({row, buffer});
    return places;
}

struct Item {
    Value id;
    /// In the grid.
    int column = 0;
};

// An item whose code names no column of the grid is left out, so an index here is not a row of
// `link.items`: of A, B and C, where B has no column, C gets index 1.
std::vector<Item> items_in_grid(const AmountGrid& link) {
    std::vector<Item> items;
    for (Row row = 1; row <= link.items.RowCount(); ++row)
        if (const int column = link.grid.column_number(link.items.GetItem(row, link.item_code).text()))
            items.push_back({link.items.GetItem(row, link.item_id), column});
    return items;
}

/// For each owner, a `Cell` for each of `items`, into which `take(cell, value_row)` has put its value rows.
template <class Cell>
QHash<Value, std::vector<Cell>> gather_cells(const AmountGrid& link, const std::vector<Item>& items,
                                             const auto& take) {
    // Value rows of items that the grid does not show find no index here and are skipped, so
    // `store` never touches them.
    QHash<Value, std::size_t> index_of_item;
    for (std::size_t index = 0; index < items.size(); ++index)
        index_of_item.insert(items[index].id, index);

    const int owner_column = link.values.column_number(link.owner);
    const int item_column = link.values.column_number(link.value_item_id);
    QHash<Value, std::vector<Cell>> by_owner;
    auto owner = by_owner.end();
    for (const Place& place : all_rows(link.values)) {
        const auto index = index_of_item.constFind(link.values.GetItem(place.row, item_column, place.buffer));
        if (index == index_of_item.cend())
            continue;
        // An owner's rows mostly lie together.
        const Value whose = link.values.GetItem(place.row, owner_column, place.buffer);
        // The hash is searched only when the owner changes: rows of owners 7, 7, 9 take two
        // searches. The kept iterator stays good because the only insertion, below, replaces it.
        if (owner == by_owner.end() || owner.key() != whose)
            owner = by_owner.find(whose);
        // A new owner starts with a default cell for each item, so the index is in range even for
        // items that never get a value row.
        if (owner == by_owner.end())
            owner = by_owner.emplace(whose, items.size());
        take(owner.value()[*index], place);
    }
    return by_owner;
}

/// Calls `visit(row, item, cell)` for every item cell of those `rows` of the grid that have an owner, with
/// what was gathered for it; `row` is the index in `rows`, and `item` in `items`.
template <class Cell>
void for_each_cell(const AmountGrid& link, const std::vector<Place>& rows, const std::vector<Item>& items,
                   const auto& take, const auto& visit) {
    const auto gathered = gather_cells<Cell>(link, items, take);
    // An owner without any value rows is still visited, with empty cells. Otherwise `fill` would
    // leave old amounts standing and `store` could not add rows for it.
    const std::vector<Cell> nothing(items.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Value owner = link.grid.GetItem(rows[row].row, link.owner, rows[row].buffer);
        // Without an owner there is nothing to join on, so the row's cells stay as they are and
        // get no value rows.
        if (owner.is_null())
            continue;
        const auto found = gathered.find(owner);
        const std::vector<Cell>& cells = found == gathered.end() ? nothing : found.value();
        for (std::size_t item = 0; item < items.size(); ++item)
            visit(row, item, cells[item]);
    }
}

/// Leaves row 0 for a cell without a value row.
void keep_first(Place& first, Place value_row) {
    if (first.row == 0)
        first = value_row;
}

} // namespace

void AmountGrid::fill(const Value& missing) const {
    const int amount_column = values.column_number(amount);
    const std::vector<Place> rows = all_rows(grid);
    const std::vector<Item> items = items_in_grid(*this);
    // The place is gathered and not the amount, to tell a value row with a null amount from no row
    // at all: with `missing` 0, the first cell becomes null and the second 0.
    for_each_cell<Place>(
        *this, rows, items, keep_first, [&](std::size_t row, std::size_t item, Place stored) {
            grid.SetItem(rows[row].row, items[item].column,
                         stored.row ? values.GetItem(stored.row, amount_column, stored.buffer) : missing,
                         rows[row].buffer);
        });
}

void AmountGrid::fill_with_totals() const {
    const int amount_column = values.column_number(amount);
    // The total stays null until the first amount arrives, and null terms are passed over: 5,
    // null, 3 gives 8, while null, null gives null and not 0.
    const auto add = [&](Value& total, Place stored) {
        if (const Value term = values.GetItem(stored.row, amount_column, stored.buffer); !term.is_null())
            total = total.is_null() ? term : total + term;
    };
    const std::vector<Place> rows = all_rows(grid);
    const std::vector<Item> items = items_in_grid(*this);
    for_each_cell<Value>(*this, rows, items, add, [&](std::size_t row, std::size_t item, const Value& total) {
        grid.SetItem(rows[row].row, items[item].column, total, rows[row].buffer);
    });
}

void AmountGrid::store(AddRows add) const {
    const int amount_column = values.column_number(amount);
    const std::vector<Place> rows = all_rows(grid);
    const std::vector<Item> items = items_in_grid(*this);
    // The cells that get a value row, which takes its owner and item from the keys.
    CellTable added = [&] {
        // The keys are in the order of `rows` and `items`, which lets the visit below address a
        // cell of the table by its two indexes.
        std::vector<Value> owners, item_ids;
        for (const Place& row : rows)
            owners.push_back(grid.GetItem(row.row, owner, row.buffer));
        for (const Item& item : items)
            item_ids.push_back(item.id);
        return CellTable(owners, item_ids);
    }();
    for_each_cell<Place>(*this, rows, items, keep_first,
                         [&](std::size_t row, std::size_t item, Place stored) {
                             const Place place = rows[row];
                             const int column = items[item].column;
                             // A cell that was cleared writes null into its value row; the row
                             // itself is not deleted. A null cell without a value row gets one
                             // only with `ForAllCells`.
                             if (stored.row) {
                                 const Value cell = grid.GetItem(place.row, column, place.buffer);
                                 if (cell != values.GetItem(stored.row, amount_column, stored.buffer))
                                     values.SetItem(stored.row, amount_column, cell, stored.buffer);
                             } else if (add == AddRows::ForAllCells ||
                                        !grid.GetItem(place.row, column, place.buffer).is_null()) {
                                 // The table counts from 1 and the indexes from 0, so row index 0
                                 // and item index 2 become row 1 and column 3.
                                 added.put_cell(row + 1, item + 1, grid, place.row, column, place.buffer);
                             }
                         });
    std::vector<std::pair<int, Value>> same_in_all;
    for (const auto& [column, value] : appended_with)
        // As SetItem would, a column that `values` lacks is passed over.
        if (const int number = values.column_number(column))
            same_in_all.emplace_back(number, value);
    // The new rows are appended only after the visit, so that the row numbers gathered from
    // `values` hold while they are used.
    values.append_rows(added, values.column_number(owner), values.column_number(value_item_id), amount_column,
                       same_in_all);
}

// Column names are looked up once here, and the cells are then copied by number. The number of new
// rows comes from `source` alone, however many of the columns the grid has.
void append_rows(DataStore& grid, const DataStore& source, const std::vector<CopiedColumn>& columns) {
    std::vector<AppendedColumn> copied;
    for (const CopiedColumn& column : columns)
        // The grid may lack a column, which SetItem would not set either.
        if (const int target = grid.column_number(column.to))
            copied.push_back(
                {.column = target, .store_column = {&source, source.column_number(column.from)}});
    grid.append_rows(source.RowCount(), copied);
}

} // namespace riri
