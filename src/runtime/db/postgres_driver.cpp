#include "runtime/db/driver.h"
#include "runtime/db/postgres_values.h"

#include <QRegularExpression>

#include <deque>
#include <optional>
#include <utility>

namespace riri::db {
namespace {

using namespace postgres;
using Result = std::unique_ptr<PGresult, decltype([](PGresult* result) { PQclear(result); })>;

// Compiling a statement to machine code takes longer than any of ours runs. The database's checks of what the
// rows of a run name are written for read committed, where each statement sees what other clerks have
// committed, and refuse at a higher level what they cannot see. So whatever level the server, the database,
// the role or dbparm would give a session, each statement outside a transaction works at read committed, and
// each transaction says so when it begins.
constexpr auto connection_setup = R"(
    SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED;
    SET DateStyle = 'ISO, YMD';
    SET bytea_output = hex;
    SET standard_conforming_strings = on;
    SET jit = off;
    SET lock_timeout = %1;
    SELECT set_config('search_path', current_setting('search_path') || ', pg_catalog', false))";

/// By SQLSTATE, or by its first characters.
constexpr std::pair<const char*, SqlError> error_kinds[] = {
    {"23505", SqlError::UniqueKey},  {"23503", SqlError::ForeignKey}, {"23502", SqlError::NotNull},
    {"23514", SqlError::DoesNotFit}, {"22001", SqlError::DoesNotFit}, {"22003", SqlError::DoesNotFit},
    {"55P03", SqlError::Busy},       {"40", SqlError::Busy},          {"57P", SqlError::ConnectionLost},
};

/// An open connection, which the driver and its statements share.
class Link {
public:
    explicit Link(PGconn* connection) : connection_(connection) {}
    ~Link() { PQfinish(connection_); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool is_open() const { return PQstatus(connection_) == CONNECTION_OK; }

    Status status_of(PGresult* result) const {
        const ExecStatusType outcome = PQresultStatus(result);
        if (outcome == PGRES_COMMAND_OK || outcome == PGRES_TUPLES_OK)
            return {.rows = std::atoll(PQcmdTuples(result))};
        return failure(result);
    }

    Status failure(const PGresult* result = nullptr) const {
        const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        Status status =
            Status::failure(QString::fromUtf8(message ? message : PQerrorMessage(connection_)).trimmed());
        const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (const int number = state.toInt())
            status.code = number;
        for (const auto& [start, kind] : error_kinds)
            if (state.startsWith(start))
                status.error = kind;
        if (!is_open())
            status.error = SqlError::ConnectionLost;
        return status;
    }

    Status run(const QByteArray& script) {
        return status_of(Result(PQexec(handle(), script.constData())).get());
    }

    /// A refusal leaves an open transaction as it was.
    Status prepare(const QByteArray& name, const QByteArray& text, const Types& types) {
        const bool in_transaction = PQtransactionStatus(handle()) == PQTRANS_INTRANS;
        const QByteArray first =
            std::exchange(deallocations_, {}) + (in_transaction ? "SAVEPOINT attempt" : "");
        if (!first.isEmpty())
            if (Status status = run(first); !status)
                return status;
        const Status prepared = status_of(
            Result(PQprepare(handle(), name.constData(), text.constData(), int(types.size()), types.data()))
                .get());
        if (!in_transaction)
            return prepared;
        const Status ended = run(prepared ? "RELEASE attempt" : "ROLLBACK TO attempt; RELEASE attempt");
        return prepared ? ended : prepared;
    }

    QByteArray new_statement_name() { return 's' + QByteArray::number(++statements_named_); }
    /// Takes effect with the next `prepare`, when the connection is known to take commands.
    void forget(const QByteArray& name) { deallocations_ += "DEALLOCATE " + name + ';'; }

    class Arrival;
    /// The connection, ready for a command: the rows of a statement that are still to arrive are taken in
    /// first.
    PGconn* handle();

private:
    PGconn* const connection_;
    std::int64_t statements_named_ = 0;
    QByteArray deallocations_;
    Arrival* arriving_ = nullptr;
};

/// The results of a statement that has been sent, whose rows arrive one at a time, so that a large result
/// is never held whole beside the rows that are made of it. The connection takes no other command until
/// they all have: one sent meanwhile, as by a reader of these rows, has the rest held here first.
class Link::Arrival {
public:
    /// Right after the statement is sent.
    explicit Arrival(Link& link) : link_(link) {
        link_.arriving_ = this;
        PQsetSingleRowMode(link_.connection_);
    }
    ~Arrival() {
        while (next()) {
        }
    }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    /// None once the statement is done.
    Result next() {
        if (!held_.empty()) {
            Result first = std::move(held_.front());
            held_.pop_front();
            return first;
        }
        if (link_.arriving_ != this)
            return {};
        Result answer(PQgetResult(link_.connection_));
        if (!answer)
            link_.arriving_ = nullptr;
        return answer;
    }

