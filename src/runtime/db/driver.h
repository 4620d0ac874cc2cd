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

/// How a send of rows in bulk ended, beside its status.
struct RowsSent {
    /// The rows before this one are stored, and stay so where a refusal takes back only its statement.
    std::size_t stored = 0;
    /// The row that the database named as the one it refused.
    std::optional<std::size_t> refused;
    /// The bulk form does not carry the rows as the database would convert them: they go as single
    /// statements.
    bool as_statements = false;
};

/// What a refused statement does to the open transaction.
enum class Refusal {
    /// Only the statement is taken back.
    TakesBackTheStatement,
    /// Every further statement is refused, until the transaction goes back to a savepoint taken before.
    SpoilsTheTransaction,
};

enum class SavepointStep { Take, GoBack, Release };

class Driver;
/// Sends the steps in order, the neighbouring rows of an insertion in bulk, and stops at the first failure.
/// Fills `affected` and `failed_entry`, for the rows that go in bulk too, so that the refused row is named.
Status run_batch(Driver& driver, std::span<const BatchStep> steps, BatchResult& result);

class Driver {
public:
    virtual ~Driver() = default;

    virtual Dbms dbms() const = 0;
    virtual Status open(const ConnectionSettings& settings) = 0;
    virtual bool is_open() const = 0;

    virtual std::shared_ptr<Statement> statement(const QString& sql) = 0;
    /// Runs each step as a statement of its own, until the first failure: appends what each touched to
    /// `result.affected`, and sets `failed_entry` to the place there of the one that was refused.
    virtual Status send_each(std::span<const BatchStep> steps, BatchResult& result) = 0;
    /// Sends rows of one insertion as the database loads many rows fastest, as few statements.
    virtual Status send_rows(std::span<const BatchStep> rows, RowsSent& sent) = 0;
    /// Whether the table still has the columns that rows were last sent in bulk for: values meant for other
    /// types are refused too, and then by no fault of theirs.
    virtual bool columns_unchanged(const SqlInsertion& into) = 0;
    virtual Refusal refusal() const = 0;
    /// The one savepoint of a batch, to which its rows sent in bulk can be taken back.
    virtual Status savepoint(SavepointStep step) = 0;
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
    /// Whether a statement is planned by what was last counted of each table, rather than by the indexes
    /// alone.
    virtual bool plans_by_counts() const = 0;
    virtual CounterKeeping counter_keeping() const = 0;
};

std::unique_ptr<Driver> make_sqlite_driver();
std::unique_ptr<Driver> make_postgres_driver();

} // namespace riri::db
