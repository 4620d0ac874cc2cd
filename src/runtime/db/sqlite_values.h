#pragma once

#include "runtime/db/column_texts.h"
#include "runtime/db/sql_types.h"

#include <sqlite3.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// How values go into SQLite and come out again.
namespace riri::db::sqlite {

int bind(sqlite3_stmt* statement, int position, const Value& value);

/// Binds as `bind` does, for the many rows of one statement, but keeps the bytes of their texts itself, so
/// that SQLite need not copy each. They stay until `release`, which may come only once the statement has run
/// and its bindings have been cleared.
class HeldValues {
public:
    int bind(sqlite3_stmt* statement, int position, const Value& value);
    /// The cell must stay where it is until `release`.
    int bind(sqlite3_stmt* statement, int position, const CompactValue& cell);
    void release();

private:
    static constexpr std::size_t chunk_size = 64 * 1024;

    /// Room for so many bytes, which stays where it is until `release`.
    char* place(std::size_t size);
    std::string_view held(const QByteArray& bytes);

    std::vector<std::string> chunks_;
    std::optional<std::pair<DateTime, std::string_view>> last_moment_;
    std::optional<std::pair<CompactValue, std::string_view>> last_cell_moment_;
};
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