    void hold_the_rest() {
        while (Result answer{PQgetResult(link_.connection_)})
            held_.push_back(std::move(answer));
        link_.arriving_ = nullptr;
    }

private:
    Link& link_;
    std::deque<Result> held_;
};

PGconn* Link::handle() {
    if (arriving_)
        arriving_->hold_the_rest();
    return connection_;
}

struct Prepared {
    QByteArray name;
    Binding binding;
    /// As it was prepared, with its parameters numbered.
    QByteArray text;
};

class PostgresStatement final : public Statement {
public:
    PostgresStatement(std::shared_ptr<Link> link, const QString& text)
        : Statement(text), link_(std::move(link)) {}

    ~PostgresStatement() override {
        for (const auto& [types, prepared] : variants_)
            link_->forget(prepared.name);
    }

    Status run(const SqlRow& values, const SqlRowReader& reader) override { return run_with(values, reader); }

    Status run_compact(const SqlRow& values, const CompactRowReader& reader) override {
        return run_with(values, reader);
    }

    Status describe(std::vector<SqlColumn>& columns) override {
        const Prepared* prepared = nullptr;
        if (Status status = prepare(Types(sql.names().size(), any_type), prepared); !status)
            return status;
        const Result result(PQdescribePrepared(link_->handle(), prepared->name.constData()));
        columns = columns_of(result.get());
        return link_->status_of(result.get());
    }

    /// Rows that differ only in where they hold nulls share a variant, or a wide table would need thousands.
    Status prepare(Types types, const Prepared*& prepared) {
        for (const auto& [known, variant] : variants_)
            if (serves(known, types)) {
                prepared = &variant;
                return {};
            }
        last_types_.resize(types.size(), any_type);
        for (std::size_t name = 0; name < types.size(); ++name)
            if (types[name] == any_type)
                types[name] = last_types_[name];
        last_types_ = types;

        const QByteArray name = link_->new_statement_name();
        Status status;
        for (const Binding& binding : bindings_to_try(sql, types)) {
            const QByteArray text = sql.numbered('$', binding.parameters);
            status = link_->prepare(name, text, binding.types);
            if (status)
                prepared = &(variants_[types] = {name, binding, text});
            if (status.error != SqlError::Other)
                break;
        }
        return status;
    }

private:
    /// Rows as values, or as a large store keeps them.
    template <class Row>
    Status run_with(const SqlRow& values, const std::function<bool(Row&)>& reader) {
        const Prepared* prepared = nullptr;
        if (Status status = prepare(types_of(values), prepared); !status)
            return status;
        const Parameters sent(prepared->binding, values);
        if (!reader)
            return link_->status_of(
                Result(PQexecPrepared(link_->handle(), prepared->name.constData(), sent.count(),
                                      sent.starts.data(), sent.lengths.data(), sent.formats.data(), 0))
                    .get());
        const bool sent_off =
            rows_last_read_ >= rows_worth_planning
                ? PQsendQueryParams(link_->handle(), prepared->text.constData(), sent.count(),
                                    prepared->binding.types.data(), sent.starts.data(), sent.lengths.data(),
                                    sent.formats.data(), 0)
                : PQsendQueryPrepared(link_->handle(), prepared->name.constData(), sent.count(),
                                      sent.starts.data(), sent.lengths.data(), sent.formats.data(), 0);
        if (!sent_off)
            return link_->failure();
        const Status status = read_each(reader);
        if (status)
            rows_last_read_ = status.rows;
        return status;
    }

    /// Takes every result, also those that the reader no longer wants, until the statement is done.
    template <class Row>
    Status read_each(const std::function<bool(Row&)>& reader) const {
        Link::Arrival arrival(*link_);
        RowReading<Row> reading(reader);
        bool wanted = true;
        std::optional<Status> ending;
        while (const Result answer = arrival.next()) {
            const bool one_row = PQresultStatus(answer.get()) == PGRES_SINGLE_TUPLE;
            if (!one_row && !ending)
                ending = link_->status_of(answer.get());
            if (wanted && (one_row || *ending))
                wanted = reading.take(answer.get());
        }
        if (!ending)
            return link_->failure();
        if (*ending)
            ending->rows = reading.rows();
        return *ending;
    }

