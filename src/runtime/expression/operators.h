#pragma once

#include "runtime/value/value.h"

#include <optional>

/// What the operators make of values.
namespace riri::expression {

/// Nothing stands for null.
using Truth = std::optional<bool>;

inline Value to_value(Truth truth) {
    return truth ? Value(*truth ? 1 : 0) : Value();
}

enum class Arithmetic { Add, Subtract, Multiply, Divide };
enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like };

Value calculate(const Value& left, Arithmetic operation, const Value& right);
/// The same as `calculate` of the two as values, without looking at their kinds.
Value calculate(Decimal left, Arithmetic operation, Decimal right);
Truth compare(const Value& left, Comparison comparison, const Value& right);

/// Rids a result of the error in the last digits of a quotient. 1000.03 / 30 * 15 is 500.015 and must be
/// paid as 500.02, but 34 digits can make it 500.01499…9.
Value settled(Value result);

/// Null in place of a text that only a runaway expression would build.
Value within_text_limit(Value result);

} // namespace riri::expression
