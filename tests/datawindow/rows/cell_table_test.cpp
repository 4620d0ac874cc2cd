#include "runtime/datawindow/cell_table.h"
#include "watched_store.h"

#include <array>
#include <memory>

namespace riri {
namespace {

/// The staff's names as the rows, their codes as the columns, and their pay as the cells.
std::unique_ptr<DataStore> staff_of(const std::vector<std::array<Value, 3>>& rows) {
    auto staff = std::make_unique<DataStore>("D_Staff");
    staff->Reset();
    for (const auto& [name, code, pay] : rows) {
        const Row row = staff->InsertRow();
        staff->SetItem(row, "name", name);
        staff->SetItem(row, "code", code);
        staff->SetItem(row, "pay", pay);
    }
    return staff;
}

std::vector<Value> all_cells(const CellTable& table, const Value& none) {
    std::vector<Value> cells;
    for (std::size_t row = 1; row <= table.row_count(); ++row)
        for (std::size_t column = 1; column <= table.column_count(); ++column)
            cells.push_back(table.value(row, column).value_or(none));
    return cells;
}

TEST(CellTable, EachCellIsTheLastOfItsOwnKeysInTheLastSourceThatHasOne) {
    // li and P01 stand twice: their second places take nothing. wang is not in the table, and a null key is
    // nobody's.
    const std::vector<Value> names{"zhang", "li", "li", Value()};
    const std::vector<Value> codes{"P01", "P02", "P03", "P01"};
    CellTable table(names, codes);
    table.put_rows(*staff_of({{"li", "P03", 6},
                              {"zhang", "P02", 3},
                              {"li", "P02", 4},
                              {"wang", "P01", 5},
                              {"li", "P01", 2},
                              {"li", "P01", 7},
                              {Value(), "P01", 9}}),
                   "name", "code", "pay");
    table.put_rows(*staff_of({{"li", "P02", Value()}, {"zhang", "P03", 8}}), "name", "code", "pay");

    // What no row gives is told apart from a null that one gives.
    const Value none = "none";
    EXPECT_THAT(all_cells(table, none), testing::ElementsAre(none, Value(3), Value(8), none,    //
                                                             Value(7), Value(), Value(6), none, //
                                                             none, none, none, none,            //
                                                             none, none, none, none));
}

TEST(CellTable, RowsAppendedFromATableTakeItsCellsInTheirColumnsForm) {
    const std::vector<Value> names{"zhang", "li", "wang"};
    const std::vector<Value> codes{"P01", "P02"};
    CellTable table(names, codes);
    table.put(1, 2, 1.006_dec);
    table.put(3, 1, Value());
    table.put(3, 2, "x");

    // A row of the table for each new row, and a default, which takes the column's places, where none was
    // put. A text is no amount: it leaves the cell as it starts.
    const auto people = staff_of({{"张三", "a", 1}, {"李四", "b", 2}, {"王五", "c", 3}});
    DataStore grid{"D_Staff"};
    grid.Reset();
    const AppendedColumn columns[] = {{.column = 2, .store_column = {people.get(), 2}},
                                      {.column = 4, .table_column = {&table, 2, 0}},
                                      {.column = 3, .value = "U7"}};
    ASSERT_EQ(grid.append_rows(3, columns), 1);
    EXPECT_EQ(texts(grid, "name"), "张三 李四 王五");
    EXPECT_EQ(texts(grid, "pay"), "1.01 0.00 ");
    EXPECT_EQ(texts(grid, "unit"), "U7 U7 U7");
    EXPECT_EQ(grid.GetItemStatus(3), ItemStatus::NewModified);

    // A row for each cell that was put, with its keys and the same in every row.
    DataStore values{"D_Staff"};
    values.Reset();
    const std::pair<int, Value> unit[] = {{3, "U2"}};
    ASSERT_EQ(values.append_rows(table, 2, 1, 4, unit), 1);
    EXPECT_EQ(texts(values, "name"), "zhang wang wang");
    EXPECT_EQ(texts(values, "code"), "P02 P01 P02");
    EXPECT_EQ(texts(values, "pay"), "1.01  ");
    EXPECT_EQ(texts(values, "unit"), "U2 U2 U2");
    EXPECT_EQ(values.append_rows(table, 2, 1, 9), -1);
}

TEST(CellTable, AColumnThatTheStoreOrItsSourceLacksIsRefusedWhicheverTheSource) {
    // Every column counts from 1, in the store that takes the rows as in a source: D_Staff has 5, the
    // table 2.
    const std::vector<Value> names{"zhang", "li"};
    const std::vector<Value> codes{"P01", "P02"};
    CellTable table(names, codes);
    table.put(1, 2, "x");
    table.put(2, 1, "y");
    const auto people = staff_of({{"张三", "a", 1}, {"李四", "b", 2}});
    const auto of_value = [](int column) { return AppendedColumn{.column = column, .value = "v"}; };
    const auto of_store = [&](int column) {
        return AppendedColumn{.column = 2, .store_column = {people.get(), column}};
    };
    const auto of_table = [&](int column) {
        return AppendedColumn{.column = 2, .table_column = {&table, column}};
    };
    struct Case {
        AppendedColumn column;
        /// In the new rows' names; "" where the column is refused.
        QString names;
    };
    const Case cases[] = {
        {of_value(0), ""},
        {of_value(6), ""},
        {of_value(2), "v v"},
        {of_store(0), ""},
        {of_store(6), ""},
        {of_store(2), "张三 李四"},
        {of_table(0), ""},
        {of_table(3), ""},
        {of_table(1), " y"},
        {of_table(2), "x "},
        {{.column = 2, .store_column = {people.get(), 2}, .table_column = {&table, 2}}, ""},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        DataStore grid{"D_Staff"};
        grid.Reset();
        const bool taken = !cases[index].names.isEmpty();
        EXPECT_EQ(grid.append_rows(2, {&cases[index].column, 1}), taken ? 1 : -1) << index;
        EXPECT_EQ(texts(grid, "name"), cases[index].names) << index;
    }
}

} // namespace
} // namespace riri
