#pragma once

#include "runtime/datawindow/datastore.h"

#include <QHash>

#include <deque>
#include <optional>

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

/// An amount of a new run as a source gives it, kept as compact as the rows of a store.
struct GivenAmount {
    CompactValue employee;
    CompactValue item;
    CompactValue amount;
};

/// The amounts of a new run, for each of its employees and items, from sources such as the standards and the
/// month's results, which name them `emp_id` and `payroll_item_id`. Each source is read once. A pair that
/// the run lacks is passed over; of two rows of a source for one pair the later counts, and a later source
/// replaces what an earlier one gave. An employee or item listed twice takes its amounts at the first place.
class NewRunAmounts {
public:
    NewRunAmounts(const std::vector<Value>& employees, const std::vector<Value>& items);

    /// Keeps a reference to the source, which has to outlive this.
    void take(const DataStore& source, const QString& amount_column);
    /// The same for amounts read without a store.
    void take(const std::deque<GivenAmount>& source);
    /// By the places in the lists, counted from 0, as its source keeps it, or `otherwise` where no source
    /// gives an amount.
    CompactValue kept_amount(std::size_t employee, std::size_t item, const CompactValue& otherwise) const;

private:
    struct Source {
        /// None for the amounts that are given in `given`.
        const DataStore* rows = nullptr;
        int amount = 0;
        const std::deque<GivenAmount>* given = nullptr;
    };
    /// `employees[employee_of[row]]` and `items[item_of[row]]` are the places of a row's employee and item,
    /// counted from row 0.
    void take_places(const std::vector<std::optional<std::size_t>>& employees,
                     const std::vector<std::uint32_t>& employee_of,
                     const std::vector<std::optional<std::size_t>>& items,
                     const std::vector<std::uint32_t>& item_of);
    struct Given {
        std::uint8_t source = 0;
        Row row = 0;
    };

    QHash<Value, std::size_t> employees_;
    QHash<Value, std::size_t> items_;
    std::size_t item_count_;
    std::vector<Source> sources_;
    /// Employee by employee.
    std::vector<Given> given_;
};

} // namespace riri
