/*
 * Evaluates a compiled expression by walking a tree of nodes, each handing the same data and row
 * down to its children. A node can be asked for a value through `evaluate` or for true, false or
 * null through `test`. `ConditionNode` makes the value out of the test, while `Node::test` makes
 * the test out of the value, so a kind of node has to write just one of them. The factory
 * functions at the end build the nodes and take over their children. Evaluating writes to no
 * member of a node.
 */
#include "runtime/expression/nodes.h"

namespace riri::expression {

namespace {

struct ConstantNode final : Node {
    Value value;

    explicit ConstantNode(Value value) : value(std::move(value)) {}
    Value evaluate(const ExpressionData&, int) const override { return value; }
    // The pointer looks into this node and lasts only as long as it does.
    const Value* constant() const override { return &value; }
};

struct SlotNode final : Node {
    int slot;

    explicit SlotNode(int slot) : slot(slot) {}
    Value evaluate(const ExpressionData& data, int row) const override { return data.value(slot, row); }
};

// Reads what the data shows for the slot instead of its value. The parser gives it the type Text.
struct DisplayNode final : Node {
    int slot;

    explicit DisplayNode(int slot) : slot(slot) {}
    Value evaluate(const ExpressionData& data, int row) const override { return data.display(slot, row); }
};

struct ArithmeticNode final : Node {
    NodePtr first;
    std::vector<ArithmeticStep> steps;

    ArithmeticNode(NodePtr first, std::vector<ArithmeticStep> steps)
        : first(std::move(first)), steps(std::move(steps)) {}

    // Works from the left: 10 - 4 - 3 has 10 as `first` and two steps, and gives 6, then 3.
    Value evaluate(const ExpressionData& data, int row) const override {
        Value result = first->evaluate(data, row);
        for (const ArithmeticStep& step : steps) {
            const Value operand = step.operand->evaluate(data, row);
            // Amounts, and amounts with whole numbers, are worked out as decimals, as the values would have
            // them.
            const Decimal* left = result.get_if<Decimal>();
            const Decimal* right = operand.get_if<Decimal>();
            const std::int64_t* left_whole = result.get_if<std::int64_t>();
            const std::int64_t* right_whole = operand.get_if<std::int64_t>();
            // For 2 * 1.5 the whole number becomes a decimal first. Two whole numbers, texts,
            // dates and nulls go to the last branch. The pointers look into `result`, so they are
            // fetched anew in each step.
            if (left && (right || right_whole))
                result = calculate(*left, step.operation, right ? *right : Decimal(*right_whole));
            else if (left_whole && right)
                result = calculate(Decimal(*left_whole), step.operation, *right);
            else
                result = calculate(result, step.operation, operand);
        }
        // Settled once, after the last step, so that the steps before it pass on all their digits.
        // A product within a sum is a chain of its own and is settled before it is added.
        return settled(std::move(result));
    }
};

struct ConditionNode : Node {
    Value evaluate(const ExpressionData& data, int row) const final { return to_value(test(data, row)); }
    // Pure again, so that a condition cannot inherit `Node::test`: that one calls `evaluate`,
    // which calls `test`, and the two would never end.
    Truth test(const ExpressionData& data, int row) const override = 0;
};

struct ComparisonNode final : ConditionNode {
    NodePtr left;
    Comparison comparison;
    NodePtr right;

    ComparisonNode(NodePtr left, Comparison comparison, NodePtr right)
        : left(std::move(left)), comparison(comparison), right(std::move(right)) {}

    Truth test(const ExpressionData& data, int row) const override {
        // A constant on the right, as in `status = 'A'`, is compared in place, which spares a copy
        // of it for every row.
        if (const Value* wanted = right->constant())
            return compare(left->evaluate(data, row), comparison, *wanted);
        return compare(left->evaluate(data, row), comparison, right->evaluate(data, row));
    }
};

struct LogicNode final : ConditionNode {
    /// What settles the whole chain, null or not: true for `or`, false for `and`.
    bool decisive;
    Nodes conditions;

    LogicNode(bool decisive, Nodes conditions) : decisive(decisive), conditions(std::move(conditions)) {}

