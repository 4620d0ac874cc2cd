#pragma once

#include "runtime/expression/nodes.h"

namespace riri::expression {

/// A built-in or registered function.
struct Function {
    /// What the result depends on besides the arguments.
    enum class Reads { Nothing, Outside, AllRows, RowPosition };
    using Arguments = std::span<const Value>;

    ExpressionType result;
    std::vector<ExpressionType> parameters;
    std::function<Value(Arguments arguments, const ExpressionData& data, int row)> call;
    Reads reads = Reads::Nothing;
    /// How many of the last parameters may be left out.
    size_t optional = 0;
    /// Otherwise a null argument makes the result null, without a call.
    bool takes_null = false;
};

/// By its name in lower case; null if there is none.
std::shared_ptr<const Function> find_function(const QString& name);

/// A constant, if the function reads nothing and its arguments are constants.
NodePtr call_node(std::shared_ptr<const Function> function, Nodes arguments);

} // namespace riri::expression
