/*
 * Loads rows through a binary COPY and works out how it ended. `send` wraps `send_copy`, which
 * gets the column types, starts the copy, feeds it pieces built by CopyData and then reads the
 * results till none is left. A column or value that the binary form cannot take sets `unfit`,
 * which tells the caller to send statements instead. Column types are probed once for an INSERT
 * text and then kept in `column_types_`.
 */
#include "runtime/db/postgres_copy.h"

#include "runtime/db/statement_texts.h"

#include <QRegularExpression>

#include <optional>

namespace riri::db::postgres {
namespace {

/// Why a copy ends before its rows: they then go as statements.
constexpr const char* abandoned = "rows go as statements";
/// What is sent to the server at a time.
constexpr qsizetype copy_piece = 1 << 20;

/// The server counts the rows of a copy from 1, in the line of the error's context.
std::optional<std::size_t> refused_row(const PGresult* answer) {
    static const QRegularExpression line(R"(^COPY [^,]+, line (\d+))", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found =
        line.match(QString::fromUtf8(PQresultErrorField(answer, PG_DIAG_CONTEXT)));
    const std::size_t number = found.hasMatch() ? found.captured(1).toULongLong() : 0;
    return number > 0 ? std::optional(number - 1) : std::nullopt;
}

} // namespace

Status Copying::send(std::span<const BatchStep> rows, RowsSent& sent) {
    bool unfit = false;
    std::optional<std::size_t> refused;
    const Status status = send_copy(rows, unfit, refused);
    sent.as_statements = unfit;
    // An abandoned copy ends in an error too, which may name a line though the server refused no
    // row. The bound drops a line past the last row.
    if (!status && !unfit && refused && *refused < rows.size())
        sent.refused = refused;
    return status;
}

bool Copying::columns_unchanged(const SqlInsertion& into) {
    // Taking the entry out makes `column_types` ask the server again, while the node keeps the old
    // types for the comparison. With nothing remembered the answer is false.
    const auto known = column_types_.extract(into.sql());
    const Types* now = nullptr;
    return known && column_types(into, now) && *now == known.mapped();
}

Status Copying::send_copy(std::span<const BatchStep> rows, bool& unfit, std::optional<std::size_t>& refused) {
    // `rows` must not be empty, and all of them are sent to the insertion of the first.
    const SqlInsertion& into = *rows.front().insertion;
    const Types* columns = nullptr;
    if (Status status = column_types(into, columns); !status)
        return status;
    if (!std::ranges::all_of(*columns, &CopyData::takes)) {
        unfit = true;
        return Status::failure(abandoned);
    }
    const QByteArray command = copy_text(into).toUtf8();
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
        // Pieces with earlier rows may have gone out already, so an unfit value must end the copy
        // with an error for the server to drop them.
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
        // The first result other than COPY_IN decides the status. The rest are still read, since
        // the connection takes no new command until PQgetResult gives null.
        if (ending)
            continue;
        ending = link_->status_of(answer.get());
        if (!*ending)
            refused = refused_row(answer.get());
    }
    return ending ? *ending : link_->failure();
}

Status Copying::column_types(const SqlInsertion& into, const Types*& types) {
    if (const auto known = column_types_.find(into.sql()); known != column_types_.end()) {
        types = &known->second;
        return {};
    }
    const QByteArray probe = column_probe_text(into).toUtf8();
    const Result answer(PQexec(link_->handle(), probe.constData()));
    if (Status status = link_->status_of(answer.get()); !status)
        return status;
    Types found;
    for (int column = 0; column < PQnfields(answer.get()); ++column)
        found.push_back(PQftype(answer.get(), column));
    // Nodes of a map stay put, so the pointer holds until this entry is removed.
    types = &(column_types_[into.sql()] = std::move(found));
    return {};
}

} // namespace riri::db::postgres
