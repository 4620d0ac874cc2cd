#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace riri {

/// An exact decimal number of 34 digits. Every amount is one, from the database to the paper.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Whole>
    Decimal(Whole whole) : Decimal(scaled(static_cast<std::int64_t>(whole), 0)) {}
    Decimal(double) = delete;

    /// `scaled(150025, 2)` is 1500.25.
    static Decimal scaled(std::int64_t digits, int places);
    /// Reads "-12.5", ".5" or "1e3", with blanks around it. Nothing for any other text.
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(std::string_view text);
    /// The shortest decimal that reads back as `number`: what was written into a floating-point column.
    static std::optional<Decimal> from_double(double number);

    /// Exactly `places` decimals; halves go away from zero. Negative places round to tens, hundreds, ...
    Decimal rounded(int places) const;
    /// Cut towards zero.
    Decimal truncated(int places = 0) const;
    /// Without trailing zeros after the point.
    Decimal normalized() const;
    Decimal abs() const { return is_negative() ? -*this : *this; }
    /// Nothing for a zero divisor.
    std::optional<Decimal> divided_by(Decimal divisor) const;

    bool is_zero() const;
    bool is_negative() const;
    /// False after an overflow. A `Value` made from such a number is null.
    bool is_finite() const;

    /// Cut towards zero, and held within the range of the result.
    std::int64_t to_integer() const;
    double to_double() const;
    /// Plain digits with the places that the number has: "1500.20", never an exponent.
    QString to_string() const;
    std::string to_std_string() const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    /// By magnitude: 1.5 equals 1.50.
    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);

private:
    friend struct DecimalBits;

    // IEEE 754 decimal128 with a binary coefficient; this pattern is zero with no places.
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0x3040000000000000;
};

/// `1500.25_dec`
Decimal operator""_dec(const char* digits);

std::ostream& operator<<(std::ostream& out, Decimal number);

} // namespace riri
