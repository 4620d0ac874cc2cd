/*
 * Prepares a statement once for each set of parameter types, runs it, hands its rows to a reader,
 * and sends whole batches through libpq's pipeline mode. A run takes the types of its values, lets
 * `prepare` find or add an entry in `variants_`, lays the values out for that entry's binding and
 * reads the answers through `read_each`. A batch does the same for its steps, but prepares them
 * all before it sends the first. The link hands out the statements' names and is told when one is
 * no longer needed.
 */
#include "runtime/db/postgres_statement.h"

#include <optional>
#include <utility>

namespace riri::db::postgres {

// The text gathered in `deallocations_` goes ahead of the attempt, and the exchange empties it so
// that it is sent once. Inside a transaction `unspoilt` sets a savepoint, without which a refused
// binding would abort the transaction and the next binding could not be tried.
Status Link::prepare(const QByteArray& name, const QByteArray& text, const Types& types) {
    return unspoilt(std::exchange(deallocations_, {}), [&] {
        return status_of(
            Result(PQprepare(handle(), name.constData(), text.constData(), int(types.size()), types.data()))
                .get());
    });
}

PostgresStatement::~PostgresStatement() {
    for (const auto& [types, prepared] : variants_)
        link_->forget(prepared.name);
}

Status PostgresStatement::describe(std::vector<SqlColumn>& columns) {
    // With every type unknown, the first variant already prepared will do, whatever its types.
    const Prepared* prepared = nullptr;
    if (Status status = prepare(Types(sql.names().size(), any_type), prepared); !status)
        return status;
    const Result result(PQdescribePrepared(link_->handle(), prepared->name.constData()));
    columns = columns_of(result.get());
    return link_->status_of(result.get());
}

// Sets `prepared` only on success. The pointer stays good while the statement lives, since a map
// does not move its entries; a batch relies on this when it prepares one statement several times.
Status PostgresStatement::prepare(Types types, const Prepared*& prepared) {
    for (const auto& [known, variant] : variants_)
        if (serves(known, types)) {
            prepared = &variant;
            return {};
        }
    // A null takes the type last seen in its place. After (int4, numeric), a row of (int8, null)
    // is prepared as (int8, numeric), which then also serves rows whose second value is there. A
    // place that has held only nulls stays `any_type`.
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
        // Only an error of no known kind leads on to the next, more lenient binding. Success ends
        // the search, and so does a failure such as a lost connection.
        if (status.error != SqlError::Other)
            break;
    }
    return status;
}

template <class Row>
Status PostgresStatement::run_with(const SqlRow& values, const std::function<bool(Row&)>& reader) {
    const Prepared* prepared = nullptr;
    if (Status status = prepare(types_of(values), prepared); !status)
        return status;
    const Parameters sent(prepared->binding, values);
    if (!reader)
        return link_->status_of(
            Result(PQexecPrepared(link_->handle(), prepared->name.constData(), sent.count(),
                                  sent.starts.data(), sent.lengths.data(), sent.formats.data(), 0))
                .get());
    // Sending the text with its types makes the server plan for these very values. The last
    // successful run decides: after 1000 rows the text is sent, after 999 the prepared name.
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

template <class Row>
Status PostgresStatement::read_each(const std::function<bool(Row&)>& reader) const {
    Link::Arrival arrival(*link_);
    RowReading<Row> reading(reader);
    bool wanted = true;
    std::optional<Status> ending;
    while (const Result answer = arrival.next()) {
        const bool one_row = PQresultStatus(answer.get()) == PGRES_SINGLE_TUPLE;
        // The first result that is not a single row decides the outcome. It is set before the test
        // below reads it, so a failed result never reaches the reader.
        if (!one_row && !ending)
            ending = link_->status_of(answer.get());
        if (wanted && (one_row || *ending))
            wanted = reading.take(answer.get());
    }
    if (!ending)
        return link_->failure();
    // The rows counted are those the reader was given, which are fewer than the server's if it
    // stopped early.
    if (*ending)
        ending->rows = reading.rows();
    return *ending;
}

namespace {

/// libpq takes in the answers while it waits to send, so neither side can block the other.
bool send(Link& link, std::span<const SqlRow* const> values, std::span<const Prepared* const> prepared) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        const Parameters sent(prepared[index]->binding, *values[index]);
        if (!PQsendQueryPrepared(link.handle(), prepared[index]->name.constData(), sent.count(),
                                 sent.starts.data(), sent.lengths.data(), sent.formats.data(), 0))
            return false;
    }
    return true;
}

// In a pipeline a null result only closes one statement's answers, so the loop passes over it and
// ends at the sync. After a failure the rest is read but ignored, which keeps the first error.
// With three entries in `affected`, a failure is that of entry 3, counted from zero.
Status collect(Link& link, BatchResult& result) {
    Status status;
    while (link.is_open()) {
        const Result answer(PQgetResult(link.handle()));
        if (PQresultStatus(answer.get()) == PGRES_PIPELINE_SYNC)
            return status;
        if (!answer || !status)
            continue;
        status = link.status_of(answer.get());
        if (status)
            result.affected.push_back(status.rows);
        else if (status.error != SqlError::ConnectionLost)
            result.failed_entry = result.affected.size();
    }
    return link.failure();
}

} // namespace

// The steps' statements must be of this driver, as the cast does not check. All are prepared
// first, because `PQprepare` may not be called in pipeline mode. `made` has its full size from the
// start, so the pointers in `values` hold.
Status send_pipelined(Link& link, std::span<const BatchStep> steps, BatchResult& result) {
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
    if (!PQenterPipelineMode(link.handle()))
        return link.failure();
    // The sync goes out even if a send failed: the answers to what was sent must be read up to it
    // before libpq will leave pipeline mode. A clean `collect` then still counts as a failure, as
    // some steps never went.
    const bool sent = send(link, values, prepared);
    const Status status = PQpipelineSync(link.handle()) ? collect(link, result) : link.failure();
    PQexitPipelineMode(link.handle());
    return status && !sent ? link.failure() : status;
}

} // namespace riri::db::postgres
