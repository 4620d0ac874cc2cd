/*
 * Reads queries and reloads tables over a single sqlite3 connection. `copy_for_loading` packs the
 * rows into blocks in temporary files, each block holding what one INSERT takes, and `load_copy`
 * binds the blocks back, cell by cell, in one transaction. `keep_cell` and `bind_kept` are the two
 * ends of the same format and have to change together. `loads_` carries the files from the first
 * call to the second, and each later copy replaces them.
 */
#include "bare_driver.h"
#include "runtime/db/sqlite_values.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace riri {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* handle) { sqlite3_close(handle); })>;
using Compiled =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* compiled) { sqlite3_finalize(compiled); })>;
using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

constexpr int rows_per_insert = 1000;

/// The way a cell is kept in a file of rows, before its bytes.
enum class Kept : char { Null, Integer, Real, Text };

/// Appends the column of the row to `bytes`: what it is, and for a text its length.
void keep_cell(std::string& bytes, sqlite3_stmt* row, int column) {
    // Written in the machine's own layout, which suffices as the same process reads it back. An
    // integer takes 9 bytes with its tag, and the text "abc" takes 1 + 4 + 3 = 8.
    const auto append = [&](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        bytes += char(Kept::Null);
        break;
    case SQLITE_INTEGER:
        bytes += char(Kept::Integer);
        append(sqlite3_int64{sqlite3_column_int64(row, column)});
        break;
    case SQLITE_FLOAT:
        bytes += char(Kept::Real);
        append(sqlite3_column_double(row, column));
        break;
    default:
        bytes += char(Kept::Text);
        // The length goes first, since a text has no terminator in the file.
        append(std::uint32_t(sqlite3_column_bytes(row, column)));
        bytes.append(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                     sqlite3_column_bytes(row, column));
    }
}

/// Binds the cell that starts at `at` in place, and answers where the next one starts.
const char* bind_kept(sqlite3_stmt* statement, int parameter, const char* at) {
    // The argument serves for its type alone. The value is copied out by memcpy because cells
    // follow one another without alignment.
    const auto take = [&]<class Value>(Value value) {
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
        return value;
    };
    switch (Kept(*at++)) {
    case Kept::Null:
        sqlite3_bind_null(statement, parameter);
        return at;
    case Kept::Integer:
        sqlite3_bind_int64(statement, parameter, take(sqlite3_int64{}));
        return at;
    case Kept::Real:
        sqlite3_bind_double(statement, parameter, take(double{}));
        return at;
    case Kept::Text:
        const std::uint32_t size = take(std::uint32_t{});
        // SQLITE_STATIC makes SQLite use these bytes where they are, so the block must stay
        // unchanged until the statement has been stepped.
        sqlite3_bind_text(statement, parameter, at, int(size), SQLITE_STATIC);
        return at + size;
    }
    return at;
}

/// "INSERT INTO table VALUES (?, ...), (?, ...) ..." for so many rows.
std::string insert_of_rows(const std::string& table, int columns, int rows) {
    // For table t with 2 columns and 3 rows this gives "INSERT INTO t VALUES (?, ?), (?, ?), (?,
    // ?)". Even for 0 rows it writes one, so callers pass at least 1. Without column names the
    // values must come in the table's order, as SELECT * gives them.
    std::string row = "(?";
    for (int column = 2; column <= columns; ++column)
        row += ", ?";
    row += ')';
    std::string sql = "INSERT INTO " + table + " VALUES " + row;
    for (int more = 2; more <= rows; ++more)
        sql += ", " + row;
    return sql;
}

