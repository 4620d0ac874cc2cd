/*
 * Lets the rows of a statement be read as they arrive while the connection still serves other
 * commands, which first move the remaining rows into `held_`.
 */
#include "runtime/db/postgres_link.h"

namespace riri::db::postgres {

PGconn* Link::handle() {
    if (arriving_)
        arriving_->hold_the_rest();
    return connection_;
}

Link::Arrival::Arrival(Link& link) : link_(link) {
    link_.arriving_ = this;
    PQsetSingleRowMode(link_.connection_);
}

Link::Arrival::~Arrival() {
    while (next()) {
    }
}

Result Link::Arrival::next() {
    if (!held_.empty()) {
        Result first = std::move(held_.front());
        held_.pop_front();
        return first;
    }
    // This arrival has ended or had its rest held, so reading on could take another command's
    // results.
    if (link_.arriving_ != this)
        return {};
    Result answer(PQgetResult(link_.connection_));
    if (!answer)
        link_.arriving_ = nullptr;
    return answer;
}

void Link::Arrival::hold_the_rest() {
    while (Result answer{PQgetResult(link_.connection_)})
        held_.push_back(std::move(answer));
    link_.arriving_ = nullptr;
}

} // namespace riri::db::postgres
