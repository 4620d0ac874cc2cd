#pragma once

#include "runtime/db/driver.h"

#include <libpq-fe.h>

#include <deque>
#include <memory>

/// The connection that a PostgreSQL driver and its statements share. Private to this library.
namespace riri::db::postgres {

struct ResultClearing {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClearing>;

/// An open connection.
class Link {
public:
    /// Opens a connection, ready for our statements; a link that is not open tells why in `failure`.
    static std::shared_ptr<Link> connect(const ConnectionSettings& settings, Status& status);

    explicit Link(PGconn* connection) : connection_(connection) {}
    ~Link() { PQfinish(connection_); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool is_open() const { return PQstatus(connection_) == CONNECTION_OK; }

    /// How a command ended that the server answered with `result`.
    Status status_of(PGresult* result) const;
    /// Why the server refused, or why it cannot be asked: with no result, as libpq tells it.
    Status failure(const PGresult* result = nullptr) const;

    Status run(const QByteArray& script) {
        return status_of(Result(PQexec(handle(), script.constData())).get());
    }

    /// A refusal leaves an open transaction as it was.
    Status prepare(const QByteArray& name, const QByteArray& text, const std::vector<Oid>& types);
    /// Runs `work` so that its refusal leaves an open transaction as it was. `first` goes to the server
    /// before it, with the savepoint that this takes.
    Status unspoilt(QByteArray first, const std::function<Status()>& work);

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
    explicit Arrival(Link& link);
    ~Arrival();
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    /// None once the statement is done.
    Result next();
    void hold_the_rest();

private:
    Link& link_;
    std::deque<Result> held_;
};

} // namespace riri::db::postgres
