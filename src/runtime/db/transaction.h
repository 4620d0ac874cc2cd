#pragma once

// One SQL text serves both databases.
//
// Column types, and how SQLite keeps them:
// - VARCHAR(n): UTF-8. "" is bound as null. Text sorts by byte; on PostgreSQL declare it COLLATE "C".
// - INTEGER, BIGINT, BYTEA: as they are.
// - NUMERIC(p,s): SQLite keeps the nearest floating-point number, which compares and sorts as the decimal
//   does, and is read back exactly, with s places (7 at most), for up to 15 digits. `execute` refuses a
//   longer fraction on both. SQLite does not round on writing, and needs a CHECK to enforce p or n.
// - TIMESTAMP: the text "yyyy-mm-dd hh:mm:ss". Both databases are given whole seconds, and a date as its
//   midnight. Bind dates as dates or write them with `sql_literal`: '2011-03-01' is only a text to SQLite.
//
// Functions that are alike on both, beside coalesce, nullif, substr, length, replace, trim, upper and abs:
// - sum(x), round(x), round(x, places): exact; halves go away from zero. SQLite's + - * are floating-point,
//   so write round(a - b, 2), or better do the arithmetic on the values read.
//   A computed number has no declared places on SQLite: 5.00 comes back as 5, and the two are equal.
// - divide(a, b): the decimal quotient to 8 places, null for a zero divisor. Never use "/" or avg.
// - to_date(text, 'yyyy.mm.dd hh24:mi:ss'): keeps the time.
// - add_months(t, n) (a month's last day stays a last day), add_days(t, n), first_day(t), last_day(t),
//   first_day_of_year(t): keep the time. A day's records lie from its midnight t to before add_days(t, 1),
//   a month's from first_day(t) to before add_months(first_day(t), 1).
// - completed_years(born, day): whole years from the one to the other, a birthday counting on its day.
// - repeat(text, n), chr(code).
// - trim_scale(x): without the trailing zeros that PostgreSQL keeps of a column's places, as SQLite gives it.
// - LIKE is case-sensitive and has no escape character.
// Nulls sort first on SQLite and last on PostgreSQL: say NULLS FIRST or NULLS LAST where it shows.

#include "runtime/db/sql_types.h"

#include <memory>
#include <span>

namespace riri {

namespace db {
struct Status;
}

/// What a look-up of a single value came to. Several rows are a failure, like an error.
struct [[nodiscard]] Lookup {
    enum class Outcome { Found, NoRow, Failed };

    Outcome outcome = Outcome::Failed;
    /// The first column of the row: null unless it was found, and then null where the database has null.
    Value value;

    bool found() const { return outcome == Outcome::Found; }
    bool failed() const { return outcome == Outcome::Failed; }
};

/// Columns of a table that hold the values of those of a row of another table, or of its own.
struct ForeignKey {
    QStringList columns;
    QString referred_table;
    /// As many as `columns`, in their order.
    QStringList referred_columns;

    bool operator==(const ForeignKey&) const = default;
};

/// Rising record ids drawn at once. Each is written out only when it is asked for, since the save of a large
/// run draws hundreds of thousands.
class IdBlock {
public:
    IdBlock() = default;
    IdBlock(std::int64_t first, qsizetype count) : first_(first), count_(count) {}

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    /// From 0.
    QString operator[](qsizetype index) const;
    /// The ids from the one at `from` on, as a store keeps them, one for each of `cells`: made without texts.
    void cells(qsizetype from, std::span<CompactValue> cells) const;
    QStringList toList() const;

private:
    std::int64_t first_ = 0;
    qsizetype count_ = 0;
};

/// A connection to a database. Each statement takes effect at once unless a `TransactionGuard` is open.
/// Nothing throws: every call sets the four SQL... members and `error`.
class Transaction {
public:
    static constexpr int ok = 0;
    static constexpr int not_found = 100;
    static constexpr int failed = -1;

    int SQLCode = ok;
    QString SQLErrText;
    /// Rows read or touched.
    std::int64_t SQLNRows = 0;
    /// The driver's own number for the error, to be shown; decide by `error`.
    int SQLDBCode = 0;
    SqlError error = SqlError::None;

    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends any earlier connection. Creates nothing.
    [[nodiscard]] bool connect(const ConnectionSettings& settings);
    /// Work that was not committed is rolled back.
    void disconnect();
    bool is_connected() const;
    /// Nothing while not connected.
    std::optional<Dbms> dbms() const;
    /// What `connect` was last given, for opening a second connection to the same database.
    const ConnectionSettings& settings() const;
    /// Whether a guard is open.
    bool in_transaction() const;

