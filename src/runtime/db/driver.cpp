/*
 * Holds what is common to the database drivers: turning values into text and back, taking the
 * values of a batch step, and cutting a statement at its placeholders. ParsedSql cuts the text
 * once, and numbered() joins the pieces again with the numbers that the caller chooses.
 */
#include "runtime/db/driver.h"

#include "runtime/db/sql_text.h"

#include <algorithm>

namespace riri::db {
namespace {

/// Each row of a save carries its moments, so they are written digit by digit.
QByteArray moment_text(const DateTime& moment) {
    int year = 0, month = 0, day = 0;
    moment.date.getDate(&year, &month, &day);
    QByteArray text("0000-00-00 00:00:00");
    // Fills digits backwards from just before `end`: put(7, 3, 2) writes "03" at places 5 and 6.
    const auto put = [&text](qsizetype end, int number, int digits) {
        for (qsizetype at = end - 1; digits-- > 0; --at, number /= 10)
            text[at] = char('0' + number % 10);
    };
    put(4, std::clamp(year, 0, 9999), 4);
    put(7, month, 2);
    put(10, day, 2);
    put(13, moment.time.hour(), 2);
    put(16, moment.time.minute(), 2);
    put(19, moment.time.second(), 2);
    return text;
}

} // namespace

// The result may refer to `made`, so it holds only until `made` is filled again or destroyed.
const SqlRow& values_of(const BatchStep& step, SqlRow& made) {
    if (!step.cells)
        return *step.values;
    made.clear();
    for (const int cell : step.insertion->cells())
        made.push_back(step.cells[cell].value());
    return made;
}

Status Statement::run_compact(const SqlRow& values, const CompactRowReader& reader) {
    CompactRow compact;
    return run(values, [&](SqlRow& row) {
        // One row is refilled for all, so the reader must not keep a reference to it after its
        // call.
        compact.clear();
        for (const Value& value : row)
            compact.emplace_back(value);
        return reader(compact);
    });
}

QByteArray stored_text(const Value& value) {
    if (value.is_date())
        return moment_text(value.date_time());
    if (const auto* number = value.get_if<Decimal>())
        return QByteArray::fromStdString(number->normalized().to_std_string());
    // PostgreSQL cannot hold this character, and would drop all that follows it.
    QString text = value.text();
    return text.remove(QChar::Null).toUtf8();
}

std::optional<DateTime> stored_moment(std::string_view text) {
    const auto fits = [](char character, char shape) {
        return shape == '0' ? character >= '0' && character <= '9' : character == shape;
    };
    // Lengths are compared as well, so the fixed places read below exist. The shape lets
    // "2024-02-30 00:00:00" through, which the validity check then refuses.
    if (!std::ranges::equal(text, std::string_view("0000-00-00 00:00:00"), fits))
        return std::nullopt;
    const auto pair = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const DateTime moment{{pair(0) * 100 + pair(2), pair(5), pair(8)}, {pair(11), pair(14), pair(17)}};
    if (!moment.date.isValid() || !moment.time.isValid())
        return std::nullopt;
    return moment;
}

ParsedSql::ParsedSql(const QString& sql) {
    const QStringView text = sql;
    qsizetype done = 0;
    for (const auto& [name, span] : find_placeholders(text)) {
        if (!names_.contains(name))
            names_ << name;
        const bool null_test = text.sliced(span.end).trimmed().startsWith(u"IS", Qt::CaseInsensitive);
        slots_.push_back({names_.indexOf(name), null_test});
        pieces_ << text.sliced(done, span.start - done).toUtf8();
        done = span.end;
    }
    // Leaves one piece more than there are slots, perhaps an empty one. "a = :x or :x is null"
    // gives one name, two slots, the second a null test, and three pieces.
    pieces_ << text.sliced(done).toUtf8();
}

QByteArray ParsedSql::numbered(char marker, std::span<const qsizetype> numbers) const {
    QByteArray text = pieces_.first();
    // Needs one number for each slot, as fewer would cut off the end of the text. Numbers 0, 1, 0
    // with "$" put in $1, $2, $1.
    for (qsizetype slot = 0; slot < std::ssize(numbers); ++slot)
        text += marker + QByteArray::number(numbers[slot] + 1) + pieces_[slot + 1];
    return text;
}

} // namespace riri::db