    /// After its first few runs the server may keep to one plan for any values, made on a guess of how many
    /// rows they choose; a guess that is far out can make a large result take much longer. A statement that
    /// has read this many rows is planned for its values each time, which costs little beside reading them.
    static constexpr std::int64_t rows_worth_planning = 1000;

    std::shared_ptr<Link> link_;
    std::map<Types, Prepared> variants_;
    Types last_types_;
    std::int64_t rows_last_read_ = 0;
};

class PostgresDriver final : public Driver {
public:
    Dbms dbms() const override { return Dbms::PostgreSQL; }
    bool is_open() const override { return link_ && link_->is_open(); }

    Status open(const ConnectionSettings& settings) override {
        // libpq's own complaint would quote the options, and a password may be among them.
        const QByteArray options = settings.parameters.trimmed().toUtf8();
        PQconninfoOption* parsed = PQconninfoParse(options.constData(), nullptr);
        if (!parsed)
            return Status::failure("数据库连接参数 dbparm 的格式不正确。");
        PQconninfoFree(parsed);

        const bool has_port = settings.server.count(u':') == 1;
        // The first "dbname" is read as options; later keys replace earlier ones unless they are empty.
        const std::pair<const char*, QByteArray> pairs[] = {
            {"connect_timeout", "10"},
            {"keepalives_idle", "60"},
            {"fallback_application_name", "riri"},
            {"dbname", options},
            {"dbname", settings.database.toUtf8()},
            {"host", (has_port ? settings.server.section(u':', 0, 0) : settings.server).toUtf8()},
            {"port", (has_port ? settings.server.section(u':', 1) : QString()).toUtf8()},
            {"user", settings.login.toUtf8()},
            {"password", settings.password.toUtf8()},
            {"client_encoding", "UTF8"},
        };
        std::vector<const char*> keys, values;
        for (const auto& [key, value] : pairs) {
            keys.push_back(key);
            values.push_back(value.constData());
        }
        keys.push_back(nullptr);
        link_ = std::make_shared<Link>(PQconnectdbParams(keys.data(), values.data(), !options.isEmpty()));
        if (!link_->is_open())
            return link_->failure();
        PQsetNoticeProcessor(
            link_->handle(), [](void*, const char*) {}, nullptr);
        return run_script(QString(connection_setup).arg(longest_wait.count()));
    }

    std::shared_ptr<Statement> statement(const QString& sql) override {
        return std::make_shared<PostgresStatement>(link_, sql);
    }

    Status run_batch(std::span<const BatchStep> steps, BatchResult& result) override {
        while (result.affected.size() < steps.size()) {
            const auto rest = steps.subspan(result.affected.size());
            const std::size_t rows = insertion_run(rest);
            const Status status = rows >= fewest_rows_in_bulk
                                      ? copy(rest.first(rows), result)
                                      : run_pipelined(rest.first(single_steps(rest)), result);
            if (!status)
                return status;
        }
        return {};
    }

    Status run_script(const QString& sql) override {
        // A script may change the tables.
        column_types_.clear();
        return link_->run(sql.toUtf8());
    }
    Status begin() override { return link_->run("BEGIN ISOLATION LEVEL READ COMMITTED"); }

    // The server answers the COMMIT of an aborted transaction with success, and only its tag says otherwise.
    Status commit() override {
        const Result result(PQexec(link_->handle(), "COMMIT"));
        const Status status = link_->status_of(result.get());
        if (status && std::string_view(PQcmdStatus(result.get())) != "COMMIT")
            return Status::failure("事务已被数据库回滚。");
        return status;
    }

    Status store_functions() override { return link_->run(functions_script); }

    QString table_names_query() const override {
        return "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()";
    }
    QString foreign_keys_query() const override {
        return "SELECT k.conname::text, own.attname::text, other.relname::text, referred.attname::text "
               "FROM pg_constraint AS k "
               "CROSS JOIN LATERAL unnest(k.conkey, k.confkey) WITH ORDINALITY AS pair(own, referred, place) "
               "JOIN pg_attribute AS own ON own.attrelid = k.conrelid AND own.attnum = pair.own "
               "JOIN pg_attribute AS referred ON referred.attrelid = k.confrelid AND referred.attnum = pair.referred "
               "JOIN pg_class AS other ON other.oid = k.confrelid "
               "WHERE k.contype = 'f' AND k.conrelid = to_regclass(:table) "
               "ORDER BY k.conname, pair.place";
    }