    /// The only row. Nothing, with `not_found`, for no row, and with `failed` for several or an error.
    [[nodiscard]] std::optional<SqlRow> select_one(const QString& sql, const SqlArguments& arguments = {});
    /// The first column of the only row, and whether there was one. `SQLCode` tells the same.
    Lookup look_up(const QString& sql, const SqlArguments& arguments = {});
    /// The value of `look_up` alone, for a caller to whom a null, no row and a failure all mean the same.
    [[nodiscard]] Value select_value(const QString& sql, const SqlArguments& arguments = {});
    /// Nothing for an error; no rows are no error.
    [[nodiscard]] std::optional<std::vector<SqlRow>> select_all(const QString& sql,
                                                                const SqlArguments& arguments = {});
    /// Hands the rows over as they come. The reader may run other statements, but should not wait for the
    /// user: on SQLite nobody else can commit meanwhile.
    [[nodiscard]] bool select_each(const QString& sql, const SqlArguments& arguments,
                                   const SqlRowReader& reader);
    /// The same, with the rows as a large store keeps them.
    [[nodiscard]] bool select_each_compact(const QString& sql, const SqlArguments& arguments,
                                           const CompactRowReader& reader);
    /// Checks a statement without running it, and tells its columns. Its failure spoils no transaction.
    [[nodiscard]] std::optional<std::vector<SqlColumn>> describe(const QString& sql);

    /// One statement that writes. Touching no row is no error: see `SQLNRows`.
    [[nodiscard]] bool execute(const QString& sql, const SqlArguments& arguments = {});
    /// All of the batch or none of it.
    [[nodiscard]] BatchResult execute(const SqlBatch& batch);
    /// Statements parted by ";", without arguments; all or none.
    [[nodiscard]] bool execute_script(const QString& sql);

    /// Keeps other connections from changing or holding these rows until the open guard ends, and waits for
    /// one that does. Hold first and read afterwards. `SQLNRows` tells how many rows there were.
    /// `hold_rows("hr_org_payroll", "row_id = :id", {{"id", id}})`
    [[nodiscard]] bool hold_rows(const QString& table, const QString& condition,
                                 const SqlArguments& arguments = {});
    /// Keeps other connections from changing or holding any row of the table, a new one too, until the open
    /// guard ends, and waits for those that do. They can still read it.
    [[nodiscard]] bool hold_table(const QString& table);
    /// Lets the statements of the open guard sort, group and join this many megabytes in memory before they
    /// spill to disk, for work that reads a large table whole. Where a database keeps no such limit, nothing.
    [[nodiscard]] bool allow_working_memory(int megabytes);
    /// Lets the statements of the open guard that make a table of sums share the reading of a large table
    /// among the database's workers, each summing its part. Where a database reads alone, nothing.
    [[nodiscard]] bool allow_parallel_sums();
    /// Whether the database plans a statement by what it last counted of each table, which a table filled in
    /// bulk leaves out of date until counted anew, rather than by its indexes alone. Not while unconnected.
    bool plans_by_counts() const;
    /// Where the database plans by counts, has it count these tables, a list with commas between, anew: for
    /// tables just filled in bulk. Elsewhere, nothing.
    [[nodiscard]] bool count_anew(const QString& tables);

    // No id or number is handed out twice, not after a rollback either, because unsaved rows keep their
    // ids and are saved again. Sequence names ignore case, and a sequence starts at 1 when first used.

    /// The next record id: 15 digits.
    [[nodiscard]] std::optional<QString> SC_GET_FORM_ID(const QString& sequence);
    /// `count` rising ids at the cost of one.
    [[nodiscard]] std::optional<IdBlock> SC_GET_FORM_ID(const QString& sequence, qsizetype count);
    [[nodiscard]] std::optional<Decimal> SC_GET_SEQ_NUM(const QString& sequence);

    /// Gives an empty database the table `sc_sequence` and the functions above. Joins an open guard.
    [[nodiscard]] bool prepare_new_database();
    /// The tables and views that the database holds, sorted.
    [[nodiscard]] std::optional<QStringList> table_names();
    /// The foreign keys of a table, none for a table that is missing.
    [[nodiscard]] std::optional<std::vector<ForeignKey>> foreign_keys(const QString& table);

private:
    friend class TransactionGuard;
    class Session;

    bool report(const db::Status& status);
    /// Runs the driver's statement that holds or changes a setting for the open guard alone, if it has one.
    bool change_setting(const QString& statement, const char* refusal);

    std::unique_ptr<Session> session_;
};

/// Makes the statements of its lifetime one transaction, which is rolled back unless it was committed.
///
/// An inner guard joins the outer one: its commit stores nothing yet, and its rollback spoils the whole.
/// So does any statement that the database refuses, on both databases. In a spoilt transaction every
/// further statement and the commit fail with that first error.
/// On SQLite an open guard keeps all other writers waiting, so end it before showing a message.
class TransactionGuard {
public:
    /// A failure to begin spoils the transaction, and so shows in the first statement.
    explicit TransactionGuard(Transaction& transaction);
    ~TransactionGuard() { rollback(); }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    /// Ends the guard either way.
    [[nodiscard]] bool commit();
    /// Ends the guard, if it is still open, and leaves `SQLCode` and the error as they are.
    void rollback();
    /// Rolls back for a reason of the caller's own, which is then reported like a database error.
    void refuse(const QString& reason);

private:
    Transaction& transaction_;
    bool open_ = true;
};

/// The application's connection.
extern Transaction sqlca;

} // namespace riri
