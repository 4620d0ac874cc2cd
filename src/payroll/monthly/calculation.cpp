#include "payroll/monthly/calculation.h"

#include "payroll/formula/formula.h"

namespace riri {
namespace {

constexpr int cent_places = 2;

/// Nothing is stored until every row is worked out: a change to any cell would have the formula's totals
/// added up again, and would alter a total of the item itself half-way down. Nothing is stored at all if a
/// number overflows on some row, which would give an empty result there.
bool calculate_column(DataStore& grid, int column, const Expression& formula) {
    const OverflowWatch watch;
    std::vector<Value> results = grid.evaluate(formula, RowRange{1, grid.RowCount()});
    std::vector<Row> rows(results.size());
    for (size_t index = 0; index < results.size(); ++index) {
        rows[index] = Row(index + 1);
        results[index] = results[index].decimal().rounded(cent_places);
    }
    if (watch.overflowed())
        return false;
    // All at once, so that the grid's totals and view are brought up to date once rather than for each row.
    grid.set_items(rows, column, results);
    return true;
}

} // namespace

QStringList calculate_formulas(DataStore& grid, const DataStore& items) {
    QStringList failed;
    for (Row item = 1; item <= items.RowCount(); ++item) {
        const QString text = items.GetItem(item, "calc_formula").text();
        if (text.isEmpty())
            continue;
        const QString code = items.GetItem(item, "payroll_item_cd").text();
        const QString name = items.GetItem(item, "payroll_item_name").text();
        const std::optional<Expression> formula = compile_formula(grid, text);
        if (!formula || !calculate_column(grid, grid.column_number(code), *formula))
            failed << (name.isEmpty() ? code : name);
    }
    return failed;
}

} // namespace riri