    // Rows that refer to a held one can still be added.
    QString hold_clause() const override { return " FOR NO KEY UPDATE"; }
    // Readers go on.
    QString hold_table_statement(const QString& table) const override {
        return "LOCK TABLE " + table + " IN EXCLUSIVE MODE";
    }
    QString working_memory_statement(int megabytes) const override {
        return QString("SET LOCAL work_mem = '%1MB'").arg(megabytes);
    }
    // The planner expects a worker to hand over nearly a sum for every row that it reads, and so sums alone;
    // but a worker reads rows that were stored together and mostly share their sums. Handing a sum over costs
    // about what reading a row does.
    QString parallel_sums_statement() const override { return "SET LOCAL parallel_tuple_cost = 0.01"; }
    CounterKeeping counter_keeping() const override { return CounterKeeping::OnSecondConnection; }

private:
    Status run_pipelined(std::span<const BatchStep> steps, BatchResult& result) {
        std::vector<const Prepared*> prepared(steps.size());
        std::vector<SqlRow> made(steps.size());
        std::vector<const SqlRow*> values(steps.size());
        for (std::size_t index = 0; index < steps.size(); ++index) {
            values[index] = &values_of(steps[index], made[index]);
            auto& statement = static_cast<PostgresStatement&>(*steps[index].statement);
            if (Status status = statement.prepare(types_of(*values[index]), prepared[index]); !status) {
                result.failed_entry = result.affected.size() + index;
                return status;
            }
        }
        if (!PQenterPipelineMode(link_->handle()))
            return link_->failure();
        const bool sent = send(values, prepared);
        const Status status = PQpipelineSync(link_->handle()) ? collect(result) : link_->failure();
        PQexitPipelineMode(link_->handle());
        return status && !sent ? link_->failure() : status;
    }

    /// COPY loads rows fastest. The server names the line of a row that it refuses while it reads it, but not
    /// that of a row refused by a check that runs after the last one, such as that of a foreign key: then the
    /// rows go again as single statements, from a savepoint taken before, to find the row and the reason.
    Status copy(std::span<const BatchStep> rows, BatchResult& result) {
        if (Status status = link_->run("SAVEPOINT bulk"); !status) {
            result.failed_entry = result.affected.size();
            return status;
        }
        bool unfit = false;
        std::optional<std::size_t> refused;
        const Status status = send_copy(rows, unfit, refused);
        if (status) {
            result.affected.insert(result.affected.end(), rows.size(), 1);
            return link_->run("RELEASE bulk");
        }
        if (status.error == SqlError::ConnectionLost)
            return status;
        if (Status back = link_->run("ROLLBACK TO bulk; RELEASE bulk"); !back)
            return back;
        const bool named = !unfit && refused && *refused < rows.size();
        if (named && same_columns(*rows.front().insertion)) {
            result.affected.insert(result.affected.end(), *refused, 1);
            result.failed_entry = result.affected.size();
            return status;
        }
        // A check of the whole set may refuse what each row passes.
        const Status single = run_pipelined(rows, result);
        return unfit || named || !single ? single : status;
    }

    /// Whether the table still has the columns that its rows were sent for: values meant for other types are
    /// refused too, and then by no fault of theirs.
    bool same_columns(const SqlInsertion& into) {
        const auto known = column_types_.extract(into.sql());
        const Types* now = nullptr;
        return known && column_types(into, now) && *now == known.mapped();
    }

