/*
 * Checks a payroll grid whose columns are made from a list of items: the converter turns the rows
 * of items into columns, and amounts then carries figures between those columns and the stored
 * value rows. A test adds items first and rebuilds next, since the cells it fills exist once the
 * columns do. The fixture keeps the grid, both stores and the converter together, so a step sees
 * what the earlier ones left. A separate test covers the rewriting of a formula from item names to
 * codes.
 */
#include "driver/clerk.h"
#include "payroll/formula/formula.h"
#include "payroll/item_grid/amounts.h"
#include "payroll/item_grid/u_cm_dw_convert.h"

namespace riri {
namespace {

using testing::HasSubstr;

// An assertion that fails here ends this helper alone; the test that called it goes on, so a later
// failure may have its cause in a cell that was refused.
void add_row(DataStore& store, const std::map<QString, Value>& cells) {
    const Row row = store.InsertRow();
    for (const auto& [column, value] : cells)
        ASSERT_EQ(store.SetItem(row, column, value), 1) << column.toStdString();
}

class ItemGrid : public testing::Test {
protected:
    // Registration comes before there are any items: the rows are read at the rebuild, so tests
    // may add them afterwards.
    ItemGrid() { converter.uf_register_dw(items, grid, "item_cd", "name"); }

    void add_item(const Value& code, const Value& name) {
        // The code serves both as row_id and as item_cd, so the id in a value row equals the name
        // of the grid column it belongs to.
        add_row(items, {{"row_id", code}, {"item_cd", code}, {"name", name}});
    }
    const dw::Object& object(const QString& name) const { return *grid.definition().object(name); }
    bool rebuild() {
        bool converted = false;
        clerk.run([&] { converted = converter.rebuild(); });
        return converted;
    }

