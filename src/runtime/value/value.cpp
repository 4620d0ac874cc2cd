/*
 * Implements a value that holds one of several kinds, with null as the empty state. The
 * conversions build on each other: text is parsed on demand, `date` and `time` fall back on
 * `date_time`, and `bytes` on `text`. Comparison, sorting and hashing must stay in step, because
 * containers rely on equal values having equal hashes even across kinds. Arithmetic reports
 * failure by returning null.
 */
#include "runtime/value/value.h"

#include "runtime/value/gbk.h"

#include <QCalendar>

#include <ostream>

namespace riri {

namespace {

QString date_text(QDate date) {
    // One conversion yields all three parts, where `year()`, `month()` and `day()` would each do
    // their own.
    const auto [year, month, day] = QCalendar().partsFromDate(date);
    return QString::asprintf("%04d-%02d-%02d", year, month, day);
}

// Milliseconds are left out, so two times can have the same text and still be unequal.
QString time_text(QTime time) {
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

/// Whole numbers stay whole until they would overflow.
template <class WholeOperation, class DecimalOperation>
Value arithmetic(const Value& left, const Value& right, WholeOperation overflows, DecimalOperation exact) {
    // Text is not parsed here, so "5" - 1 is null, as is arithmetic on dates.
    if (!left.is_number() || !right.is_number())
        return {};
    const auto* left_whole = left.get_if<std::int64_t>();
    const auto* right_whole = right.get_if<std::int64_t>();
    // `overflows` stores the result and returns true if it did not fit. Then 9223372036854775807 +
    // 1 is worked out again below as a decimal, as is any pair that is not two whole numbers.
    if (std::int64_t result = 0; left_whole && right_whole && !overflows(*left_whole, *right_whole, &result))
        return result;
    return exact(left.decimal(), right.decimal());
}

} // namespace

Value::Value(QDate date) {
    // Otherwise `held_` keeps its empty first alternative, which is null.
    if (date.isValid())
        held_ = date;
}

Value::Value(QTime time) {
    if (time.isValid())
        held_ = time;
}

Value::Value(DateTime moment) {
    if (moment.date.isValid() && moment.time.isValid())
        held_ = moment;
}

Value Value::blob(QByteArray bytes) {
    Value value;
    value.held_.emplace<QByteArray>(std::move(bytes));
    return value;
}

// A blob without bytes is not empty in this sense; only null and "" are.
bool Value::is_empty() const {
    const auto* text = get_if<QString>();
    return text ? text->isEmpty() : is_null();
}

QString Value::text() const {
    switch (kind()) {
    case Kind::Text:
        return *get_if<QString>();
    case Kind::Integer:
        return QString::number(integer());
    case Kind::Decimal:
        return decimal().to_string();
    case Kind::Date:
        return date_text(date());
    case Kind::Time:
        return time_text(time());
    case Kind::DateTime:
        return date_text(date()) + u' ' + time_text(time());
    case Kind::Blob:
        return gbk::decode(bytes());
    case Kind::Null:
        break;
    }
    return {};
}

std::int64_t Value::integer() const {
    const auto* whole = get_if<std::int64_t>();
    // A held whole number skips the detour through `Decimal`; text takes it, so "12.7" gives 12.
    return whole ? *whole : decimal().to_integer();
}

Decimal Value::decimal() const {
    if (const auto* number = get_if<Decimal>())
        return *number;
    if (const auto* whole = get_if<std::int64_t>())
        return *whole;
    if (const auto* text = get_if<QString>())
        return Decimal::parse(*text).value_or(0);
    return 0;
}

QDate Value::date() const {
    return date_time().date;
}

QTime Value::time() const {
    if (const auto* time = get_if<QTime>())
        return *time;
    // Text that is no plain time is tried below as a date-time, whose time part is then used.
    if (const auto* text = get_if<QString>(); text && parse_time(*text))
        return *parse_time(*text);
    return date_time().time;
}

DateTime Value::date_time() const {
    if (const auto* moment = get_if<DateTime>())
        return *moment;
    if (const auto* date = get_if<QDate>())
        return {*date};
    if (const auto* text = get_if<QString>())
        return parse_date_time(*text).value_or(DateTime{no_date()});
    // Numbers, times and blobs end here as well as null, so the date of a plain time is
    // `no_date()`.
    return {no_date()};
}

QByteArray Value::bytes() const {
    const auto* bytes = get_if<QByteArray>();
    return bytes ? *bytes : gbk::encode(text());
}

bool operator==(const Value& left, const Value& right) {
    // Copies of a QString share their data, so equal pointers with equal sizes settle the matter
    // without reading the text.
    if (const auto* one = left.get_if<QString>(), *other = right.get_if<QString>(); one && other)
        return one->size() == other->size() && (one->constData() == other->constData() || *one == *other);
    // Equal kinds must not go through `<=>`, which calls null unordered even against null.
    // Different kinds need it so that 1 equals 1.00; an unordered pair compares false with 0.
    return left.kind() == right.kind() ? left.held_ == right.held_ : (left <=> right) == 0;
}

std::partial_ordering operator<=>(const Value& left, const Value& right) {
    using Kind = Value::Kind;
    const auto both = [&](Kind kind) { return left.kind() == kind && right.kind() == kind; };
    if (both(Kind::Text))
        return gbk::compare(*left.get_if<QString>(), *right.get_if<QString>());
    if (both(Kind::Integer))
        return left.integer() <=> right.integer();
    if (left.is_number() && right.is_number())
        return left.decimal() <=> right.decimal();
    // A date takes part as its midnight, so it equals a date-time at 00:00 and comes before any
    // later moment of that day.
    if (left.is_date() && right.is_date())
        return left.date_time() <=> right.date_time();
    if (both(Kind::Time))
        return left.time().msecsSinceStartOfDay() <=> right.time().msecsSinceStartOfDay();
    if (both(Kind::Blob))
        return left.bytes().compare(right.bytes()) <=> 0;
    return std::partial_ordering::unordered;
}

bool equals(const Value& left, const Value& right) {
    // Checking one side is enough: if only `right` is null, the kinds differ and `==` is already
    // false.
    return !left.is_null() && left == right;
}

bool differs(const Value& left, const Value& right) {
    // Both sides need the check, because `!=` is true between null and anything else.
    return !left.is_null() && !right.is_null() && left != right;
}

std::weak_ordering sort_order(const Value& left, const Value& right) {
    const std::partial_ordering order = left <=> right;
    if (order == std::partial_ordering::unordered) {
        const auto rank = [](const Value& value) {
            // Dates and date-times compare with each other, so they must share a rank. `Time` lies
            // between them in `Kind`, and by plain kind a date would come before a time and the
            // time before a date-time, even one earlier than the date, which makes a circle. Two
            // nulls get the same rank and count as equivalent.
            return value.is_date() ? Value::Kind::Date : value.kind();
        };
        return rank(left) <=> rank(right);
    }
    if (order == 0)
        return std::weak_ordering::equivalent;
    return order < 0 ? std::weak_ordering::less : std::weak_ordering::greater;
}

Value operator+(const Value& left, const Value& right) {
    // Comes before the text case, so that null + "a" is null and not "a".
    if (left.is_null() || right.is_null())
        return {};
    // One text operand is enough: 1 + "2" gives "12".
    if (left.is_text() || right.is_text())
        return QString(left.text() + right.text());
    return arithmetic(
        left, right, [](auto a, auto b, auto* sum) { return __builtin_add_overflow(a, b, sum); },
        std::plus());
}

Value operator-(const Value& left, const Value& right) {
    return arithmetic(
        left, right, [](auto a, auto b, auto* rest) { return __builtin_sub_overflow(a, b, rest); },
        std::minus());
}

Value operator*(const Value& left, const Value& right) {
    return arithmetic(
        left, right, [](auto a, auto b, auto* product) { return __builtin_mul_overflow(a, b, product); },
        std::multiplies());
}

Value operator/(const Value& left, const Value& right) {
    if (!left.is_number() || !right.is_number())
        return {};
    // Two whole numbers also take this path, so 6 / 2 gives a decimal that equals 3 but is not of
    // kind `Integer`.
    return left.decimal().divided_by(right.decimal());
}

Value operator-(const Value& number) {
    // Going through subtraction brings its overflow check: the smallest 64-bit number has no
    // positive counterpart there and becomes a decimal.
    return Value(0) - number;
}

size_t qHash(const Value& value, size_t seed) {
    if (const auto* text = value.get_if<QString>())
        return qHash(*text, seed);
    // Whole numbers and decimals must hash alike when equal, hence one common type. Large numbers
    // that round to the same double merely collide. The `::` is needed because this function hides
    // Qt's overloads for built-in types.
    if (value.is_number())
        return ::qHash(value.decimal().to_double(), seed);
    if (const auto* bytes = value.get_if<QByteArray>())
        return qHash(*bytes, seed);
    // Hashing both parts gives a date and its midnight the same hash. Null also comes here and may
    // collide with its fallback date, which `==` sorts out.
    return qHashMulti(seed, value.date(), value.time());
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (value.is_null())
        return out << "null";
    if (value.kind() == Value::Kind::Blob)
        return out << '<' << value.bytes().size() << " bytes>";
    // The quotes tell the text "1" from the number 1.
    const char* quote = value.is_text() ? "\"" : "";
    return out << quote << value.text().toStdString() << quote;
}

} // namespace riri
