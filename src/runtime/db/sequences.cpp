/*
 * Hands out numbers from the named counters in `sc_sequence` and writes them as ids of fixed
 * width. The public calls go through `draw`, which advances a counter either inside the current
 * transaction or on a second connection, as the driver asks. In the first case `unsaved_counters_`
 * remembers the number reached, so that the session can store it again after a rollback and not
 * give it out twice.
 */
#include "runtime/db/session.h"

#include <array>

namespace riri {

using db::Status;

namespace {

constexpr int id_digits = 15;

constexpr auto create_counters =
    "CREATE TABLE sc_sequence (name VARCHAR(128) NOT NULL PRIMARY KEY, last_number BIGINT NOT NULL)";

// A new counter starts at the count itself, an old one grows by it, and either way the last number
// of the block comes back.
constexpr auto advance = R"(
    INSERT INTO sc_sequence (name, last_number) VALUES (:name, :count)
    ON CONFLICT (name) DO UPDATE SET last_number = sc_sequence.last_number + excluded.last_number
    RETURNING last_number)";

// The condition keeps a counter from being lowered, so storing the same number again does no harm.
constexpr auto raise_to = R"(
    INSERT INTO sc_sequence (name, last_number) VALUES (:name, :number)
    ON CONFLICT (name) DO UPDATE SET last_number = excluded.last_number
    WHERE sc_sequence.last_number < excluded.last_number)";

/// The digits of an id, with leading zeros.
std::array<char, id_digits> id_digits_of(std::int64_t number) {
    std::array<char, id_digits> id;
    id.fill('0');
    // 42 becomes "000000000000042". Of a number with more than 15 digits only the last 15 are
    // kept.
    for (auto digit = id.rbegin(); number > 0 && digit != id.rend(); ++digit, number /= 10)
        *digit = static_cast<char>('0' + number % 10);
    return id;
}

} // namespace

Status Transaction::Session::prepare_new_database() {
    return atomically([this] {
        const Status created = driver_->run_script(create_counters);
        if (!created)
            return created;
        // Until this transaction commits, a second connection cannot see the new table, so `draw`
        // has to stay on this one.
        counters_are_new_ = true;
        return driver_->store_functions();
    });
}

// Upper case makes "Order" and "ORDER" one counter. A count below 1 draws nothing, and leaves
// `last` as it was without an error.
Status Transaction::Session::draw(const QString& sequence, std::int64_t count, std::int64_t& last) {
    if (Status status = readiness(); !status || count < 1)
        return noted(status);
    const QString name = sequence.toUpper();
    // `advance_counter` notes its own failures through `run`. One on the second connection is
    // noted only in that session, so it must be noted here as well.
    if (driver_->counter_keeping() == db::CounterKeeping::OnSecondConnection)
        return counters_are_new_ ? advance_counter(name, count, last)
                                 : noted(advance_counter_aside(name, count, last));
    return atomically([&] {
        const Status status = advance_counter(name, count, last);
        if (status)
            unsaved_counters_[name] = last;
        return status;
    });
}

Status Transaction::Session::advance_counter(const QString& name, std::int64_t count, std::int64_t& last) {
    return run(advance, {{"name", name}, {"count", count}}, [&last](const SqlRow& row) {
        last = row[0].integer();
        return true;
    });
}

Status Transaction::Session::advance_counter_aside(const QString& name, std::int64_t count,
                                                   std::int64_t& last) {
    if (!counter_session_)
        counter_session_ = std::make_unique<Session>();
    // It is idle for long stretches, in which it may have been cut. A gap in the numbers does no harm.
    Status status = counter_session_->advance_counter(name, count, last);
    // A new session has no driver and reports a lost connection too, so this is also how the first
    // connection is made. There is only one retry.
    if (status.error == SqlError::ConnectionLost && (status = counter_session_->connect(settings_)))
        status = counter_session_->advance_counter(name, count, last);
    return status;
}

// Goes straight to the statement, because `run` would refuse while a failed transaction is being
// rolled back, which is when the counters must be stored. The values follow the order of the names
// in `raise_to`.
Status Transaction::Session::store_unsaved_counters() {
    for (const auto& [name, number] : unsaved_counters_.asKeyValueRange())
        if (Status status = statement(raise_to)->run({name, number}, {}); !status)
            return status;
    return {};
}

std::optional<QString> Transaction::SC_GET_FORM_ID(const QString& sequence) {
    const auto ids = SC_GET_FORM_ID(sequence, 1);
    return ids ? std::optional((*ids)[0]) : std::nullopt;
}

QString IdBlock::operator[](qsizetype index) const {
    const auto digits = id_digits_of(first_ + index);
    return QString::fromLatin1(digits.data(), id_digits);
}

void IdBlock::cells(qsizetype from, std::span<CompactValue> cells) const {
    // Each id is the one before with one added to its digits, which wrap as `id_digits_of` cuts.
    auto digits = id_digits_of(first_ + from);
    for (CompactValue& cell : cells) {
        cell = CompactValue::text({digits.data(), digits.size()});
        // The condition itself adds the one, and the loop goes on only while it carries: in "099"
        // both nines turn to '0', then the 0 becomes 1 and ends it.
        for (auto digit = digits.rbegin(); digit != digits.rend() && ++*digit > '9'; ++digit)
            *digit = '0';
    }
}

QStringList IdBlock::toList() const {
    QStringList ids;
    ids.reserve(count_);
    for (qsizetype index = 0; index < count_; ++index)
        ids << (*this)[index];
    return ids;
}

std::optional<IdBlock> Transaction::SC_GET_FORM_ID(const QString& sequence, qsizetype count) {
    std::int64_t last = 0;
    if (!report(session_->draw(sequence, count, last)))
        return std::nullopt;
    // With `last` 10 and a count of 3 the block is 8, 9 and 10. A count of 0 gives an empty block.
    return IdBlock(last - count + 1, count);
}

std::optional<Decimal> Transaction::SC_GET_SEQ_NUM(const QString& sequence) {
    std::int64_t last = 0;
    return report(session_->draw(sequence, 1, last)) ? std::optional<Decimal>(last) : std::nullopt;
}

} // namespace riri
