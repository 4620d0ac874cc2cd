#include "runtime/db/driver.h"
#include "runtime/db/sqlite_values.h"
#include "runtime/db/statement_texts.h"

#include <QFileInfo>

#include <map>

namespace riri::db {
namespace {

using Connection = std::shared_ptr<sqlite3>;
using Compiled =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* compiled) { sqlite3_finalize(compiled); })>;

// The cache holds the payroll save of a unit of a few thousand, so that readers are shut out only while it
// commits; a far larger save writes pages out sooner. The SELECT finds out whether the file is a database
// at all.
constexpr auto connection_setup = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA synchronous = EXTRA;
    PRAGMA case_sensitive_like = ON;
    PRAGMA cache_size = -16384;
    PRAGMA temp_store = MEMORY;
    SELECT count(*) FROM sqlite_schema)";

SqlError error_kind(int extended_code) {
    switch (extended_code) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return SqlError::UniqueKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return SqlError::ForeignKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return SqlError::NotNull;
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_TOOBIG:
        return SqlError::DoesNotFit;
    case SQLITE_READONLY_DBMOVED:
        return SqlError::ConnectionLost;
    default:
        return (extended_code & 0xff) == SQLITE_BUSY ? SqlError::Busy : SqlError::Other;
    }
}

Status last_failure(const Connection& connection) {
    const int code = sqlite3_extended_errcode(connection.get());
    QString text = QString::fromUtf8(sqlite3_errmsg(connection.get()));
    if (code == SQLITE_FULL || code == SQLITE_IOERR_WRITE)
        text.prepend("无法写入数据库文件，请检查磁盘空间。\r\n");
    return {error_kind(code), text, code};
}

class SqliteStatement final : public Statement {
public:
    SqliteStatement(Connection connection, const QString& text)
        : Statement(text), connection_(std::move(connection)) {}

    Status run(const SqlRow& values, const SqlRowReader& reader) override {
        return with_compiled([&](sqlite3_stmt* compiled) { return step_through(compiled, values, reader); });
    }

    Status run_compact(const SqlRow& values, const CompactRowReader& reader) override {
        return with_compiled([&](sqlite3_stmt* compiled) { return step_through(compiled, values, reader); });
    }

    /// Runs those of the first steps that are this statement's, and notes what each has touched.
    Status run_leading(std::span<const BatchStep> steps, std::vector<std::int64_t>& affected) {
        return with_compiled([&](sqlite3_stmt* compiled) {
            const SqlRow* bound = nullptr;
            SqlRow made;
            for (auto step = steps.begin(); step != steps.end() && step->statement.get() == this; ++step) {
                // Values made from cells take the place of the last ones, which are then no guide.
                const SqlRow& values = values_of(*step, made);
                const Status status =
                    step_through(compiled, values, SqlRowReader(), step->cells ? nullptr : bound);
                if (!status)
                    return status;
                affected.push_back(status.rows);
                bound = step->cells ? nullptr : step->values;
                sqlite3_reset(compiled);
            }
            return Status{};
        });
    }

    Status describe(std::vector<SqlColumn>& columns) override {
        Compiled compiled;
        const Status status = compile(compiled);
        if (status)
            columns = sqlite::columns_of(compiled.get());
        return status;
    }

private:
    Status with_compiled(const auto& work) {
        // Taken out while it runs, because a reader may run this very statement.
        Compiled compiled = std::move(idle_);
        if (!compiled)
            if (Status status = compile(compiled); !status)
                return status;
        const Status status = work(compiled.get());
        sqlite3_reset(compiled.get());
        sqlite3_clear_bindings(compiled.get());
        idle_ = std::move(compiled);
        return status;
    }

    Status compile(Compiled& compiled) const {
        std::vector<qsizetype> numbers;
        for (const auto& slot : sql.slots())
            numbers.push_back(slot.name);
        const QByteArray text = sql.numbered('?', numbers);
        const char* rest = text.constData();
        Compiled second;
        for (Compiled* target : {&compiled, &second}) {
            sqlite3_stmt* made = nullptr;
            if (sqlite3_prepare_v2(connection_.get(), rest, -1, &made, &rest) != SQLITE_OK)
                return last_failure(connection_);
            target->reset(made);
        }
        return compiled && !second ? Status{} : Status::failure("一次只能执行一条 SQL 语句。");
    }

