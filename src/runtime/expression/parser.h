#pragma once

#include "runtime/expression/nodes.h"

namespace riri::expression {

/// A checked tree, and what is known of it without data.
struct Compiled {
    NodePtr root;
    ExpressionType type = ExpressionType::Any;
    std::vector<int> slots_read;
    bool needs_row = false;
    bool reads_other_rows = false;
    /// Of the deepest nesting in the text.
    int depth = 0;
};

/// Throws `CompileError`.
Compiled compile(QStringView text, const ExpressionNames& names);

} // namespace riri::expression
