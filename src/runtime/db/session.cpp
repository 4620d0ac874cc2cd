/*
 * Runs SQL through one driver, keeps its prepared statements, and nests transactions. `begin`,
 * `commit` and `rollback` count depth in `guards_`, and only the outermost level reaches the
 * driver. A failure passed to `noted` inside a transaction is kept in `soundness_`; `readiness`
 * then refuses further work until the outermost rollback clears it. Counters drawn in the
 * transaction wait in `unsaved_counters_` until a commit has stored them.
 */
#include "runtime/db/session.h"

#include <QLoggingCategory>

#include <utility>

namespace riri {

using db::Status;

namespace {

/// Queries that clerks put together would otherwise pile up without end.
constexpr qsizetype most_statements = 1000;

/// QT_LOGGING_RULES="riri.sql.debug=true" shows the statements that fail for no known reason, also those
/// whose caller says nothing.
Q_LOGGING_CATEGORY(sql_log, "riri.sql", QtInfoMsg)

Status logged(Status status, const QString& sql) {
    if (status.error == SqlError::Other)
        qCDebug(sql_log).noquote() << status.text << "in" << sql;
    return status;
}

std::unique_ptr<db::Driver> driver_named(const QString& dbms) {
    if (dbms.compare("SQLite", Qt::CaseInsensitive) == 0)
        return db::make_sqlite_driver();
    if (dbms.compare("PostgreSQL", Qt::CaseInsensitive) == 0)
        return db::make_postgres_driver();
    return nullptr;
}

/// No coefficient below it has more digits than a number keeps exactly.
constexpr std::uint64_t fewest_inexact = 1'000'000'000'000'000;

/// SQLite keeps 15 digits of a number that is not whole, and PostgreSQL is held to the same. Below a hundred
/// million they reach beyond the seven places that a column has at most.
Status check_digits(const Value& value) {
    constexpr int exact_digits = 15;
    static const Decimal always_exact_below = 100'000'000;
    const auto* number = value.get_if<Decimal>();
    if (!number)
        return {};
    // Nearly all are amounts, whose few digits tell at once.
    if (const auto parts = number->parts(); parts && parts->coefficient < fewest_inexact)
        return {};
    // Trailing zeros do not count: 123456789.1000000 has 16 digits as held but passes as
    // 123456789.1, while 123456789.1234567 is refused. A whole number passes at any length. `abs`
    // keeps a minus sign from being counted as a digit.
    if (number->abs() < always_exact_below || *number == number->truncated() ||
        number->abs().normalized().to_string().remove(u'.').size() <= exact_digits)
        return {};
    return Status::failure(QString("数字 %1 超过 %2 位，不能精确保存。")
                               .arg(number->normalized().to_string(), QString::number(exact_digits)),
                           SqlError::DoesNotFit);
}

// An entry brings either its own values or a compact row. For the row, the insertion's cells are
// positions in it, so their number, not the row's width, must match the statement's names.
Status check_entry(const db::Statement& statement, const SqlBatch::Entry& entry) {
    const std::vector<int>* cells = entry.cells ? &entry.insertion->cells() : nullptr;
    if ((cells ? std::ssize(*cells) : std::ssize(entry.values)) != statement.sql.names().size())
        return Status::failure("SQL 语句的参数个数不符。");
    if (!cells) {
        for (const Value& value : entry.values)
            if (Status status = check_digits(value); !status)
                return status;
        return {};
    }
    for (const int cell : *cells) {
        const CompactValue& kept = entry.cells[cell];
        // Only an amount can be inexact, and most are told from their parts.
        if (kept.kind() != Value::Kind::Decimal)
            continue;
        if (const auto parts = kept.held_decimal(); parts && parts->coefficient < fewest_inexact)
            continue;
        if (Status status = check_digits(kept.value()); !status)
            return status;
    }
    return {};
}

} // namespace

Status Transaction::Session::connect(const ConnectionSettings& settings) {
    disconnect();
    // Kept even if opening fails; the second connection for counters is opened with them later.
    settings_ = settings;
    auto driver = driver_named(settings.dbms);
    if (!driver)
        return Status::failure(
            QString("不支持的数据库类型 \"%1\"：dbms 应为 SQLite 或 PostgreSQL。").arg(settings.dbms));
    const Status status = driver->open(settings);
    // Only an open driver is kept, so after a failed attempt `readiness` reports a lost
    // connection.
    if (status)
        driver_ = std::move(driver);
    return status;
}

// An open transaction is rolled back while there is still a driver to do it. The last line then
// marks that transaction as failed, so that it cannot carry on over a new connection as if its
// earlier work were still there.
void Transaction::Session::disconnect() {
    if (driver_ && in_transaction())
        roll_back_outermost();
    statements_.clear();
    unsaved_counters_.clear();
    counter_session_.reset();
    driver_.reset();
    noted(readiness());
}

Status Transaction::Session::readiness() const {
    // Asked first, so that later calls report what first went wrong and not what followed from it.
    if (!soundness_)
        return soundness_;
    if (!driver_ || !driver_->is_open())
        return Status::failure("数据库未连接。", SqlError::ConnectionLost);
    return {};
}

// Keeps only the first failure, and none outside a transaction. The status is returned unchanged,
// so calls can be wrapped in it.
Status Transaction::Session::noted(Status status) {
    if (!status && in_transaction() && soundness_)
        soundness_ = status;
    return status;
}

// Statements are found by their exact text. When the store is full all are dropped at once; those
// still in use, as in a batch being put together, live on through their shared pointers.
std::shared_ptr<db::Statement> Transaction::Session::statement(const QString& sql) {
    if (auto known = statements_.value(sql))
        return known;
    if (statements_.size() >= most_statements)
        statements_.clear();
    return statements_[sql] = driver_->statement(sql);
}

Status Transaction::Session::run(const QString& sql, const SqlArguments& arguments,
                                 const SqlRowReader& reader) {
    return run_bound(sql, arguments, [&](db::Statement& prepared, const SqlRow& values) {
        return prepared.run(values, reader);
    });
}

Status Transaction::Session::run(const QString& sql, const SqlArguments& arguments,
                                 const CompactRowReader& reader) {
    return run_bound(sql, arguments, [&](db::Statement& prepared, const SqlRow& values) {
        return prepared.run_compact(values, reader);
    });
}

// Puts the arguments in the order of the statement's names, matching them without regard to case.
// A missing one fails before anything is run; one that the statement does not name is ignored.
Status Transaction::Session::run_bound(const QString& sql, const SqlArguments& arguments,
                                       const std::function<Status(db::Statement&, const SqlRow&)>& work) {
    if (Status status = readiness(); !status)
        return noted(status);
    const auto prepared = statement(sql);
    SqlRow values;
    for (const QString& name : prepared->sql.names()) {
        const auto given = std::ranges::find_if(arguments, [&](const SqlArgument& argument) {
            return argument.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (given == arguments.end())
            return noted(logged(Status::failure("SQL 语句缺少参数 :" + name), sql));
        values.push_back(given->value);
    }
    return noted(logged(work(*prepared, values), sql));
}

Status Transaction::Session::write(const QString& sql, const SqlArguments& arguments) {
    // The digits are checked here and in batches, not in `run`, so a write that goes straight to
    // `run` skips the check.
    for (const SqlArgument& argument : arguments)
        if (Status status = check_digits(argument.value); !status)
            return noted(status);
    const auto work = [&] { return run(sql, arguments); };
    // Beginning a transaction stores the counters, and no row may reach the file before its id has.
    return unsaved_counters_.isEmpty() ? work() : atomically(work);
}

Status Transaction::Session::run_batch(const SqlBatch& batch, BatchResult& result) {
    // An empty batch still reports a lost connection or a failed transaction. Returning here also
    // means that the log line below has an entry to name.
    if (batch.entries().empty())
        return noted(readiness());
    return atomically([&] {
        std::vector<db::BatchStep> steps;
        steps.reserve(batch.entries().size());
        for (const SqlBatch::Entry& entry : batch.entries()) {
            // The rows of one table share their statement's text, which need not be looked up again.
            const QString* last = steps.empty() ? nullptr : &batch.entries()[steps.size() - 1].sql;
            // Comparing address and length is enough to spot a shared string. Equal text held
            // elsewhere merely costs a lookup.
            const bool repeats =
                last && entry.sql.constData() == last->constData() && entry.sql.size() == last->size();
            auto prepared = repeats ? steps.back().statement : statement(entry.sql);
            // Every entry is checked before the first step is run, and the index of the one
            // refused is the number of steps made so far.
            if (Status status = check_entry(*prepared, entry); !status) {
                result.failed_entry = steps.size();
                return status;
            }
            steps.push_back({std::move(prepared), entry.cells ? nullptr : &entry.values,
                             entry.insertion.get(), entry.cells});
        }
        const Status status = db::run_batch(*driver_, steps, result);
        // If no entry is known to have failed, the first one's text is logged.
        return logged(status, batch.entries()[result.failed_entry.value_or(0)].sql);
    });
}

Status Transaction::Session::run_script(const QString& sql) {
    // A script may change the tables that they were prepared for.
    statements_.clear();
    return atomically([&] { return driver_->run_script(sql); });
}

Status Transaction::Session::describe(const QString& sql, std::vector<SqlColumn>& columns) {
    // A failure here is returned but not noted, so it does not mark the transaction as failed.
    const Status status = readiness();
    return status ? statement(sql)->describe(columns) : status;
}

// `begin` returns nothing, so its failure is picked up from `readiness`. `commit` is called in any
// case, to balance `begin`: after a failure it finds the session unsound, rolls back and returns
// the first error. Nested in another transaction, failed work therefore dooms the outer one too.
Status Transaction::Session::atomically(const std::function<Status()>& work) {
    begin();
    Status status = noted(readiness());
    if (status)
        status = noted(work());
    const Status committed = commit();
    return committed ? status : committed;
}

void Transaction::Session::begin() {
    // The count rises before the driver is asked, so that a failure to begin is noted as belonging
    // to this transaction.
    if (guards_++ == 0)
        noted(begin_outermost());
}

Status Transaction::Session::begin_outermost() {
    Status status = readiness();
    if (status)
        status = driver_->begin();
    if (status)
        status = store_unsaved_counters();
    // Set after the counters are stored and before any work, so that rolling back to it undoes the
    // work but leaves the transaction open for storing counters.
    if (status && driver_->counter_keeping() == db::CounterKeeping::StoredAgainAfterRollback)
        status = driver_->run_script("SAVEPOINT work");
    return status;
}

// Each path lowers `guards_` once: here on success, in `rollback` on failure. At depth 2 with
// failed work, the inner call only goes down to 1, and the outer one finds the failure still noted
// and rolls back for real.
Status Transaction::Session::commit() {
    Status status = readiness();
    if (status && guards_ == 1)
        status = driver_->commit();
    if (!status) {
        noted(status);
        rollback();
    } else if (--guards_ == 0) {
        unsaved_counters_.clear();
        counters_are_new_ = false;
    }
    return status;
}

void Transaction::Session::rollback() {
    // Has an effect only if nothing failed before. It makes an inner rollback bind the outer
    // levels, whose `commit` will then fail.
    noted(Status::failure("事务已被回滚。"));
    if (--guards_ > 0)
        return;
    // The driver is gone if the session was disconnected during the transaction, and the work was
    // rolled back then.
    if (driver_)
        roll_back_outermost();
    soundness_ = {};
}

/// The work goes and the counters stay. Where even they cannot be written, the next transaction tries again.
void Transaction::Session::roll_back_outermost() {
    // A counter table made in this transaction vanishes with it, so there is nothing left to store
    // the numbers in.
    if (std::exchange(counters_are_new_, false))
        unsaved_counters_.clear();
    // Ends in a commit that holds the counters alone: if 8 was drawn and the work is undone, the
    // next draw still gives 9. If a step fails, the rest are skipped and everything is rolled
    // back.
    if (!unsaved_counters_.isEmpty() && driver_->run_script("ROLLBACK TO work") && store_unsaved_counters() &&
        driver_->commit())
        unsaved_counters_.clear();
    else
        driver_->run_script("ROLLBACK");
}

} // namespace riri
