#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

/// Ties a grid with a column per payroll item to the value rows behind it, of which there is one for each
/// employee (or unit) and item. Rows that a filter hides take part on both sides. Where a cell has several
/// value rows, only the first is read and written.
///
///     const AmountGrid amounts{.grid = dw_edit, .items = dw_item, .values = dw_mgrid};
struct AmountGrid {
    DataStore& grid;
    /// The list that the grid was converted from.
    const DataStore& items;
    DataStore& values;

    /// Whose amounts they are: a column of both `grid` and `values`.
    QString owner = "emp_id";
    /// Columns of `items`.
    QString item_id = "item_id";
    QString item_code = "item_cd";
    /// Columns of `values`.
    QString value_item_id = "item_id";
    QString amount = "item_value";
    /// Columns of `values` that every appended row takes as well, such as the link to its master.
    std::vector<std::pair<QString, Value>> appended_with = {};

    /// Which cells without a value row get one.
    enum class AddRows { ForFilledCells, ForAllCells };

    /// Sets the item cells of the rows that the grid has; a cell without a value row gets `missing`.
    void fill(const Value& missing = {}) const;
    /// The same for a report, where a cell is the sum of all its value rows; null if none has an amount.
    void fill_with_totals() const;
    /// Writes the cells that differ from their value rows (null differs from 0), and leaves the other rows
    /// untouched. An appended row has only its owner, item and amount, and `appended_with`. Accept the grid's
    /// entry first.
    void store(AddRows add = AddRows::ForFilledCells) const;
};

struct CopiedColumn {
    QString to;
    QString from;
};

/// Appends a row to `grid` for each row of `source`: `{{"emp_id", "row_id"}, {"emp_cd", "emp_num"}}`.
void append_rows(DataStore& grid, const DataStore& source, const std::vector<CopiedColumn>& columns);

} // namespace riri
