#include "bare_driver.h"
#include "runtime/db/sqlite_values.h"

#include <sqlite3.h>

namespace riri {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* handle) { sqlite3_close(handle); })>;
using Compiled =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* compiled) { sqlite3_finalize(compiled); })>;
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

Cell cell_of(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, column);
    default:
        return reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    }
}

void bind_cell(sqlite3_stmt* statement, int parameter, const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell))
        sqlite3_bind_text(statement, parameter, text->data(), int(text->size()), SQLITE_STATIC);
    else if (const auto* integer = std::get_if<std::int64_t>(&cell))
        sqlite3_bind_int64(statement, parameter, *integer);
    else if (const auto* number = std::get_if<double>(&cell))
        sqlite3_bind_double(statement, parameter, *number);
    else
        sqlite3_bind_null(statement, parameter);
}

class BareSqlite final : public BareDriver {
public:
    explicit BareSqlite(const QString& file) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(qUtf8Printable(file), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        connection_.reset(opened);
        require(code == SQLITE_OK);
        // The SQL functions that the application's SELECTs call, as its own connections have them.
        require(db::sqlite::supply_functions(opened) == SQLITE_OK);
        run("PRAGMA foreign_keys = ON; PRAGMA synchronous = EXTRA; PRAGMA cache_size = -16384");
    }

    std::int64_t read(const std::string& query) override {
        const Compiled select = compile(query);
        const int columns = sqlite3_column_count(select.get());
        std::int64_t rows = 0;
        for (; step(select); ++rows)
            for (int column = 0; column < columns; ++column) {
                if (sqlite3_column_type(select.get(), column) == SQLITE_TEXT)
                    sqlite3_column_text(select.get(), column);
                else
                    sqlite3_column_double(select.get(), column);
            }
        return rows;
    }

    void copy(const std::vector<std::string>& tables) override {
        copies_.clear();
        for (const std::string& table : tables) {
            const Compiled select = compile("SELECT * FROM " + table);
            Copy& copy = copies_.emplace_back(Copy{table, sqlite3_column_count(select.get())});
            while (step(select))
                for (int column = 0; column < copy.columns; ++column)
                    copy.cells.push_back(cell_of(select.get(), column));
        }
    }

    void insert_copy() override {
        run("BEGIN IMMEDIATE");
        for (const Copy& copy : copies_) {
            const Compiled insert = compile(insert_statement(copy.table, copy.columns));
            for (auto cell = copy.cells.begin(); cell != copy.cells.end();) {
                for (int parameter = 1; parameter <= copy.columns; ++parameter)
                    bind_cell(insert.get(), parameter, *cell++);
                step(insert);
                sqlite3_reset(insert.get());
            }
        }
        run("COMMIT");
    }

private:
    struct Copy {
        std::string table;
        int columns = 0;
        /// Row by row.
        std::vector<Cell> cells;
    };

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
        const int code = sqlite3_step(statement.get());
        require(code == SQLITE_ROW || code == SQLITE_DONE);
        return code == SQLITE_ROW;
    }

    Connection connection_;
    std::vector<Copy> copies_;
};

} // namespace

std::unique_ptr<BareDriver> connect_sqlite(const ConnectionSettings& settings) {
    return std::make_unique<BareSqlite>(settings.database);
}

} // namespace riri
