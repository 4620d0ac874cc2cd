#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/rows/record.h"

#include <deque>

namespace riri::dw {

// A column's slot is its number, argument n has the slot -n, and computed fields start here.
constexpr int first_computed_slot = 1 << 24;
constexpr bool is_column_slot(int slot) {
    return slot > 0 && slot < first_computed_slot;
}

/// A store's expressions: binds their names, and keeps what is worth working out only once.
class Formulas {
public:
    explicit Formulas(StoreCore& core) : core_(core) {}

    Expression compile(const QString& text);
    /// As `compile`, but once for each text.
    Expression remembered(const QString& text);
    /// Invalid unless it is true or false.
    Expression condition(const QString& text);
    /// A column, a computed field or a retrieval argument.
    std::optional<Slot> slot(const QString& name);

    RowRange group_rows(int level, Row row);

    void rows_changed();
    void definition_changed();

private:
    friend class RowsView;

    struct ComputedField {
        QString name;
        /// Nothing until it is needed; invalid while it is being compiled, which ends a cycle.
        std::optional<Expression> expression;
    };

    const Expression& computed(size_t index);
    size_t computed_index(const QString& name);
    void find_group_breaks();

    StoreCore& core_;
    /// Only grows, so that the slots of a compiled expression outlast the objects that come and go.
    std::deque<ComputedField> computed_;
    QHash<QString, Expression> remembered_;
    AggregateCache aggregates_;
    /// For each level, the rows that begin a group; empty until asked for.
    std::vector<std::vector<Row>> group_starts_;
};

/// Some rows of a store as its expressions see them.
class RowsView : public ExpressionData {
public:
    /// Only the primary buffer has groups, and aggregates that outlast the view.
    RowsView(StoreCore& core, const Records& records, const PagePlace* page = nullptr);
    explicit RowsView(StoreCore& core, const PagePlace* page = nullptr);

    Value value(int slot, int row) const override;
    int row_count() const override { return static_cast<int>(records_.size()); }
    AggregateCache& aggregates() const override;
    QString display(int slot, int row) const override;
    RowRange rows_in(AggregateScope scope, int row) const override;
    int page(int) const override { return page_ ? page_->page : 1; }
    int page_count() const override { return page_ ? page_->page_count : 1; }
    QString describe(const QString& request) const override;
    std::vector<Value> crosstab_cells(int n, int row) const override;

private:
    StoreCore& core_;
    const Records& records_;
    const PagePlace* page_;
    bool is_primary_;
    mutable AggregateCache own_aggregates_;
};

/// `expression` on each of `rows` of the view in turn. The cells that it reads are read a block of rows at a
/// time first, column by column: the cells of one row after another lie far apart in memory, and reading many
/// of them in a short loop lets the machine fetch them together rather than wait for each.
std::vector<Value> evaluate_rows(const Expression& expression, const RowsView& view, RowRange rows);

} // namespace riri::dw
