#include "runtime/db/postgres_link.h"

namespace riri::db::postgres {

// A savepoint that only prepares writes nothing, and so costs the server no entry in its list of the
// transaction's parts.
Status Link::unspoilt(QByteArray first, const std::function<Status()>& work) {
    const bool in_transaction = PQtransactionStatus(handle()) == PQTRANS_INTRANS;
    if (in_transaction)
        first += "SAVEPOINT attempt";
    if (!first.isEmpty())
        if (Status status = run(first); !status)
            return status;
    const Status done = work();
    if (!in_transaction)
        return done;
    const Status ended = run(done ? "RELEASE attempt" : "ROLLBACK TO attempt; RELEASE attempt");
    return done ? ended : done;
}

} // namespace riri::db::postgres
