#pragma once

#include "runtime/datawindow/datastore.h"

#include <QHash>

#include <array>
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

/// The amounts of a new run, for each of its employees and items, from sources such as the standards and the
/// month's results, which name them `emp_id` and `payroll_item_id`. The amounts are taken as the sources give
/// them, one after another. A pair that the run lacks is passed over; of two for one pair the later counts,
/// and so a later source replaces what an earlier one gave. An employee or item listed twice takes its
/// amounts at the first place.
class NewRunAmounts {
public:
    NewRunAmounts(const std::vector<Value>& employees, const std::vector<Value>& items);

    void take(const CompactValue& employee, const CompactValue& item, CompactValue amount);
    /// Each row of the source in turn.
    void take(const DataStore& source, const QString& amount_column);
    /// By the places in the lists, counted from 0, as its source keeps it, or `otherwise` where no source
    /// gives an amount.
    CompactValue kept_amount(std::size_t employee, std::size_t item, const CompactValue& otherwise) const;

private:
    /// The places of the values of a list. A large source names each employee and item in many rows, the
    /// same employee mostly in the next one and the same few items over and over: the cells looked up last
    /// are remembered, so that most are found without being made into values.
    class Places {
    public:
        explicit Places(const std::vector<Value>& values) : of_value_(places_of(values)) {}
        std::optional<std::size_t> of(const CompactValue& cell);

    private:
        static QHash<Value, std::size_t> places_of(const std::vector<Value>& values);

        struct Recent {
            CompactValue cell;
            std::optional<std::size_t> place;
        };
        static constexpr std::size_t recent_slots = 1024, slots_looked_at = 4;

        QHash<Value, std::size_t> of_value_;
        /// A cell stands in one of the few slots that follow the one its hash tells, or else takes that slot
        /// over from whichever cell fell on it before.
        std::array<Recent, recent_slots> recent_;
        std::size_t last_slot_ = 0;
    };

    Places employees_;
    Places items_;
    std::size_t item_count_;
    /// Employee by employee.
    std::vector<CompactValue> amounts_;
    std::vector<bool> given_;
};

} // namespace riri
