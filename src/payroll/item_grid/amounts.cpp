#include "payroll/item_grid/amounts.h"

namespace riri {
namespace {

struct Place {
    Row row = 0;
    Buffer buffer = Buffer::Primary;
};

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

std::vector<Item> items_in_grid(const AmountGrid& link) {
    std::vector<Item> items;
    for (Row row = 1; row <= link.items.RowCount(); ++row)
        if (const int column = link.grid.column_number(link.items.GetItem(row, link.item_code).text()))
            items.push_back({link.items.GetItem(row, link.item_id), column});
    return items;
}

/// Calls `visit(row, owner, item, value_row)` for every item cell; `value_row.row` is 0 where there is none.
void for_each_cell(const AmountGrid& link, const auto& visit) {
    const int value_owner = link.values.column_number(link.owner);
    const int value_item = link.values.column_number(link.value_item_id);
    const std::vector<Place> value_rows = all_rows(link.values);
    QHash<std::pair<Value, Value>, Place> first_rows;
    first_rows.reserve(std::ssize(value_rows));
    for (const Place& place : value_rows) {
        Place& first = first_rows[{link.values.GetItem(place.row, value_owner, place.buffer),
                                   link.values.GetItem(place.row, value_item, place.buffer)}];
        if (first.row == 0)
            first = place;
    }

    const std::vector<Item> items = items_in_grid(link);
    for (const Place& row : all_rows(link.grid)) {
        const Value owner = link.grid.GetItem(row.row, link.owner, row.buffer);
        if (owner.is_null())
            continue;
        for (const Item& item : items)
            visit(row, owner, item, first_rows.value({owner, item.id}));
    }
}

} // namespace

void AmountGrid::fill(const Value& missing) const {
    const int amount_column = values.column_number(amount);
    for_each_cell(*this, [&](Place row, const Value&, const Item& item, Place stored) {
        grid.SetItem(row.row, item.column,
                     stored.row ? values.GetItem(stored.row, amount_column, stored.buffer) : missing,
                     row.buffer);
    });
}

void AmountGrid::store(AddRows add) const {
    const int owner_column = values.column_number(owner);
    const int item_column = values.column_number(value_item_id);
    const int amount_column = values.column_number(amount);
    for_each_cell(*this, [&](Place row, const Value& whose, const Item& item, Place stored) {
        const Value cell = grid.GetItem(row.row, item.column, row.buffer);
        if (stored.row) {
            if (cell != values.GetItem(stored.row, amount_column, stored.buffer))
                values.SetItem(stored.row, amount_column, cell, stored.buffer);
        } else if (!cell.is_null() || add == AddRows::ForAllCells) {
            const Row added = values.InsertRow();
            values.SetItem(added, owner_column, whose);
            values.SetItem(added, item_column, item.id);
            values.SetItem(added, amount_column, cell);
        }
    });
}

void append_rows(DataStore& grid, const DataStore& source, const std::vector<CopiedColumn>& columns) {
    for (Row row = 1; row <= source.RowCount(); ++row) {
        const Row added = grid.InsertRow();
        for (const auto& [to, from] : columns)
            grid.SetItem(added, to, source.GetItem(row, from));
    }
}

} // namespace riri
