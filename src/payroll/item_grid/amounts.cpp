#include "payroll/item_grid/amounts.h"

#include <algorithm>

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

/// For each owner, a `Cell` for each of `items`, into which `take(cell, value_row)` has put its value rows.
template <class Cell>
QHash<Value, std::vector<Cell>> gather_cells(const AmountGrid& link, const std::vector<Item>& items,
                                             const auto& take) {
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
        if (owner == by_owner.end() || owner.key() != whose)
            owner = by_owner.find(whose);
        if (owner == by_owner.end())
            owner = by_owner.emplace(whose, items.size());
        take(owner.value()[*index], place);
    }
    return by_owner;
}

/// Calls `visit(row, owner, item, cell)` for every item cell of the grid, with what was gathered for it.
template <class Cell>
void for_each_cell(const AmountGrid& link, const std::vector<Item>& items, const auto& take,
                   const auto& visit) {
    const auto gathered = gather_cells<Cell>(link, items, take);
    const std::vector<Cell> nothing(items.size());
    for (const Place& row : all_rows(link.grid)) {
        const Value owner = link.grid.GetItem(row.row, link.owner, row.buffer);
        if (owner.is_null())
            continue;
        const auto found = gathered.find(owner);
        const std::vector<Cell>& cells = found == gathered.end() ? nothing : found.value();
        for (std::size_t index = 0; index < items.size(); ++index)
            visit(row, owner, items[index], cells[index]);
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
    for_each_cell<Place>(
        *this, items_in_grid(*this), keep_first,
        [&](Place row, const Value&, const Item& item, Place stored) {
            grid.SetItem(row.row, item.column,
                         stored.row ? values.GetItem(stored.row, amount_column, stored.buffer) : missing,
                         row.buffer);
        });
}

void AmountGrid::fill_with_totals() const {
    const int amount_column = values.column_number(amount);
    const auto add = [&](Value& total, Place stored) {
        if (const Value term = values.GetItem(stored.row, amount_column, stored.buffer); !term.is_null())
            total = total.is_null() ? term : total + term;
    };
    for_each_cell<Value>(*this, items_in_grid(*this), add,
                         [&](Place row, const Value&, const Item& item, const Value& total) {
                             grid.SetItem(row.row, item.column, total, row.buffer);
                         });
}

void AmountGrid::store(AddRows add) const {
    const int owner_column = values.column_number(owner);
    const int item_column = values.column_number(value_item_id);
    const int amount_column = values.column_number(amount);
    const std::vector<Item> items = items_in_grid(*this);
    struct NewCell {
        Place row;
        std::size_t item;
    };
    std::vector<NewCell> added;
    for_each_cell<Place>(*this, items, keep_first,
                         [&](Place row, const Value&, const Item& item, Place stored) {
                             if (stored.row) {
                                 const Value cell = grid.GetItem(row.row, item.column, row.buffer);
                                 if (cell != values.GetItem(stored.row, amount_column, stored.buffer))
                                     values.SetItem(stored.row, amount_column, cell, stored.buffer);
                             } else if (add == AddRows::ForAllCells ||
                                        !grid.kept_item(row.row, item.column, row.buffer).is_null()) {
                                 added.push_back({row, std::size_t(&item - items.data())});
                             }
                         });
    std::vector<int> columns = {owner_column, item_column, amount_column};
    std::vector<CompactValue> same_in_all;
    for (const auto& [column, value] : appended_with)
        // As SetItem would, a column that `values` lacks is passed over.
        if (const int number = values.column_number(column)) {
            columns.push_back(number);
            same_in_all.emplace_back(value);
        }
    const int grid_owner = grid.column_number(owner);
    std::vector<CompactValue> item_ids;
    for (const Item& item : items)
        item_ids.emplace_back(item.id);
    // A grid row's cells lie together, and all take its owner.
    Place owner_place;
    CompactValue owner_cell;
    values.append_rows(Row(added.size()), columns, [&](Row row, std::span<CompactValue> cells) {
        const auto& [place, item] = added[std::size_t(row - 1)];
        if (place.row != owner_place.row || place.buffer != owner_place.buffer) {
            owner_place = place;
            owner_cell = grid.kept_item(place.row, grid_owner, place.buffer);
        }
        cells[0] = owner_cell;
        cells[1] = item_ids[item];
        cells[2] = grid.kept_item(place.row, items[item].column, place.buffer);
        std::ranges::copy(same_in_all, cells.begin() + 3);
    });
}

void append_rows(DataStore& grid, const DataStore& source, const std::vector<CopiedColumn>& columns) {
    std::vector<int> to, from;
    for (const CopiedColumn& column : columns)
        // The grid may lack a column, which SetItem would not set either.
        if (const int target = grid.column_number(column.to)) {
            to.push_back(target);
            from.push_back(source.column_number(column.from));
        }
    grid.append_rows(source.RowCount(), to,
                     [&](Row row, std::size_t column) { return source.GetItem(row, from[column]); });
}

/// Where each value first stands in the list. A null id is never the same as another.
QHash<Value, std::size_t> NewRunAmounts::Places::places_of(const std::vector<Value>& values) {
    QHash<Value, std::size_t> places;
    places.reserve(qsizetype(values.size()));
    for (std::size_t place = values.size(); place-- > 0;)
        if (!values[place].is_null())
            places.insert(values[place], place);
    return places;
}

std::optional<std::size_t> NewRunAmounts::Places::of(const CompactValue& cell) {
    if (const Recent& last = recent_[last_slot_]; !last.cell.is_null() && cell.is_same(last.cell))
        return last.place;
    const std::size_t home = cell.hash() % recent_slots;
    std::optional<std::size_t> empty;
    for (std::size_t step = 0; step < slots_looked_at; ++step) {
        const std::size_t slot = (home + step) % recent_slots;
        if (recent_[slot].cell.is_null()) {
            empty = empty.value_or(slot);
        } else if (cell.is_same(recent_[slot].cell)) {
            last_slot_ = slot;
            return recent_[slot].place;
        }
    }
    last_slot_ = empty.value_or(home);
    const auto place = of_value_.constFind(cell.value());
    recent_[last_slot_] = {cell, place == of_value_.cend() ? std::nullopt : std::optional(*place)};
    return recent_[last_slot_].place;
}

NewRunAmounts::NewRunAmounts(const std::vector<Value>& employees, const std::vector<Value>& items)
    : employees_(employees), items_(items), item_count_(items.size()),
      amounts_(employees.size() * items.size()), given_(amounts_.size()) {}

void NewRunAmounts::take(const CompactValue& employee, const CompactValue& item, CompactValue amount) {
    const std::optional<std::size_t> whose = employees_.of(employee);
    const std::optional<std::size_t> which = whose ? items_.of(item) : std::nullopt;
    if (!which)
        return;
    const std::size_t place = *whose * item_count_ + *which;
    amounts_[place] = std::move(amount);
    given_[place] = true;
}

void NewRunAmounts::take(const DataStore& source, const QString& amount_column) {
    const int employee = source.column_number("emp_id");
    const int item = source.column_number("payroll_item_id");
    const int amount = source.column_number(amount_column);
    for (Row row = 1; row <= source.RowCount(); ++row)
        take(source.kept_item(row, employee), source.kept_item(row, item), source.kept_item(row, amount));
}

CompactValue NewRunAmounts::kept_amount(std::size_t employee, std::size_t item,
                                        const CompactValue& otherwise) const {
    const std::size_t place = employee * item_count_ + item;
    return given_[place] ? amounts_[place] : otherwise;
}

} // namespace riri