    Clerk clerk;
    DataStore items{"d_pr_wages_item_list_fixed_a"};
    DataStore values{"d_pr_wages_grade_grid_a"};
    u_cm_dw grid{"d_pr_emp_payroll_edit"};
    u_cm_dw_convert converter;
    // Stays below grid, items and values, because members are constructed in the order of
    // declaration and this initialiser uses all three.
    const AmountGrid amounts{.grid = grid,
                             .items = items,
                             .values = values,
                             .item_id = "row_id",
                             .value_item_id = "payroll_item_id",
                             .amount = "item_num"};
};

TEST_F(ItemGrid, ItemsContinueTheLineWhateverTheirLabels) {
    add_item("P01", "岗位工资");
    add_item("P02", "a\"~)");
    add_item("P03", Value());
    add_item("P04", "签名");
    ASSERT_TRUE(rebuild());
    // The second rebuild must not add the items again: the grid's own 4 columns and 4 items make
    // 8.
    ASSERT_TRUE(rebuild());

    EXPECT_EQ(grid.column_count(), 8);
    EXPECT_EQ(object("P01").x, object("emp_name").x + object("emp_name").width);
    EXPECT_EQ(object("P02_t").x, object("P01").x + 224);
    EXPECT_EQ(object("P02_t").text, "a\"~)");
    // An item labelled 签名 gets its text in the background colour, so its figures do not show.
    EXPECT_EQ(object("P04").color, object("emp_name").background);
    EXPECT_THAT(
        converter.uf_get_table_syntax().toStdString(),
        testing::AllOf(testing::StartsWith("table("), HasSubstr("p04"), testing::Not(HasSubstr("p04_t"))));

    // Two roundings are seen here: the cell keeps 12.345 as 12.35, and the display shows that with
    // one decimal as 12.4.
    add_row(grid, {{"P01", 12.345_dec}});
    EXPECT_EQ(grid.GetItem(1, "P01"), 12.35_dec);
    EXPECT_EQ(grid.display_text(1, "P01"), "12.4");
}

TEST_F(ItemGrid, TheReportVariantShowsCentsAndTotalsThePage) {
    add_item("P01", "岗位工资");
    u_cm_report_manager report;
    report.uf_register_dw(items, grid, "item_cd", "name");
    ASSERT_TRUE(report.uf_convert());
    add_row(grid, {{"P01", 1.25_dec}});
    add_row(grid, {{"P01", 2.5_dec}});

    EXPECT_EQ(object("P01").width, object("emp_name").width);
    EXPECT_EQ(grid.display_text(1, "P01"), "1.25");
    EXPECT_EQ(grid.display_text(1, "pagesum_P01"), "3.75");
}

TEST_F(ItemGrid, ACodeThatCannotNameAColumnIsReportedAndAddsNothing) {
    add_item("P01", "岗位工资");
    // p01 differs from P01 in case alone, and P01_t is the name of P01's own heading; others begin
    // with a digit or hold a character that a column name cannot.
    for (const Value& code :
         std::vector<Value>{{}, "", "p01", "P01_t", "emp_cd", "101", "P 2", "P-2", "P2)", "#1"}) {
        SCOPED_TRACE(code);
        add_item(code, "怪项");
        clerk.expect_box(HasSubstr("怪项"));
        EXPECT_FALSE(rebuild());
        // The count stays at the grid's own 4, so one bad code keeps out the good P01 as well.
        EXPECT_EQ(grid.column_count(), 4);
        // Takes the bad item away again, so that the next code also lands in row 2 behind P01.
        items.DeleteRow(2);
    }
}

TEST_F(ItemGrid, OnlyCellsThatDifferReachTheirFirstValueRow) {
    add_item("P01", "甲");
    add_item("P02", "乙");
    ASSERT_TRUE(rebuild());
    // Employee a has two rows for P01: the totals give 1 + 9 = 10, while a plain fill takes the
    // first, 1. An employee without a grid row and one with a quote in the id are there too.
    const std::vector<std::array<Value, 3>> stored{
        {"a", "P01", 1}, {"a", "P01", 9}, {"a", "P02", {}}, {"b'", "P01", 3}, {"gone", "P01", 4}};
    for (const auto& [employee, item, amount] : stored)
        add_row(values, {{"emp_id", employee}, {"payroll_item_id", item}, {"item_num", amount}});
    // Clears the modified marks of the rows just added, so ModifiedCount tells what store changes
    // and nothing else.
    values.ResetUpdate();
    add_row(grid, {{"emp_id", "a"}});
    add_row(grid, {{"emp_id", "b'"}});

    amounts.fill_with_totals();
    EXPECT_EQ(grid.GetItem(1, "P01"), 10);
    EXPECT_EQ(grid.GetItem(1, "P02"), Value());

    amounts.fill();
    amounts.store();
    EXPECT_EQ(grid.GetItem(1, "P01"), 1);
    EXPECT_EQ(values.ModifiedCount(), 0);

    grid.SetItem(1, "P02", 0);
    grid.SetItem(2, "P02", 5);
    // The filter hides both employees, and their changes must be stored all the same. Zero over
    // the empty amount changes row 3, and the 5 for which no row exists is appended as row 6,
    // which makes 2.
    grid.SetFilter("emp_id = 'nobody'");
    grid.Filter();
    amounts.store();
    EXPECT_EQ(values.ModifiedCount(), 2);
    EXPECT_EQ(values.GetItem(3, "item_num"), 0);
    EXPECT_EQ(values.find_row({"emp_id", "payroll_item_id", "item_num"}, {"b'", "P02", 5}), 6);
}

TEST_F(ItemGrid, ALargeRunMakesTheRoundTrip) {
    for (int item = 1; item <= 40; ++item)
        add_item(QString("P%1").arg(item), "项目");
    ASSERT_TRUE(rebuild());
    for (int employee = 1; employee <= 2000; ++employee)
        add_row(grid, {{"emp_id", QString::number(employee)}, {"P40", employee}});

    // Each appended row takes the same in another column too, and a column that the rows lack is passed over.
    AmountGrid linked = amounts;
    linked.appended_with = {{"nothing", "x"}, {"created_by", "clerk"}};
    // Adds rows for the empty cells too: 2000 employees with 40 items give 80,000, though P40
    // alone was filled.
    linked.store(AmountGrid::AddRows::ForAllCells);
    grid.SetItem(2000, "P40", 0);
    amounts.fill();

    EXPECT_EQ(values.RowCount(), 80'000);
    EXPECT_EQ(grid.GetItem(2000, "P40"), 2000);
    EXPECT_EQ(values.GetItem(80'000, "created_by"), "clerk");
    EXPECT_EQ(values.GetItem(1, "created_by"), "clerk");
}

TEST(Formula, NamesBecomeCodesInOnePassAndTheLongestWins) {
    const std::vector<FormulaItem> items{{"P01", "工资"}, {"P02", "岗位工资"}, {"P03", "工资补差"},
                                         {"P04", "P"},    {"P05", ""},         {"P06", "工资"}};
    // 岗位工资 becomes P02 although it contains 工资. Of two items named 工资 the first gives its code,
    // P01, and the P in a code already put in is not replaced by P04.
    EXPECT_EQ(formula_with_codes(" 岗位工资 +工资补差*工资 - P", items), " P02 +P03*P01 - P04");
}

} // namespace
} // namespace riri
