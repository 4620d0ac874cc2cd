#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <type_traits>

namespace riri {

/// An exact decimal number of 34 digits. Every amount is one, from the database to the paper. It is always a
/// number: what could make it overflow gives a `Decimal::Result`, which has to be looked at first.
class Decimal {
public:
    class Result;

    Decimal() = default;
    template <std::integral Whole>
    Decimal(Whole whole)
        : Decimal(std::is_signed_v<Whole> ? scaled(static_cast<std::int64_t>(whole), 0)
                                          : unsigned_whole(static_cast<std::uint64_t>(whole))) {}
    Decimal(double) = delete;

    /// `scaled(150025, 2)` is 1500.25. `places` runs from -6000 to 6000, as for `parse`.
    static Decimal scaled(std::int64_t digits, int places);
    /// Reads "-12.5", ".5" or "1e3", with blanks around it. Nothing for any other text. Digits after the
    /// 34th are cut. The exponent has at most four digits, and the last digit kept must stand at a place
    /// from 10⁻⁶⁰⁰⁰ to 10⁶⁰⁰⁰: "1e6000", "10e6000" and "1e-6000" are read, "1e6001" and ".1e-6000" are not.
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(std::string_view text);
    /// The shortest decimal that reads back as `number`: what was written into a floating-point column.
    /// Nothing for an infinity or NaN.
    static std::optional<Decimal> from_double(double number);

    /// Exactly `places` decimals; halves go away from zero. Negative places round to tens, hundreds, ...
    Decimal rounded(int places) const;
    /// Whether `rounded(places)` gives it back as it is, which it does for most numbers with those places.
    bool has_places(int places) const;
    /// Cut towards zero.
    Decimal truncated(int places = 0) const;
    /// Without trailing zeros after the point.
    Decimal normalized() const;
    /// How many digits it has after the point: 2 for 1500.20, none for 7e2.
    int places() const;
    Decimal abs() const { return is_negative() ? -*this : *this; }
    /// None for a zero divisor too.
    Result divided_by(Decimal divisor) const;

    bool is_zero() const;
    /// False for zero, whatever its sign.
    bool is_negative() const;

    /// Cut towards zero, and held within the range of the result.
    std::int64_t to_integer() const;
    double to_double() const;
    /// Plain digits with the places that the number has: "1500.20", never an exponent, nor "-0".
    QString to_string() const;
    std::string to_std_string() const;
    /// How many digits `to_string` writes before the point and after it, without writing them.
    struct Digits {
        int whole = 0;
        int places = 0;
        friend auto operator<=>(const Digits&, const Digits&) = default;
    };
    Digits digits() const;
    /// The number as `negative`, `coefficient` and a power of ten, for a driver that sends numbers in a
    /// database's own binary form. Nothing where the coefficient needs more than 64 bits.
    struct Parts {
        bool negative = false;
        std::uint64_t coefficient = 0;
        int exponent = 0;
    };
    std::optional<Parts> parts() const;

    Decimal operator-() const;
    friend Result operator+(Decimal left, Decimal right);
    friend Result operator-(Decimal left, Decimal right);
    friend Result operator*(Decimal left, Decimal right);

    /// By magnitude: 1.5 equals 1.50, and -0 equals 0.
    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);

private:
    friend struct DecimalBits;
    friend class Result;

    static Decimal unsigned_whole(std::uint64_t whole);

    // IEEE 754 decimal128 with a binary coefficient; this pattern is zero with no places.
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0x3040000000000000;
};

/// What `+`, `-`, `*` and `divided_by` give: the number, or none where the result overflows, beyond
/// 10⁶¹⁴⁵, or has no value. A result too small to hold is zero, as 1 / 3 loses its 35th digit. A
/// calculation goes on through none, which it gives at the end; but none neither compares nor prints, so
/// that it cannot pass for a number, and a `Value` made from it is null.
class [[nodiscard]] Decimal::Result {
public:
    /// None.
    Result() { number_.high_ = quiet_nan; }
    template <class Number>
    requires std::constructible_from<Decimal, Number> Result(Number number) : number_(number) {}

    explicit operator bool() const { return (number_.high_ & quiet_nan) != quiet_nan; }
    /// Only where there is a number.
    const Decimal& operator*() const { return number_; }
    const Decimal* operator->() const { return &number_; }
    Decimal value_or(Decimal otherwise) const { return *this ? number_ : otherwise; }
    /// For a calculation that cannot overflow: it throws `std::overflow_error` where it did.
    Decimal value() const;

    friend Result operator+(Result left, Result right) { return left && right ? *left + *right : Result(); }
    friend Result operator-(Result left, Result right) { return left && right ? *left - *right : Result(); }
    friend Result operator*(Result left, Result right) { return left && right ? *left * *right : Result(); }
    Result& operator+=(Result other) { return *this = *this + other; }
    Result& operator-=(Result other) { return *this = *this - other; }

private:
    // A NaN, which no number is.
    static constexpr std::uint64_t quiet_nan = 0x7CULL << 56;

    Decimal number_;
};

/// `1500.25_dec`
Decimal operator""_dec(const char* digits);

std::ostream& operator<<(std::ostream& out, Decimal number);

} // namespace riri
