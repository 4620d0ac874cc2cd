/*
 * Works out arithmetic, comparisons and `like` on values, with null for what has no answer.
 * Arithmetic enters through one of the two `calculate` overloads, and both add to one count of
 * overflows per thread. An `OverflowWatch` remembers that count when it is built and later looks
 * whether it has moved. `compare` deals with nulls before it passes on to equality, `like` or
 * order. `settled` is a separate last step, for the caller to apply to a finished result.
 */
#include "runtime/expression/operators.h"
#include "runtime/expression/expression.h"

namespace riri::expression {

namespace {

constexpr qsizetype max_text_length = 65'536;
/// Matching can take the text's length times the pattern's.
constexpr qsizetype max_pattern_length = 1'024;

// A number whose digits between these two places are all 0 or all 9 is taken to end at the first.
constexpr int exact_places = 12;
constexpr int trusted_places = 18;

// Only ever counts up, so that several watches can be alive at once without disturbing each other.
thread_local quint64 overflows = 0;

// `like_escaped` puts a backslash before these same three, so the two have to change together.
bool is_special_in_pattern(char16_t character) {
    return character == u'%' || character == u'_' || character == u'\\';
}

/// Only the latest "%" is ever tried again, which is enough and keeps the time from growing exponentially.
bool matches(QStringView text, QStringView pattern) {
    const char16_t* at = text.utf16();
    const char16_t* const text_end = at + text.size();
    const char16_t* wanted = pattern.utf16();
    const char16_t* const pattern_end = wanted + pattern.size();
    const char16_t* retry_at = nullptr;
    const char16_t* retry_wanted = nullptr;
    // Steps over a surrogate pair as one character. A high surrogate that ends the text counts
    // alone, or the step would pass `text_end`.
    const auto after_character = [text_end](const char16_t* character) {
        return character + (QChar::isHighSurrogate(*character) && character + 1 != text_end ? 2 : 1);
    };

    while (at != text_end) {
        if (wanted != pattern_end) {
            // A "%" first matches nothing. For "abc" and "%c", the "c" fails at "a" and at "b",
            // each failure lets the "%" swallow one more character, and then it matches.
            if (*wanted == u'%') {
                retry_wanted = ++wanted;
                retry_at = at;
                continue;
            }
            if (*wanted == u'_') {
                ++wanted;
                at = after_character(at);
                continue;
            }
            // A backslash before any other character, or at the end of the pattern, stands for
            // itself.
            if (*wanted == u'\\' && wanted + 1 != pattern_end && is_special_in_pattern(wanted[1]))
                ++wanted;
            if (*wanted++ == *at++)
                continue;
        }
        if (!retry_wanted)
            return false;
        wanted = retry_wanted;
        at = retry_at = after_character(retry_at);
    }
    // The text is used up, and only "%" can match nothing: "ab" fits "ab%" but not "ab_".
    return std::all_of(wanted, pattern_end, [](char16_t rest) { return rest == u'%'; });
}

Truth like(const Value& left, const Value& right) {
    const QString* text = left.get_if<QString>();
    const QString* pattern = right.get_if<QString>();
    // Null, not false, so that a `not` around it does not turn it into true.
    if (!text || !pattern || pattern->size() > max_pattern_length)
        return std::nullopt;
    return matches(*text, *pattern);
}

Truth compare_order(const Value& left, Comparison comparison, const Value& right) {
    const std::partial_ordering order = left <=> right;
    if (order == std::partial_ordering::unordered)
        return std::nullopt;
    if (std::is_eq(order))
        return comparison == Comparison::LessOrEqual || comparison == Comparison::GreaterOrEqual;
    // Equal values are dealt with above, so "not less" means greater here. For 5 > 2 both sides
    // are false, which makes true.
    return std::is_lt(order) == (comparison == Comparison::Less || comparison == Comparison::LessOrEqual);
}

Value calculated(const Value& left, Arithmetic operation, const Value& right) {
    switch (operation) {
    case Arithmetic::Add:
        return within_text_limit(left + right);
    case Arithmetic::Subtract:
        return left - right;
    case Arithmetic::Multiply:
        return left * right;
    case Arithmetic::Divide:
        return left / right;
    }
    return {};
}

} // namespace

// A null from a null operand, a zero divisor or a text over the limit does not count as an
// overflow.
Value calculate(const Value& left, Arithmetic operation, const Value& right) {
    Value result = calculated(left, operation, right);
    // Of two numbers, only an overflow and a zero divisor make null.
    if (result.is_null() && left.is_number() && right.is_number() &&
        !(operation == Arithmetic::Divide && right.decimal().is_zero()))
        ++overflows;
    return result;
}

Value calculate(Decimal left, Arithmetic operation, Decimal right) {
    Decimal::Result result;
    switch (operation) {
    case Arithmetic::Add:
        result = left + right;
        break;
    case Arithmetic::Subtract:
        result = left - right;
        break;
    case Arithmetic::Multiply:
        result = left * right;
        break;
    case Arithmetic::Divide:
        result = left.divided_by(right);
        break;
    }
    // The same rule as for values, so a watch sees no difference between the overloads.
    if (!result && !(operation == Arithmetic::Divide && right.is_zero()))
        ++overflows;
    return result;
}

Truth compare(const Value& left, Comparison comparison, const Value& right) {
    // Even `null = null` is null.
    if (left.is_null() || right.is_null())
        return std::nullopt;
    switch (comparison) {
    case Comparison::Equal:
        return left == right;
    case Comparison::NotEqual:
        return left != right;
    case Comparison::Like:
        return like(left, right);
    default:
        return compare_order(left, comparison, right);
    }
}

Value settled(Value result) {
    const Decimal* number = result.get_if<Decimal>();
    // Rounding one of so few places to more would give it back as it is.
    if (!number || number->places() <= trusted_places)
        return result;
    const Decimal trusted = number->rounded(trusted_places);
    // 500.01499…9 becomes 500.015 at both 18 and 12 places, so the tail is taken for an error and
    // dropped. A third is 0.333… with 18 digits in one and 12 in the other; these differ, and it
    // keeps all its digits.
    if (trusted != *number && trusted == number->rounded(exact_places))
        return trusted.normalized();
    return result;
}

Value within_text_limit(Value result) {
    const QString* text = result.get_if<QString>();
    if (text && text->size() > max_text_length)
        return {};
    return result;
}

} // namespace riri::expression

namespace riri {

OverflowWatch::OverflowWatch() : overflows_before_(expression::overflows) {}

// Sees only what overflowed on the calling thread since the watch was built, so both must happen
// on the thread that evaluates.
bool OverflowWatch::overflowed() const {
    return expression::overflows != overflows_before_;
}

} // namespace riri
