#pragma once

#include "runtime/value/value.h"

#include <QStringList>

#include <optional>
#include <vector>

// Reading and writing SQL text. Nothing inside quotes or comments is ever taken for syntax.
namespace riri {

/// A stretch of a statement, as indexes into its QString; `end` is one past the last character.
struct SqlSpan {
    qsizetype start = 0;
    qsizetype end = 0;

    friend bool operator==(const SqlSpan&, const SqlSpan&) = default;
};

/// Where a keyword such as "WHERE" or "ORDER BY" first stands at or after `from`: as whole words, in any
/// case, with any white space between them, and outside all parentheses.
std::optional<SqlSpan> find_keyword(QStringView sql, QStringView keyword, qsizetype from = 0);

/// The trimmed items between the commas outside all parentheses, as of a SELECT list.
QStringList split_sql_list(QStringView list);

struct SqlPlaceholder {
    /// In lower case, without the colon.
    QString name;
    SqlSpan span;
};

/// Every `:name`, in order, as often as it stands.
std::vector<SqlPlaceholder> find_placeholders(QStringView sql);

/// A value as both databases read it, for the places where it cannot be bound. Null, and a blob, which has
/// no such form, give NULL.
QString sql_literal(const Value& value);

} // namespace riri
