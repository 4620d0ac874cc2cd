/*
 * Passes each request on to the session and records how it ended. Outcomes go through `report`,
 * which replaces all the SQL... members, so a caller must read them before its next call. Reading
 * one row or all rows is built on `select_each`, and the look-ups on `select_one`. Statements that
 * differ between databases come from the session's driver, and where there is none an empty text
 * stands in for them. TransactionGuard works on the same session and ends its transaction at most
 * once.
 */
#include "runtime/db/transaction.h"

#include "runtime/db/session.h"

#include <numeric>
#include <utility>

namespace riri {

using db::Status;

Transaction sqlca;

Transaction::Transaction() : session_(std::make_unique<Session>()) {}

// Defined here because the unique_ptr needs the complete Session to delete it, and the header only
// declares that class.
Transaction::~Transaction() = default;

// Nothing of the previous outcome survives, so a success also wipes an earlier error text. The
// result is handed back, which lets callers return it directly.
bool Transaction::report(const Status& status) {
    SQLCode = status ? ok : failed;
    SQLErrText = status.text;
    SQLNRows = status.rows;
    SQLDBCode = status.code;
    error = status.error;
    return bool(status);
}

bool Transaction::connect(const ConnectionSettings& settings) {
    return report(session_->connect(settings));
}

void Transaction::disconnect() {
    session_->disconnect();
    // Keeps the members from still showing the outcome of the last statement.
    report({});
}

bool Transaction::is_connected() const {
    return session_->driver() && session_->driver()->is_open();
}

std::optional<Dbms> Transaction::dbms() const {
    return session_->driver() ? std::optional(session_->driver()->dbms()) : std::nullopt;
}

const ConnectionSettings& Transaction::settings() const {
    return session_->settings();
}

bool Transaction::in_transaction() const {
    return session_->in_transaction();
}

std::optional<SqlRow> Transaction::select_one(const QString& sql, const SqlArguments& arguments) {
    std::vector<SqlRow> rows;
    // A second row already proves that the row is not the only one, so the reader stops there: a
    // query that matches a million rows hands over two.
    const auto take_two = [&rows](SqlRow& row) {
        rows.push_back(std::move(row));
        return rows.size() < 2;
    };
    if (!select_each(sql, arguments, take_two))
        return std::nullopt;
    if (rows.size() == 1)
        return std::move(rows[0]);
    // No row is not an error: only the code changes, and the other members stay as the successful
    // read left them.
    if (rows.empty())
        SQLCode = not_found;
    else
        report(Status::failure("查询返回了多行记录。"));
    return std::nullopt;
}

Lookup Transaction::look_up(const QString& sql, const SqlArguments& arguments) {
    const auto row = select_one(sql, arguments);
    // Relies on the code that `select_one` has just set, so no other call on this object may come
    // in between.
    if (!row)
        return {SQLCode == not_found ? Lookup::Outcome::NoRow : Lookup::Outcome::Failed, {}};
    // PostgreSQL answers "SELECT FROM" with rows of no columns.
    if (row->empty()) {
        report(Status::failure("查询没有返回任何列。"));
        // A Lookup left at its defaults means Failed, with a null value.
        return {};
    }
    return {Lookup::Outcome::Found, row->front()};
}

Value Transaction::select_value(const QString& sql, const SqlArguments& arguments) {
    return look_up(sql, arguments).value;
}

std::optional<std::vector<SqlRow>> Transaction::select_all(const QString& sql,
                                                           const SqlArguments& arguments) {
    std::vector<SqlRow> rows;
    const auto take = [&rows](SqlRow& row) {
        rows.push_back(std::move(row));
        return true;
    };
    // After a failure midway the rows already taken are dropped, so a caller never gets a part for
    // the whole.
    return select_each(sql, arguments, take) ? std::optional(std::move(rows)) : std::nullopt;
}

bool Transaction::select_each(const QString& sql, const SqlArguments& arguments, const SqlRowReader& reader) {
    return report(session_->run(sql, arguments, reader));
}

bool Transaction::select_each_compact(const QString& sql, const SqlArguments& arguments,
                                      const CompactRowReader& reader) {
    return report(session_->run(sql, arguments, reader));
}

std::optional<std::vector<SqlColumn>> Transaction::describe(const QString& sql) {
    std::vector<SqlColumn> columns;
    return report(session_->describe(sql, columns)) ? std::optional(std::move(columns)) : std::nullopt;
}

bool Transaction::execute(const QString& sql, const SqlArguments& arguments) {
    return report(session_->write(sql, arguments));
}

BatchResult Transaction::execute(const SqlBatch& batch) {
    BatchResult result;
    result.succeeded = report(session_->run_batch(batch, result));
    // Replaces the count just reported by the total over the batch: affected counts of 1, 0 and 2
    // make 3.
    if (result)
        SQLNRows = std::reduce(result.affected.begin(), result.affected.end());
    return result;
}

bool Transaction::execute_script(const QString& sql) {
    return report(session_->run_script(sql));
}

bool Transaction::hold_rows(const QString& table, const QString& condition, const SqlArguments& arguments) {
    // Outside a transaction a lock would end together with its own statement and protect nothing.
    if (!in_transaction())
        return report(Status::failure("只有在事务中才能锁定记录。"));
    // The driver's clause is appended right after the condition, which must therefore be able to
    // stand last in the SELECT. The constant 1 is enough, since only the locks and the number of
    // rows matter.
    const QString hold = session_->driver() ? session_->driver()->hold_clause() : QString();
    return report(session_->run("SELECT 1 FROM " + table + " WHERE " + condition + hold, arguments));
}

bool Transaction::hold_table(const QString& table) {
    return change_setting(session_->driver() ? session_->driver()->hold_table_statement(table) : QString(),
                          "只有在事务中才能锁定记录。");
}

bool Transaction::change_setting(const QString& statement, const char* refusal) {
    // Refused before looking at the statement, so a call without an open guard fails on every
    // database, even one that would have nothing to do.
    if (!in_transaction())
        return report(Status::failure(refusal));
    // An empty text means that the driver has nothing to run for this, and counts as done.
    return statement.isEmpty() || report(session_->run(statement, {}));
}

bool Transaction::allow_working_memory(int megabytes) {
    return change_setting(session_->driver() ? session_->driver()->working_memory_statement(megabytes)
                                             : QString(),
                          "只有在事务中才能调整工作内存。");
}

bool Transaction::allow_parallel_sums() {
    return change_setting(session_->driver() ? session_->driver()->parallel_sums_statement() : QString(),
                          "只有在事务中才能调整读取方式。");
}

bool Transaction::plans_by_counts() const {
    return session_->driver() && session_->driver()->plans_by_counts();
}

bool Transaction::count_anew(const QString& tables) {
    // Without a connection `plans_by_counts` is false, so this succeeds and does nothing.
    return !plans_by_counts() || execute("ANALYZE " + tables);
}

bool Transaction::prepare_new_database() {
    return report(session_->prepare_new_database());
}

std::optional<QStringList> Transaction::table_names() {
    const auto rows = select_all(session_->driver() ? session_->driver()->table_names_query() : QString());
    if (!rows)
        return std::nullopt;
    QStringList names;
    for (const SqlRow& row : *rows)
        names << row[0].text();
    // Sorted here, so that the order does not hang on how either database collates names.
    names.sort();
    return names;
}

std::optional<std::vector<ForeignKey>> Transaction::foreign_keys(const QString& table) {
    // Of the columns of this query the first tells the keys apart; then come the own column, the
    // referred table and the referred column.
    const auto rows = select_all(session_->driver() ? session_->driver()->foreign_keys_query() : QString(),
                                 {{"table", table}});
    if (!rows)
        return std::nullopt;
    std::vector<ForeignKey> keys;
    for (qsizetype row = 0; row < std::ssize(*rows); ++row) {
        const SqlRow& column = (*rows)[row];
        // Rows of one key must follow each other, as a change in the first column starts a new
        // key. Rows (1, a, t, x), (1, b, t, y), (2, c, u, z) give two keys, the first with columns
        // a and b. The test for row 0 comes first because there is no row before it, nor a key to
        // add to.
        if (row == 0 || column[0] != (*rows)[row - 1][0])
            keys.push_back({{}, column[2].text(), {}});
        keys.back().columns << column[1].text();
        keys.back().referred_columns << column[3].text();
    }
    return keys;
}

// Reports nothing, so `SQLCode` stays as it was.
TransactionGuard::TransactionGuard(Transaction& transaction) : transaction_(transaction) {
    transaction_.session_->begin();
}

bool TransactionGuard::commit() {
    // The guard counts as ended before the commit runs, so the destructor does not roll back
    // afterwards, even if the commit failed. A second commit fails without reaching the session.
    return transaction_.report(std::exchange(open_, false) ? transaction_.session_->commit()
                                                           : Status::failure("事务已经结束。"));
}

void TransactionGuard::refuse(const QString& reason) {
    // Reported before the rollback, which leaves the members alone, so the reason is what the
    // caller finds. On a guard that has already ended the reason is still reported, but nothing is
    // rolled back.
    transaction_.report(transaction_.session_->noted(Status::failure(reason)));
    rollback();
}

void TransactionGuard::rollback() {
    // The destructor comes through here too; the exchange makes it do nothing after a commit or an
    // earlier rollback.
    if (std::exchange(open_, false))
        transaction_.session_->rollback();
}

} // namespace riri