    // Stops at the first condition that settles the chain; those after it are not evaluated. A
    // null is only remembered, since a later condition may still decide: `null or true` is true,
    // but `null or false` is null.
    Truth test(const ExpressionData& data, int row) const override {
        bool met_null = false;
        for (const NodePtr& condition : conditions) {
            const Truth truth = condition->test(data, row);
            if (!truth)
                met_null = true;
            else if (*truth == decisive)
                return truth;
        }
        // Nothing was decisive here, so without a null all conditions were the opposite.
        return met_null ? Truth() : Truth(!decisive);
    }
};

struct NotNode final : ConditionNode {
    NodePtr condition;

    explicit NotNode(NodePtr condition) : condition(std::move(condition)) {}

    // The opposite of null is null, not true.
    Truth test(const ExpressionData& data, int row) const override {
        const Truth truth = condition->test(data, row);
        return truth ? Truth(!*truth) : truth;
    }
};

struct IfNode final : Node {
    NodePtr condition;
    NodePtr when_true;
    NodePtr otherwise;

    IfNode(NodePtr condition, NodePtr when_true, NodePtr otherwise)
        : condition(std::move(condition)), when_true(std::move(when_true)), otherwise(std::move(otherwise)) {}

    Value evaluate(const ExpressionData& data, int row) const override {
        // The comparison with `true` matters: a bare `Truth` used as a condition would only say
        // that it is not null, and false would pass. Null takes `otherwise`. The branch not chosen
        // is not evaluated.
        return (condition->test(data, row) == true ? when_true : otherwise)->evaluate(data, row);
    }
};

struct CaseNode final : Node {
    NodePtr subject;
    std::vector<CaseBranch> branches;
    NodePtr otherwise;

    CaseNode(NodePtr subject, std::vector<CaseBranch> branches, NodePtr otherwise)
        : subject(std::move(subject)), branches(std::move(branches)), otherwise(std::move(otherwise)) {}

    // The subject is evaluated once, and the first test that holds decides, so the order of the
    // branches counts. `when 1 to 5` holds if the subject is at least 1 and at most 5. A null
    // subject meets no test, not even `when null`, and ends in `otherwise`.
    Value evaluate(const ExpressionData& data, int row) const override {
        const Value tested = subject->evaluate(data, row);
        const auto holds = [&](Comparison comparison, const NodePtr& bound) {
            return compare(tested, comparison, bound->evaluate(data, row)) == true;
        };
        for (const CaseBranch& branch : branches)
            for (const CaseTest& entry : branch.tests)
                if (holds(entry.comparison, entry.value) &&
                    (!entry.upper || holds(Comparison::LessOrEqual, entry.upper)))
                    return branch.result->evaluate(data, row);
        return otherwise->evaluate(data, row);
    }
};

} // namespace

Truth Node::test(const ExpressionData& data, int row) const {
    const Value value = evaluate(data, row);
    // Any number but zero is true, so 0.5 is true as well.
    return value.is_null() ? Truth() : Truth(!value.decimal().is_zero());
}

NodePtr constant_node(Value value) {
    return std::make_unique<ConstantNode>(std::move(value));
}

NodePtr slot_node(int slot) {
    return std::make_unique<SlotNode>(slot);
}

NodePtr display_node(int slot) {
    return std::make_unique<DisplayNode>(slot);
}

NodePtr arithmetic_node(NodePtr first, std::vector<ArithmeticStep> steps) {
    return std::make_unique<ArithmeticNode>(std::move(first), std::move(steps));
}

NodePtr comparison_node(NodePtr left, Comparison comparison, NodePtr right) {
    return std::make_unique<ComparisonNode>(std::move(left), comparison, std::move(right));
}

NodePtr logic_node(Connective connective, Nodes conditions) {
    return std::make_unique<LogicNode>(connective == Connective::Or, std::move(conditions));
}

NodePtr not_node(NodePtr condition) {
    return std::make_unique<NotNode>(std::move(condition));
}

NodePtr if_node(NodePtr condition, NodePtr when_true, NodePtr otherwise) {
    return std::make_unique<IfNode>(std::move(condition), std::move(when_true), std::move(otherwise));
}

NodePtr case_node(NodePtr subject, std::vector<CaseBranch> branches, NodePtr otherwise) {
    return std::make_unique<CaseNode>(std::move(subject), std::move(branches), std::move(otherwise));
}

} // namespace riri::expression