class BareSqlite final : public BareDriver {
public:
    explicit BareSqlite(const QString& file) {
        sqlite3* opened = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database.
        // NOMUTEX requires that no two threads use the connection at once.
        const int code = sqlite3_open_v2(qUtf8Printable(file), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Taken over before the check, because a failed open usually leaves a handle too, which
        // has to be closed and which holds the error message.
        connection_.reset(opened);
        require(code == SQLITE_OK);
        // The SQL functions that the application's SELECTs call, as its own connections have them.
        require(db::sqlite::supply_functions(opened) == SQLITE_OK);
        // These hold for one connection, so they are set on each. A negative cache size counts
        // KiB, here 16 MiB.
        run("PRAGMA foreign_keys = ON; PRAGMA synchronous = EXTRA; PRAGMA cache_size = -16384");
    }

    std::int64_t read(const std::string& query) override {
        const Compiled select = compile(query);
        const int columns = sqlite3_column_count(select.get());
        std::int64_t rows = 0;
        for (; step(select); ++rows)
            for (int column = 0; column < columns; ++column) {
                // Numbers are fetched as numbers, since asking for their text would make SQLite
                // format them.
                if (sqlite3_column_type(select.get(), column) == SQLITE_TEXT)
                    sqlite3_column_text(select.get(), column);
                else
                    sqlite3_column_double(select.get(), column);
            }
        return rows;
    }

    /// A file of blocks of up to a statement's rows: the block's size in bytes and its number of rows, then
    /// its cells row by row. The rows always go back into the tables themselves, with their foreign keys.
    void copy_for_loading(const std::vector<std::string>& tables, Into) override {
        loads_.clear();
        for (const std::string& table : tables) {
            const Compiled select = compile("SELECT * FROM " + table);
            const int columns = sqlite3_column_count(select.get());
            Load& load =
                loads_.emplace_back(Load{table, columns, rows_in_statement(columns), File(std::tmpfile())});
            require(load.rows != nullptr);
            std::string block;
            std::uint32_t rows = 0;
            // Each block starts with its size and row count, so that `load_copy` can read it whole
            // and choose the INSERT for it. Clearing both afterwards starts the next block.
            const auto write_block = [&] {
                const std::uint32_t head[] = {std::uint32_t(block.size()), rows};
                require(std::fwrite(head, sizeof head, 1, load.rows.get()) == 1 &&
                        std::fwrite(block.data(), 1, block.size(), load.rows.get()) == block.size());
                block.clear();
                rows = 0;
            };
            while (step(select)) {
                for (int column = 0; column < columns; ++column)
                    keep_cell(block, select.get(), column);
                // Just the last block can be shorter: 2,500 rows at 1,000 per statement give
                // 1,000, 1,000 and 500.
                if (++rows == std::uint32_t(load.rows_per_statement))
                    write_block();
            }
            // An empty block would still insert one row, of nulls. A table without rows therefore
            // leaves an empty file, and nothing is loaded for it.
            if (rows > 0)
                write_block();
        }
    }

    std::int64_t load_copy() override {
        std::int64_t stored = 0;
        std::string block;
        // Takes the write lock at once instead of at the first INSERT.
        run("BEGIN IMMEDIATE");
        for (const Load& load : loads_) {
            std::rewind(load.rows.get());
            // Prepared once for each table and used again for every full block.
            const Compiled full = compile(insert_of_rows(load.table, load.columns, load.rows_per_statement));
            std::uint32_t head[2];
            while (std::fread(head, sizeof head, 1, load.rows.get()) == 1) {
                const auto [size, rows] = head;
                block.resize(size);
                require(std::fread(block.data(), 1, size, load.rows.get()) == size);
                // A short block needs a statement with fewer rows, as parameters left unbound
                // would go in as nulls.
                const Compiled rest = int(rows) < load.rows_per_statement
                                          ? compile(insert_of_rows(load.table, load.columns, int(rows)))
                                          : Compiled();
                sqlite3_stmt* insert = rest ? rest.get() : full.get();
                const char* at = block.data();
                // Parameters count from 1 and run row by row, the order in which the cells were
                // kept.
                for (int parameter = 1; parameter <= int(rows) * load.columns; ++parameter)
                    at = bind_kept(insert, parameter, at);
                require(sqlite3_step(insert) == SQLITE_DONE);
                // SQLite refuses new bindings on a statement that has been stepped and not reset.
                sqlite3_reset(insert);
                stored += rows;
            }
        }
        run("COMMIT");
        return stored;
    }

private:
    struct Load {
        std::string table;
        int columns = 0;
        int rows_per_statement = 0;
        File rows;
    };

    /// A thousand, unless their values would be more than a statement takes.
    int rows_in_statement(int columns) const {
        // The -1 reads the limit without changing it. If it were 32,766, a table of 40 columns
        // would get 819 rows a statement, and one of 8 columns the full 1,000.
        return std::min(rows_per_insert,
                        sqlite3_limit(connection_.get(), SQLITE_LIMIT_VARIABLE_NUMBER, -1) / columns);
    }

    void require(bool succeeded) const {
        if (!succeeded)
            throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }

    void run(const char* script) const {
        require(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr) == SQLITE_OK);
    }

    Compiled compile(const std::string& sql) const {
        sqlite3_stmt* compiled = nullptr;
        require(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &compiled, nullptr) == SQLITE_OK);
        return Compiled(compiled);
    }

    /// Whether it has given a row.
    bool step(const Compiled& statement) const {
        // A constraint that fails, or a lock, gives some other code and throws, so false means
        // that the rows have ended.
        const int code = sqlite3_step(statement.get());
        require(code == SQLITE_ROW || code == SQLITE_DONE);
        return code == SQLITE_ROW;
    }

    // sqlite3_close refuses while statements are open, so a `Compiled` must not outlive this; the
    // methods keep theirs local.
    Connection connection_;
    std::vector<Load> loads_;
};

} // namespace

std::unique_ptr<BareDriver> connect_sqlite(const ConnectionSettings& settings) {
    return std::make_unique<BareSqlite>(settings.database);
}

} // namespace riri
