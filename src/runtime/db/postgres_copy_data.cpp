/*
 * Builds the byte stream of a binary COPY: a header, then for each row a field count and its
 * values, each behind its length, then a trailer. `add` goes through `add_value`, which picks the
 * encoding by the column's type and refuses a value that does not match it. A refused row is cut
 * off again, so that the whole rows before it can still be sent. The caller may empty the buffer
 * between rows.
 */
#include "runtime/db/postgres_copy_data.h"

#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace riri::db::postgres {

using Kind = Value::Kind;

namespace {

template <std::integral Whole>
void put(QByteArray& bytes, Whole whole) {
    const auto sent = qToBigEndian(whole);
    bytes.append(reinterpret_cast<const char*>(&sent), sizeof sent);
}

constexpr std::int32_t null_length = -1;
/// Days and microseconds count from the server's own epoch.
constexpr std::int64_t epoch_day = 2451545;
constexpr std::int64_t microseconds_per_second = 1'000'000;

// A Decimal counts as whole when truncating changes nothing: 12.00 gives 12, while 12.5 gives
// none.
std::optional<std::int64_t> whole_of(const Value& value) {
    if (const auto* whole = value.get_if<std::int64_t>())
        return *whole;
    if (const auto* number = value.get_if<Decimal>(); number && *number == number->truncated())
        return number->to_integer();
    return std::nullopt;
}

/// A value with its length before it.
template <std::integral Whole>
void put_field(QByteArray& bytes, Whole whole) {
    put(bytes, std::int32_t(sizeof whole));
    put(bytes, whole);
}

// The width sent must be that of the column, so a number outside its range is refused: 40000 goes
// into int4 but not into int2.
bool put_whole(QByteArray& bytes, const Value& value, Oid column) {
    const auto whole = whole_of(value);
    if (whole && column == type::int8)
        put_field(bytes, *whole);
    else if (whole && column == type::int4 && std::in_range<std::int32_t>(*whole))
        put_field(bytes, std::int32_t(*whole));
    else if (whole && column == type::int2 && std::in_range<std::int16_t>(*whole))
        put_field(bytes, std::int16_t(*whole));
    else
        return false;
    return true;
}

bool put_moment(QByteArray& bytes, const Value& value, Oid column) {
    if (!value.is_date())
        return false;
    const DateTime moment = value.date_time();
    const std::int64_t day = moment.date.toJulianDay() - epoch_day;
    if (column == type::date) {
        put_field(bytes, std::int32_t(day));
        return true;
    }
    const QTime time = moment.time;
    // Signed arithmetic also covers moments before the epoch: 1999-12-31 23:00 is day -1, so
    // -86400 + 82800 = -3600 seconds.
    const std::int64_t seconds = day * 86400 + time.hour() * 3600 + time.minute() * 60 + time.second();
    put_field(bytes, seconds * microseconds_per_second);
    return true;
}

} // namespace

CopyData::CopyData() {
    // The length is given because the signature ends in a zero byte, which would be lost if it
    // were read as a C string.
    bytes_.append("PGCOPY\n\377\r\n\0", 11);
    put(bytes_, std::int32_t(0));
    put(bytes_, std::int32_t(0));
}

bool CopyData::takes(Oid column) {
    switch (column) {
    case type::int2:
    case type::int4:
    case type::int8:
    case type::numeric:
    case type::date:
    case type::timestamp:
    case type::text:
    case type::varchar:
    case type::bpchar:
    case type::bytea:
        return true;
    default:
        return false;
    }
}

// `columns` must hold a type for each value, in the same order.
bool CopyData::add(const SqlRow& values, const Types& columns) {
    const qsizetype start = bytes_.size();
    put(bytes_, std::int16_t(values.size()));
    for (std::size_t column = 0; column < values.size(); ++column)
        if (!add_value(values[column], columns[column])) {
            bytes_.truncate(start);
            return false;
        }
    return true;
}

void CopyData::end() {
    put(bytes_, std::int16_t(-1));
}

