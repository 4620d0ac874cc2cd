#pragma once

#include "runtime/db/column_texts.h"
#include "runtime/db/sql_types.h"

#include <sqlite3.h>

#include <span>

/// How values go into SQLite and come out again.
namespace riri::db::sqlite {

int bind(sqlite3_stmt* statement, int position, const Value& value);
void set_result(sqlite3_context* call, const Value& value);

std::vector<SqlColumn> columns_of(sqlite3_stmt* statement);
/// As the column's declared type says, where there is one.
Value read(sqlite3_value* stored, const SqlColumn& column = {});
/// The row that the statement has stepped to.
void read_row(sqlite3_stmt* statement, std::span<const SqlColumn> columns, std::span<ColumnTexts> texts,
              SqlRow& row);
/// The same row, the short texts of a text column held in place straight from their bytes.
void read_row(sqlite3_stmt* statement, std::span<const SqlColumn> columns,
              std::span<CompactColumnTexts> texts, CompactRow& row);

/// Gives a connection the functions that transaction.h lists. Returns a SQLite result code.
int supply_functions(sqlite3* connection);

} // namespace riri::db::sqlite