    /// `bound` is what the statement still holds from its last run. The rows of a save differ in few values.
    template <class Row>
    Status step_through(sqlite3_stmt* compiled, const SqlRow& values, const std::function<bool(Row&)>& reader,
                        const SqlRow* bound = nullptr) const {
        for (int index = 0; index < std::ssize(values); ++index)
            if (!bound || (*bound)[index] != values[index])
                if (sqlite::bind(compiled, index + 1, values[index]) != SQLITE_OK)
                    return last_failure(connection_);

        Status status;
        int code = sqlite3_step(compiled);
        const auto columns = code == SQLITE_ROW ? sqlite::columns_of(compiled) : std::vector<SqlColumn>();
        const bool writes = !sqlite3_stmt_readonly(compiled);
        std::vector<std::conditional_t<std::is_same_v<Row, CompactRow>, CompactColumnTexts, ColumnTexts>>
            texts(columns.size());
        bool reading = bool(reader);
        for (Row row; code == SQLITE_ROW; code = sqlite3_step(compiled)) {
            ++status.rows;
            if (!reading)
                continue;
            sqlite::read_row(compiled, columns, texts, row);
            reading = reader(row);
            // Only its last step tells whether a write was stored.
            if (!reading && !writes)
                return status;
        }
        if (code != SQLITE_DONE)
            return last_failure(connection_);
        if (writes)
            status.rows = sqlite3_changes64(connection_.get());
        return status;
    }

    Connection connection_;
    Compiled idle_;
};

class SqliteDriver final : public Driver {
public:
    Dbms dbms() const override { return Dbms::SQLite; }
    bool is_open() const override { return bool(connection_); }

