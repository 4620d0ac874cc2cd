#include "runtime/db/postgres_copy.h"
#include "runtime/db/postgres_statement.h"
#include "runtime/db/statement_texts.h"

#include <optional>

namespace riri::db {
namespace {

using namespace postgres;

class PostgresDriver final : public Driver {
public:
    Dbms dbms() const override { return Dbms::PostgreSQL; }
    bool is_open() const override { return link_ && link_->is_open(); }

    Status open(const ConnectionSettings& settings) override {
        Status status;
        link_ = Link::connect(settings, status);
        copying_.emplace(link_);
        return status;
    }

    std::shared_ptr<Statement> statement(const QString& sql) override {
        return std::make_shared<PostgresStatement>(link_, sql);
    }

    Status send_each(std::span<const BatchStep> steps, BatchResult& result) override {
        return send_pipelined(*link_, steps, result);
    }
    Status send_rows(std::span<const BatchStep> rows, RowsSent& sent) override {
        return copying_->send(rows, sent);
    }
    bool columns_unchanged(const SqlInsertion& into) override { return copying_->columns_unchanged(into); }
    Refusal refusal() const override { return Refusal::SpoilsTheTransaction; }
    Status savepoint(SavepointStep step) override { return link_->run(savepoint_text(step).toUtf8()); }

    Status run_script(const QString& sql) override {
        // A script may change the tables.
        copying_->forget_columns();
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
    bool plans_by_counts() const override { return true; }
    CounterKeeping counter_keeping() const override { return CounterKeeping::OnSecondConnection; }

private:
    std::shared_ptr<Link> link_;
    std::optional<Copying> copying_;
};

} // namespace

std::unique_ptr<Driver> make_postgres_driver() {
    return std::make_unique<PostgresDriver>();
}

} // namespace riri::db
