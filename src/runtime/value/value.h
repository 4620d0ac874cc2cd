#pragma once

#include "runtime/value/dates.h"
#include "runtime/value/decimal.h"

#include <QByteArray>
#include <QString>

#include <iosfwd>
#include <variant>

namespace riri {

/// What a cell, a statement's argument or an expression holds. Null is neither "" nor 0.
class Value {
public:
    enum class Kind { Null, Text, Integer, Decimal, Date, Time, DateTime, Blob };

    Value() = default;
    Value(std::nullopt_t) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    template <std::integral Whole>
    Value(Whole whole) : held_(static_cast<std::int64_t>(whole)) {}
    Value(bool) = delete;
    Value(double) = delete;
    Value(Decimal number) : held_(number) {}
    /// A calculation that failed, or an invalid date or time, gives null.
    Value(Decimal::Result number) {
        if (number)
            held_ = *number;
    }
    Value(QDate date);
    Value(QTime time);
    Value(DateTime moment);
    template <class Held>
    Value(const std::optional<Held>& held) : Value(held ? Value(*held) : Value()) {}
    static Value blob(QByteArray bytes);

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_text() const { return kind() == Kind::Text; }
    bool is_number() const { return kind() == Kind::Integer || kind() == Kind::Decimal; }
    /// A date or a date-time.
    bool is_date() const { return kind() == Kind::Date || kind() == Kind::DateTime; }
    /// Null or "".
    bool is_empty() const;

    // The conversions never fail. Ask `is_null` first where null must not pass for "", 0 or 1900-01-01.

    /// Numbers with all their digits, dates as "yyyy-mm-dd", times as "hh:mm:ss", and "" for null.
    QString text() const;
    /// Cut towards zero; 0 for null and for text that is no number.
    std::int64_t integer() const;
    Decimal decimal() const;
    /// 1900-01-01 for null and for text that is no date.
    QDate date() const;
    QTime time() const;
    DateTime date_time() const;
    QByteArray bytes() const;

    /// The held `QString`, `std::int64_t`, `Decimal`, ... without a copy, if it is of that type.
    template <class Held>
    const Held* get_if() const {
        return std::get_if<Held>(&held_);
    }

    /// Sameness, as containers need it: null equals null only, 1 equals 1.00, a date equals its midnight.
    /// So `flag != "Y"` is true for null; `differs` is the test that is false on null.
    friend bool operator==(const Value& left, const Value& right);
    /// Unordered, so that <, <=, > and >= are all false, for null and for kinds that do not compare.
    /// Text goes by its GBK bytes.
    friend std::partial_ordering operator<=>(const Value& left, const Value& right);

private:
    std::variant<std::monostate, QString, std::int64_t, Decimal, QDate, QTime, DateTime, QByteArray> held_;
};

/// Both are there and the same.
bool equals(const Value& left, const Value& right);
/// Both are there and not the same.
bool differs(const Value& left, const Value& right);
/// A total order for sorting, with null first.
std::weak_ordering sort_order(const Value& left, const Value& right);

// Exact arithmetic. Null, an operand that is no number and a zero divisor give null.

/// Joins when either side is text.
Value operator+(const Value& left, const Value& right);
Value operator-(const Value& left, const Value& right);
Value operator*(const Value& left, const Value& right);
/// Always a decimal division: 1 / 2 is 0.5.
Value operator/(const Value& left, const Value& right);
Value operator-(const Value& number);

/// Agrees with `==`.
size_t qHash(const Value& value, size_t seed = 0);
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace riri
