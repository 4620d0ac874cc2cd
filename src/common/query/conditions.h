#pragma once

#include "runtime/datawindow/definition.h"

#include <variant>

// What the conditions of the query dialog mean, as SQL and as a filter.
namespace riri::query {

enum class Operator { Equals, BeginsWith, EndsWith, Contains, Between };

/// One line of the dialog.
struct Condition {
    QString column;
    /// "table.column"
    QString db_name;
    dw::ColumnType::Kind type = dw::ColumnType::Kind::Char;
    Operator comparison = Operator::Equals;
    /// As typed. The second is the upper end of `Between`, and means nothing otherwise.
    QString value1;
    QString value2;
    /// It is joined to the next one with OR instead of AND.
    bool or_next = false;
};

/// A value that does not suit its column.
struct BadValue {
    /// The condition, counted from 1, and its value 1 or 2.
    int line;
    int value;
    QString message;
};

/// The text for a WHERE clause, or the first bad value. Conditions without a value are left out, so the text
/// may be empty. A date is typed as 19990303 and stands for that whole day; "%" and "_" are wildcards.
[[nodiscard]] std::variant<QString, BadValue> to_sql(const std::vector<Condition>& conditions);

/// The text for `SetFilter`, in which every condition is the range from its first value on, or up to its
/// second. Values are not checked: one that is no number makes the filter of a number column invalid.
[[nodiscard]] QString to_filter(const std::vector<Condition>& conditions);

} // namespace riri::query