// As `Parameters` sends them: "" is null, numbers and moments that meet a text become the text that the
// server would make of them, and a date meets a moment as its midnight.
bool CopyData::add_value(const Value& value, Oid column) {
    // A null is a length with no bytes after it, and so fits a column of any type.
    if (value.is_empty()) {
        put(bytes_, null_length);
        return true;
    }
    switch (column) {
    case type::int2:
    case type::int4:
    case type::int8:
        return put_whole(bytes_, value, column);
    case type::numeric:
        return value.is_number() && add_number(value.decimal());
    case type::date:
    case type::timestamp:
        return put_moment(bytes_, value, column);
    case type::bytea:
        if (!value.get_if<QByteArray>())
            return false;
        put(bytes_, std::int32_t(value.get_if<QByteArray>()->size()));
        bytes_.append(*value.get_if<QByteArray>());
        return true;
    default:
        if (value.get_if<QByteArray>() || value.kind() == Kind::Time)
            return false;
        if (const auto* text = value.get_if<QString>())
            add_text(*text);
        else
            add_text(QString::fromLatin1(stored_text(value)));
        return true;
    }
}

void CopyData::add_text(QStringView text) {
    // An offset is kept and not a pointer, since the resize below may move the buffer. The length
    // is filled in last: the encoder's required space is only an upper bound, and zero characters
    // are taken out after encoding.
    const qsizetype length_at = bytes_.size();
    put(bytes_, std::int32_t(0));
    const qsizetype start = bytes_.size();
    bytes_.resize(start + utf8_.requiredSpace(text.size()));
    char* const begin = bytes_.data() + start;
    char* end = utf8_.appendToBuffer(begin, text);
    // The server cannot hold this character, and would drop all that follows it.
    end = std::remove(begin, end, '\0');
    bytes_.truncate(end - bytes_.constData());
    const auto length = qToBigEndian(std::int32_t(end - begin));
    std::memcpy(bytes_.data() + length_at, &length, sizeof length);
}

// The server's numeric is a sign, a scale and groups of four decimal digits, the first of which has the
// weight of a power of ten thousand.
bool CopyData::add_number(const Decimal& number) {
    // Traced for 12345.67, with coefficient 1234567 and exponent -2: the powers run from 4 down to
    // -2, so the groups run from 1 down to -1 and hold 1, 2345 and 6700. The weight is 1, the
    // scale 2 and the length 2 * (4 + 3) = 14 bytes.
    constexpr std::uint16_t negative_sign = 0x4000;
    constexpr int group_digits = 4;
    constexpr int farthest_exponent = 64;
    auto parts = number.parts().value_or(Decimal::Parts{});
    if (!number.parts() || std::abs(parts.exponent) > farthest_exponent)
        return false;
    // Dropping trailing zeros keeps the groups few. Zero must stay out of this loop, which would
    // never end for it.
    while (parts.coefficient != 0 && parts.coefficient % 10 == 0) {
        parts.coefficient /= 10;
        ++parts.exponent;
    }
    char digits[24];
    const int count =
        int(std::to_chars(std::begin(digits), std::end(digits), parts.coefficient).ptr - digits);
    // Powers outside the coefficient read as 0, which pads the first and the last group to four
    // digits.
    const auto digit_at = [&](int power) {
        const int index = count - 1 - (power - parts.exponent);
        return index >= 0 && index < count ? digits[index] - '0' : 0;
    };
    // Rounds down for negative powers too: -1 to -4 belong to group -1 and -5 to group -2, where
    // plain division would put -1 into group 0.
    const auto group_of = [](int power) {
        return power >= 0 ? power / group_digits : -((-power + 3) / group_digits);
    };
    std::int16_t groups[sizeof digits / group_digits + 2];
    int used = 0;
    const int weight = parts.coefficient == 0 ? 0 : group_of(count - 1 + parts.exponent);
    if (parts.coefficient != 0)
        for (int group = weight; group >= group_of(parts.exponent); --group) {
            int four = 0;
            for (int power = group * group_digits + group_digits - 1; power >= group * group_digits; --power)
                four = four * 10 + digit_at(power);
            groups[used++] = std::int16_t(four);
        }
    put(bytes_, std::int32_t(sizeof(std::int16_t) * (4 + used)));
    put(bytes_, std::int16_t(used));
    put(bytes_, std::int16_t(weight));
    put(bytes_, std::uint16_t(parts.negative && parts.coefficient != 0 ? negative_sign : 0));
    // A positive exponent leaves no decimal places: 1200 is 12 with exponent 2, sent as the single
    // group 1200 with scale 0.
    put(bytes_, std::int16_t(std::max(0, -parts.exponent)));
    for (int group = 0; group < used; ++group)
        put(bytes_, groups[group]);
    return true;
}

} // namespace riri::db::postgres
