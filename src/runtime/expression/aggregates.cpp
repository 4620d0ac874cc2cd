/*
 * Folds an operand over a range of rows into one value and remembers it in the data's cache.
 * `evaluate` turns scope and row into a range, looks that up, and on a miss has `fold` walk it,
 * with `combined` joining two values at a time. The nesting state can stop the walk midway, and
 * what was folded until then is not stored.
 */
#include "runtime/expression/nesting.h"
#include "runtime/expression/nodes.h"

#include <atomic>

namespace riri {

using expression::Fold;
using expression::Nesting;
using expression::NodePtr;

/// `sum(x for group 1)` and its kin. Each run of rows is folded once, then found in the data's cache.
class AggregateNode final : public expression::Node {
public:
    AggregateNode(Fold fold, NodePtr operand, AggregateScope scope)
        : fold_(fold), operand_(std::move(operand)), scope_(scope) {}

    Value evaluate(const ExpressionData& data, int row) const override {
        const RowRange rows = scope_.kind == AggregateScope::Kind::All ? RowRange{1, data.row_count()}
                                                                       : data.rows_in(scope_, row);
        // Rows of one group share an entry: if rows 4 to 6 form a group, asking on any of them
        // gives the key {serial, {4, 6}}.
        const std::pair key{serial_, std::pair{rows.first, rows.last}};
        auto& folded = data.aggregates().folded_;
        if (const auto found = folded.constFind(key); found != folded.cend())
            return *found;
        // The operand may evaluate other aggregates, which insert into the same hash, so no
        // iterator is kept across this call.
        const Value result = fold(data, rows);
        if (!Nesting::abandoned())
            folded.insert(key, result);
        return result;
    }

private:
    Value fold(const ExpressionData& data, RowRange rows) const {
        Value result;
        int count = 0;
        for (int row = rows.first; row <= rows.last && !Nesting::abandoned(); ++row) {
            const Value value = operand_->evaluate(data, row);
            if (value.is_null())
                continue;
            if (fold_ == Fold::First)
                return value;
            // The first non-null value starts the result, so a minimum needs no made-up start. For
            // 5, null and 7 an average gets 12 and a count of 2.
            result = ++count == 1 ? value : combined(result, value);
        }
        switch (fold_) {
        case Fold::Count:
            return count;
        case Fold::Sum:
            return count == 0 ? Value(0) : expression::settled(result);
        case Fold::Average:
            return expression::settled(result / count);
        // Minimum, Maximum and First end here; without a non-null value `result` is still null.
        default:
            return result;
        }
    }

    Value combined(const Value& so_far, const Value& next) const {
        switch (fold_) {
        case Fold::Sum:
        case Fold::Average:
            return expression::calculate(so_far, expression::Arithmetic::Add, next);
        case Fold::Minimum:
            return next < so_far ? next : so_far;
        case Fold::Maximum:
            return next > so_far ? next : so_far;
        default:
            return so_far;
        }
    }

    /// Unlike an address, it is never used again while a cache still remembers it.
    static inline std::atomic<quint64> last_serial_ = 0;

    const quint64 serial_ = ++last_serial_;
    Fold fold_;
    NodePtr operand_;
    AggregateScope scope_;
};

NodePtr expression::aggregate_node(Fold fold, NodePtr operand, AggregateScope scope) {
    return std::make_unique<AggregateNode>(fold, std::move(operand), scope);
}

} // namespace riri
