/*
 * Turns the outcome of a command into a Status: the row count on success, otherwise the message,
 * the code and the kind of error that the SQLSTATE stands for.
 */
#include "runtime/db/postgres_link.h"

#include <utility>

namespace riri::db::postgres {
namespace {

/// By SQLSTATE, or by its first characters.
constexpr std::pair<const char*, SqlError> error_kinds[] = {
    {"23505", SqlError::UniqueKey},  {"23503", SqlError::ForeignKey}, {"23502", SqlError::NotNull},
    {"23514", SqlError::DoesNotFit}, {"22001", SqlError::DoesNotFit}, {"22003", SqlError::DoesNotFit},
    {"55P03", SqlError::Busy},       {"40", SqlError::Busy},          {"57P", SqlError::ConnectionLost},
};

} // namespace

Status Link::status_of(PGresult* result) const {
    const ExecStatusType outcome = PQresultStatus(result);
    if (outcome == PGRES_COMMAND_OK || outcome == PGRES_TUPLES_OK)
        return {.rows = std::atoll(PQcmdTuples(result))};
    return failure(result);
}

Status Link::failure(const PGresult* result) const {
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    Status status =
        Status::failure(QString::fromUtf8(message ? message : PQerrorMessage(connection_)).trimmed());
    const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // Only a state made of digits becomes a code: 23505 does, 55P03 does not.
    if (const int number = state.toInt())
        status.code = number;
    // Both 40001 and 40P01 match "40". No state matches two entries, so their order does not
    // matter.
    for (const auto& [start, kind] : error_kinds)
        if (state.startsWith(start))
            status.error = kind;
    // Comes last, so that a lost connection overrides the kind found above.
    if (!is_open())
        status.error = SqlError::ConnectionLost;
    return status;
}

} // namespace riri::db::postgres