    Status open(const ConnectionSettings& settings) override {
        const QFileInfo file(settings.database.isEmpty() ? settings.parameters : settings.database);
        if (!file.isFile())
            return Status::failure("数据库文件不存在：" + settings.database);

        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(file.absoluteFilePath().toUtf8().constData(), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        connection_.reset(opened, sqlite3_close_v2);
        if (code != SQLITE_OK || sqlite::supply_functions(opened) != SQLITE_OK)
            return last_failure(connection_);
        sqlite3_busy_timeout(opened, int(longest_wait.count()));
        // A misspelt name in double quotes is an error, not a text.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        return run_script(connection_setup);
    }

    std::shared_ptr<Statement> statement(const QString& sql) override {
        return std::make_shared<SqliteStatement>(connection_, sql);
    }

    Status send_each(std::span<const BatchStep> steps, BatchResult& result) override {
        for (std::size_t done = 0; done < steps.size();) {
            auto& statement = static_cast<SqliteStatement&>(*steps[done].statement);
            const std::size_t before = result.affected.size();
            if (Status status = statement.run_leading(steps.subspan(done), result.affected); !status) {
                result.failed_entry = result.affected.size();
                return status;
            }
            done += result.affected.size() - before;
        }
        return {};
    }

    /// In statements of many rows each. SQLite does not say which row of a statement it refused, but takes
    /// back the whole statement and keeps the transaction.
    Status send_rows(std::span<const BatchStep> rows, RowsSent& sent) override {
        const SqlInsertion& into = *rows.front().insertion;
        const auto columns = std::max<std::size_t>(into.columns().size(), 1);
        const auto variables =
            std::size_t(sqlite3_limit(connection_.get(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
        const std::size_t most = std::clamp<std::size_t>(variables / columns, 1, rows_per_insert);
        for (std::size_t start = 0; start < rows.size(); start += most) {
            const auto part = rows.subspan(start, std::min(most, rows.size() - start));
            sqlite3_stmt* insert = nullptr;
            Status status = compiled_insert(into, part.size(), insert);
            if (status)
                status = insert_part(insert, part);
            if (!status) {
                sent.stored = start;
                // A failure such as a full disk ends the whole transaction.
                if (sqlite3_get_autocommit(connection_.get()))
                    sent.refused = start;
                return status;
            }
        }
        return {};
    }

    bool columns_unchanged(const SqlInsertion& /*into*/) override { return true; }
    Refusal refusal() const override { return Refusal::TakesBackTheStatement; }
    Status savepoint(SavepointStep step) override { return run_script(savepoint_text(step)); }

    Status run_script(const QString& sql) override {
        const int code = sqlite3_exec(connection_.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        return code == SQLITE_OK ? Status{} : last_failure(connection_);
    }

    // Two clerks who both read before they ask to write would wait for each other.
    Status begin() override { return run_script("BEGIN IMMEDIATE"); }
    Status commit() override { return run_script("COMMIT"); }
    Status store_functions() override { return {}; }

    QString table_names_query() const override {
        return "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT GLOB 'sqlite_*'";
    }
    // A key that names no columns of the table it refers to means that table's primary key.
    QString foreign_keys_query() const override {
        return "SELECT fk.id, fk.\"from\", fk.\"table\", coalesce(fk.\"to\", own.name) "
               "FROM pragma_foreign_key_list(:table) AS fk "
               "LEFT JOIN pragma_table_info(fk.\"table\") AS own ON own.pk = fk.seq + 1 "
               "ORDER BY fk.id, fk.seq";
    }

    // A transaction holds the whole file.
    QString hold_clause() const override { return {}; }
    QString hold_table_statement(const QString& /*table*/) const override { return {}; }
    QString working_memory_statement(int /*megabytes*/) const override { return {}; }
    QString parallel_sums_statement() const override { return {}; }
    bool plans_by_counts() const override { return false; }
    CounterKeeping counter_keeping() const override { return CounterKeeping::StoredAgainAfterRollback; }

private:
    Status insert_part(sqlite3_stmt* insert, std::span<const BatchStep> part) {
        int position = 0;
        Status status;
        const auto bound = [&](int code) {
            if (code != SQLITE_OK)
                status = last_failure(connection_);
            return bool(status);
        };
        for (const BatchStep& step : part) {
            if (step.cells) {
                for (const int cell : step.insertion->cells())
                    if (!bound(held_.bind(insert, ++position, step.cells[cell])))
                        break;
            } else {
                for (const Value& value : *step.values)
                    if (!bound(held_.bind(insert, ++position, value)))
                        break;
            }
            if (!status)
                break;
        }
        if (status && sqlite3_step(insert) != SQLITE_DONE)
            status = last_failure(connection_);
        sqlite3_reset(insert);
        // The statement is kept with bindings into bytes that the next part puts to other use, which is no
        // harm: a part binds every value of its statement before it steps, and a statement reads them only
        // then.
        held_.release();
        return status;
    }

    Status compiled_insert(const SqlInsertion& into, std::size_t rows, sqlite3_stmt*& insert) {
        const QString key = into.sql() + u'#' + QString::number(rows);
        if (const auto known = inserts_.find(key); known != inserts_.end()) {
            insert = known->second.get();
            return {};
        }
        const QString sql = insert_text(into.table(), into.columns(), qsizetype(rows), Marks::Positional);
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v3(connection_.get(), sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT,
                               &made, nullptr) != SQLITE_OK) {
            sqlite3_finalize(made);
            return last_failure(connection_);
        }
        // A batch ends in a part of its own size.
        if (inserts_.size() >= most_inserts_kept)
            inserts_.clear();
        insert = made;
        inserts_[key].reset(made);
        return {};
    }

    /// As many as make one statement fastest, where the columns leave room for them.
    static constexpr std::size_t rows_per_insert = 1000;
    static constexpr std::size_t most_inserts_kept = 32;

    Connection connection_;
    std::map<QString, Compiled> inserts_;
    sqlite::HeldValues held_;
};

} // namespace

std::unique_ptr<Driver> make_sqlite_driver() {
    return std::make_unique<SqliteDriver>();
}

} // namespace riri::db
