#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/expression/expression.h"
#include "runtime/value/compact_value.h"

/// What a cell of each column type may hold.
namespace riri::dw {

/// The kinds that convert among themselves share one: all numbers, and dates with date-times.
ExpressionType expression_type(ColumnType type);
/// Whether rows of the one fit the other, column by column.
bool columns_match(const Definition& left, const Definition& right);

/// The value as that column holds it, rounded to its places. Nothing for another kind or an overflow.
std::optional<Value> fitted(ColumnType type, Value value);
/// The same for a cell as the rows keep it. Most cells are told to stay as they are without making their
/// value.
std::optional<CompactValue> fitted(ColumnType type, const CompactValue& cell);
/// As `fitted`, but other kinds go through their text, and what still does not fit is null.
Value converted(ColumnType type, Value value);
/// Converts a row, which has a value for each column.
void convert_cells(const std::vector<Column>& columns, std::vector<Value>& cells);
void convert_cells(const std::vector<Column>& columns, std::vector<CompactValue>& cells);
/// What the clerk means by a text; nothing if it is no value of that type. A blank number or date is null.
std::optional<Value> entered(ColumnType type, const QString& text);
/// The text that `entered` reads back. A date-time at midnight is only its date.
QString entry_text(const Value& value);

} // namespace riri::dw