    /// `unfit` tells of a value that the rows must go as statements for, and `refused` is the index of the
    /// row that the server named.
    Status send_copy(std::span<const BatchStep> rows, bool& unfit, std::optional<std::size_t>& refused) {
        const SqlInsertion& into = *rows.front().insertion;
        const Types* columns = nullptr;
        if (Status status = column_types(into, columns); !status)
            return status;
        if (!std::ranges::all_of(*columns, &CopyData::takes)) {
            unfit = true;
            return Status::failure(abandoned);
        }
        const QByteArray command =
            ("COPY " + into.table() + " (" + into.columns().join(", ") + ") FROM STDIN (FORMAT binary)")
                .toUtf8();
        if (const Result started(PQexec(link_->handle(), command.constData()));
            PQresultStatus(started.get()) != PGRES_COPY_IN)
            return link_->status_of(started.get());

        PGconn* const connection = link_->handle();
        const auto put = [connection](QByteArray& bytes) {
            const bool sent = PQputCopyData(connection, bytes.constData(), int(bytes.size())) == 1;
            bytes.resize(0);
            return sent;
        };
        CopyData data;
        bool sent = true;
        SqlRow made;
        for (auto row = rows.begin(); sent && row != rows.end(); ++row) {
            unfit = !data.add(values_of(*row, made), *columns);
            if (unfit)
                break;
            if (data.bytes().size() >= copy_piece)
                sent = put(data.bytes());
        }
        if (sent && !unfit)
            data.end();
        // The server that refused a row says so when the copy ends, and reads nothing more till then.
        if (sent && put(data.bytes()))
            PQputCopyEnd(connection, unfit ? abandoned : nullptr);

        std::optional<Status> ending;
        while (const Result answer{PQgetResult(connection)}) {
            // Still reading rows where sending failed: a connection that cannot even end the copy is lost.
            if (PQresultStatus(answer.get()) == PGRES_COPY_IN) {
                if (PQputCopyEnd(connection, abandoned) != 1)
                    break;
                continue;
            }
            if (ending)
                continue;
            ending = link_->status_of(answer.get());
            if (!*ending)
                refused = refused_row(answer.get());
        }
        return ending ? *ending : link_->failure();
    }

    /// The server counts the rows of a copy from 1, in the line of the error's context.
    static std::optional<std::size_t> refused_row(const PGresult* answer) {
        static const QRegularExpression line(R"(^COPY [^,]+, line (\d+))",
                                             QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found =
            line.match(QString::fromUtf8(PQresultErrorField(answer, PG_DIAG_CONTEXT)));
        const std::size_t number = found.hasMatch() ? found.captured(1).toULongLong() : 0;
        return number > 0 ? std::optional(number - 1) : std::nullopt;
    }

    Status column_types(const SqlInsertion& into, const Types*& types) {
        if (const auto known = column_types_.find(into.sql()); known != column_types_.end()) {
            types = &known->second;
            return {};
        }
        const QByteArray probe =
            ("SELECT " + into.columns().join(", ") + " FROM " + into.table() + " WHERE false").toUtf8();
        const Result answer(PQexec(link_->handle(), probe.constData()));
        if (Status status = link_->status_of(answer.get()); !status)
            return status;
        Types found;
        for (int column = 0; column < PQnfields(answer.get()); ++column)
            found.push_back(PQftype(answer.get(), column));
        types = &(column_types_[into.sql()] = std::move(found));
        return {};
    }

    /// libpq takes in the answers while it waits to send, so neither side can block the other.
    bool send(std::span<const SqlRow* const> values, std::span<const Prepared* const> prepared) const {
        for (std::size_t index = 0; index < values.size(); ++index) {
            const Parameters sent(prepared[index]->binding, *values[index]);
            if (!PQsendQueryPrepared(link_->handle(), prepared[index]->name.constData(), sent.count(),
                                     sent.starts.data(), sent.lengths.data(), sent.formats.data(), 0))
                return false;
        }
        return true;
    }

    Status collect(BatchResult& result) const {
        Status status;
        while (link_->is_open()) {
            const Result answer(PQgetResult(link_->handle()));
            if (PQresultStatus(answer.get()) == PGRES_PIPELINE_SYNC)
                return status;
            if (!answer || !status)
                continue;
            status = link_->status_of(answer.get());
            if (status)
                result.affected.push_back(status.rows);
            else if (status.error != SqlError::ConnectionLost)
                result.failed_entry = result.affected.size();
        }
        return link_->failure();
    }

    /// Why a copy ends before its rows: they then go as statements.
    static constexpr const char* abandoned = "rows go as statements";
    /// What is sent to the server at a time.
    static constexpr qsizetype copy_piece = 1 << 20;

    std::shared_ptr<Link> link_;
    /// By the INSERT of a single row.
    std::map<QString, Types> column_types_;
};

} // namespace

std::unique_ptr<Driver> make_postgres_driver() {
    return std::make_unique<PostgresDriver>();
}

} // namespace riri::db
