#pragma once

#include "runtime/expression/expression.h"
#include "runtime/expression/operators.h"

/// The compiled form of an expression: a tree whose types are already checked. A chain of operators is
/// one node, so that the tree is only as deep as the text is nested.
namespace riri::expression {

class Node {
public:
    virtual ~Node() = default;

    virtual Value evaluate(const ExpressionData& data, int row) const = 0;
    /// The same as a condition, which spares the nodes that are one the detour through a `Value`.
    virtual Truth test(const ExpressionData& data, int row) const;
    /// The value, if it is known without data.
    virtual const Value* constant() const { return nullptr; }
};

using NodePtr = std::unique_ptr<const Node>;
using Nodes = std::vector<NodePtr>;

/// `operation` and its right side, in a chain that is worked from the left.
struct ArithmeticStep {
    Arithmetic operation;
    NodePtr operand;
};

/// One entry of a `when` list: a value, `is > value`, or `value to upper`.
struct CaseTest {
    Comparison comparison;
    NodePtr value;
    NodePtr upper;
};

struct CaseBranch {
    std::vector<CaseTest> tests;
    NodePtr result;
};

enum class Connective { And, Or };
enum class Fold { Sum, Count, Average, Minimum, Maximum, First };

NodePtr constant_node(Value value);
NodePtr slot_node(int slot);
NodePtr display_node(int slot);
NodePtr arithmetic_node(NodePtr first, std::vector<ArithmeticStep> steps);
NodePtr comparison_node(NodePtr left, Comparison comparison, NodePtr right);
NodePtr logic_node(Connective connective, Nodes conditions);
NodePtr not_node(NodePtr condition);
NodePtr if_node(NodePtr condition, NodePtr when_true, NodePtr otherwise);
NodePtr case_node(NodePtr subject, std::vector<CaseBranch> branches, NodePtr otherwise);
NodePtr aggregate_node(Fold fold, NodePtr operand, AggregateScope scope);

} // namespace riri::expression
