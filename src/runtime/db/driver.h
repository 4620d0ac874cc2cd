#pragma once

#include "runtime/db/sql_types.h"

#include <chrono>
#include <memory>
#include <span>

/// What `Transaction` needs of a database. Private to this library.
namespace riri::db {

/// How long a statement waits for data that another connection holds.
constexpr std::chrono::milliseconds longest_wait = std::chrono::seconds(30);
constexpr int quotient_places = 8;

/// How a call ended.
struct Status {
    SqlError error = SqlError::None;
    QString text;
    int code = 0;
    std::int64_t rows = 0;

    static Status failure(QString text, SqlError error = SqlError::Other) {
        return {error, std::move(text), -1};
    }
    explicit operator bool() const { return error == SqlError::None; }
};

/// A value that is no blob, in the one form in which both databases are given it as text.
QByteArray stored_text(const Value& value);
/// Reads exactly "yyyy-mm-dd hh:mm:ss".
std::optional<DateTime> stored_moment(std::string_view text);

/// A statement's text, cut at its placeholders.
class ParsedSql {
public:
    struct Slot {
        /// An index into `names()`.
        qsizetype name = 0;
        /// Followed by IS, as in ":x IS NULL", which says nothing of its type.
        bool null_test = false;
    };

    explicit ParsedSql(const QString& sql);

    /// Each name once, in the order of first appearance.
    const QStringList& names() const { return names_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// The text with `marker` and `numbers[i] + 1` in the place of slot i.
    QByteArray numbered(char marker, std::span<const qsizetype> numbers) const;

private:
    QStringList names_;
    std::vector<Slot> slots_;
    QByteArrayList pieces_;
};

/// A statement that is prepared when first used, and only once. It keeps its connection open.
class Statement {
public:
    explicit Statement(const QString& sql) : sql(sql) {}
    virtual ~Statement() = default;

    /// `values` go with `sql.names()`. `reader` may be empty.
    virtual Status run(const SqlRow& values, const SqlRowReader& reader) = 0;
    /// The same, with the rows as a large store keeps them.
    virtual Status run_compact(const SqlRow& values, const CompactRowReader& reader);
    virtual Status describe(std::vector<SqlColumn>& columns) = 0;

    const ParsedSql sql;
};

/// How the ids that a transaction draws outlive its rollback.
enum class CounterKeeping {
    /// They are drawn on a second connection, which stores each at once, since writers do not wait for the
    /// transactions of others.
    OnSecondConnection,
    /// They are drawn in the transaction itself, and stored again after rolling back to a savepoint taken as
    /// it
    /// began, since a second connection would wait for the transaction's end to write.
    StoredAgainAfterRollback,
};

struct BatchStep {
    std::shared_ptr<Statement> statement;
    /// Null where the step has `cells`.
    const SqlRow* values = nullptr;
    /// Where the row goes, for a step that inserts one.
    const SqlInsertion* insertion = nullptr;
    /// The kept row whose cells, as `insertion` names them, fill the columns.
    const CompactValue* cells = nullptr;
};

/// The step's values, made in `made` from its cells if it has them.
const SqlRow& values_of(const BatchStep& step, SqlRow& made);

/// Fewer neighbouring rows of one insertion go as single statements.
constexpr std::size_t fewest_rows_in_bulk = 2;

/// How many of the first steps insert rows into the first step's table and columns: none if it inserts none.
std::size_t insertion_run(std::span<const BatchStep> steps);
/// How many of the first steps go one by one, before the first run of rows that goes in bulk.
std::size_t single_steps(std::span<const BatchStep> steps);

class Driver {
public:
    virtual ~Driver() = default;

    virtual Dbms dbms() const = 0;
    virtual Status open(const ConnectionSettings& settings) = 0;
    virtual bool is_open() const = 0;

    virtual std::shared_ptr<Statement> statement(const QString& sql) = 0;
    /// Stops at the first failure. Fills `affected` and `failed_entry`, for the rows of a step that goes in
    /// bulk too, so that the refused row is named.
    virtual Status run_batch(std::span<const BatchStep> steps, BatchResult& result) = 0;
    virtual Status run_script(const QString& sql) = 0;

    virtual Status begin() = 0;
    virtual Status commit() = 0;
    /// Stores in a new database those functions that are not supplied anew to each connection.
    virtual Status store_functions() = 0;
    virtual QString table_names_query() const = 0;
    /// The foreign keys of the table `:table`, a row for each of their columns: the key, the column, the
    /// table that it refers to and that table's column, in the order of the keys and of their columns.
    virtual QString foreign_keys_query() const = 0;
    /// What makes a SELECT hold its rows.
    virtual QString hold_clause() const = 0;
    /// What keeps others from changing or holding any row of the table, or nothing where a transaction holds
    /// all of them anyway.
    virtual QString hold_table_statement(const QString& table) const = 0;
    /// What lets the statements of the open transaction sort and hash that many megabytes in memory, or
    /// nothing where the database decides that by itself.
    virtual QString working_memory_statement(int megabytes) const = 0;
    /// What lets the open transaction's statements that make a table share the reading of a large one among
    /// workers that each sum their part, or nothing where the database reads alone.
    virtual QString parallel_sums_statement() const = 0;
    virtual CounterKeeping counter_keeping() const = 0;
};

std::unique_ptr<Driver> make_sqlite_driver();
std::unique_ptr<Driver> make_postgres_driver();

} // namespace riri::db
