#include "runtime/value/decimal_bits.h"

#include <charconv>
#include <ostream>
#include <stdexcept>

namespace riri {

using namespace decimal_layout;

namespace {

constexpr int precision = 34;
constexpr _IDEC_round half_away_from_zero = BID_ROUNDING_TIES_AWAY;

Coefficient power_of_ten(int exponent) {
    Coefficient power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether the text is a sign, digits with at most one point, and an exponent, each but the digits optional.
bool is_numeral(std::string_view text) {
    const auto skip_sign = [&] {
        if (text.starts_with('-') || text.starts_with('+'))
            text.remove_prefix(1);
    };
    const auto skip_digits = [&] {
        const auto count = std::ranges::find_if_not(text, is_digit) - text.begin();
        text.remove_prefix(count);
        return count;
    };

    skip_sign();
    auto digits = skip_digits();
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        digits += skip_digits();
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        skip_sign();
        const auto exponent_digits = skip_digits();
        if (exponent_digits == 0 || exponent_digits > 4)
            return false;
    }
    return digits > 0 && text.empty();
}

std::string digits_of(Coefficient coefficient) {
    if (coefficient <= UINT64_MAX)
        return std::to_string(static_cast<std::uint64_t>(coefficient));
    constexpr int low_digits = 18;
    const Coefficient unit = power_of_ten(low_digits);
    const std::string low = digits_of(coefficient % unit);
    return digits_of(coefficient / unit) + std::string(low_digits - low.size(), '0') + low;
}

} // namespace

namespace {

/// None when the result overflows or has no value, as for a zero divisor: neither may become a `Decimal`.
template <auto operation>
Decimal::Result calculate(Decimal left, Decimal right) {
    constexpr _IDEC_flags failures =
        BID_OVERFLOW_EXCEPTION | BID_INVALID_EXCEPTION | BID_ZERO_DIVIDE_EXCEPTION;
    _IDEC_flags flags = 0;
    const BID_UINT128 result =
        operation(DecimalBits::packed(left), DecimalBits::packed(right), half_away_from_zero, &flags);
    if (flags & failures)
        return {};
    return DecimalBits::unpacked(result);
}

template <auto relation>
bool holds(Decimal left, Decimal right) {
    _IDEC_flags flags = 0;
    return relation(DecimalBits::packed(left), DecimalBits::packed(right), &flags) != 0;
}

Decimal with_places(Decimal number, int places, _IDEC_round rounding) {
    // Places are mostly kept or added, which needs no rounding.
    constexpr int most_added_places = 14;
    if (DecimalBits bits = DecimalBits::of(number); bits.coefficient <= UINT64_MAX)
        if (places >= -bits.exponent && places <= most_added_places - bits.exponent && places <= precision) {
            bits.coefficient *= power_of_ten(bits.exponent + places);
            bits.exponent = -places;
            return bits.number();
        }

    constexpr int most_places = 1000;
    const Decimal unit = Decimal::scaled(1, std::clamp(places, -most_places, most_places));
    _IDEC_flags flags = 0;
    const BID_UINT128 result =
        bid128_quantize(DecimalBits::packed(number), DecimalBits::packed(unit), rounding, &flags);
    // A number too long to carry that many places has none to lose.
    return flags & BID_INVALID_EXCEPTION ? number : DecimalBits::unpacked(result);
}

} // namespace

Decimal Decimal::scaled(std::int64_t digits, int places) {
    const auto magnitude = static_cast<std::uint64_t>(digits);
    return DecimalBits{digits < 0, digits < 0 ? 0 - magnitude : magnitude, -places}.number();
}

Decimal Decimal::unsigned_whole(std::uint64_t whole) {
    return DecimalBits{false, whole, 0}.number();
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    const QByteArray latin = text.trimmed().toLatin1();
    return parse(std::string_view(latin.data(), latin.size()));
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    if (!is_numeral(text))
        return std::nullopt;

    // Digits beyond the precision are cut, not rounded, so that a later rounding to cents is the only one.
    DecimalBits bits{text.starts_with('-'), 0, 0};
    const auto exponent_at = std::min(text.find_first_of("eE"), text.size());
    std::int64_t exponent = 0;
    int significant = 0;
    bool after_point = false;
    for (const char character : text.substr(0, exponent_at)) {
        if (character == '.') {
            after_point = true;
        } else if (is_digit(character) && significant < precision) {
            bits.coefficient = bits.coefficient * 10 + (character - '0');
            significant += bits.coefficient != 0;
            exponent -= after_point;
        } else if (is_digit(character)) {
            exponent += !after_point;
        }
    }
    if (exponent_at < text.size())
        exponent += std::stoi(std::string(text.substr(exponent_at + 1)));

    constexpr int widest_exponent = 6000;
    if (std::abs(exponent) > widest_exponent)
        return std::nullopt;
    bits.exponent = static_cast<int>(exponent);
    return bits.number();
}

std::optional<Decimal> Decimal::from_double(double number) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    return parse(std::string_view(text, end));
}

Decimal Decimal::rounded(int places) const {
    return with_places(*this, places, half_away_from_zero);
}

bool Decimal::has_places(int places) const {
    const DecimalBits bits = DecimalBits::of(*this);
    return bits.exponent == -places && places <= precision && bits.coefficient <= UINT64_MAX &&
           (bits.coefficient != 0 || !bits.negative);
}

Decimal Decimal::truncated(int places) const {
    return with_places(*this, places, BID_ROUNDING_TO_ZERO);
}

Decimal Decimal::normalized() const {
    if (is_zero())
        return {};
    DecimalBits bits = DecimalBits::of(*this);
    for (; bits.exponent < 0 && bits.coefficient % 10 == 0; ++bits.exponent)
        bits.coefficient /= 10;
    return bits.number();
}

Decimal::Result Decimal::divided_by(Decimal divisor) const {
    return calculate<bid128_div>(*this, divisor);
}

bool Decimal::is_zero() const {
    return DecimalBits::of(*this).coefficient == 0;
}

bool Decimal::is_negative() const {
    return (high_ & sign_bit) != 0 && !is_zero();
}

std::int64_t Decimal::to_integer() const {
    if (*this >= INT64_MAX)
        return INT64_MAX;
    if (*this <= INT64_MIN)
        return INT64_MIN;
    _IDEC_flags flags = 0;
    return bid128_to_int64_int(DecimalBits::packed(*this), &flags);
}

double Decimal::to_double() const {
    _IDEC_flags flags = 0;
    return bid128_to_binary64(DecimalBits::packed(*this), BID_ROUNDING_TO_NEAREST, &flags);
}

QString Decimal::to_string() const {
    const std::string text = to_std_string();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Decimal::to_std_string() const {
    const DecimalBits bits = DecimalBits::of(*this);
    std::string text = digits_of(bits.coefficient);
    if (bits.exponent < 0) {
        const auto places = static_cast<std::size_t>(-bits.exponent);
        if (text.size() <= places)
            text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, 1, '.');
    } else if (bits.coefficient != 0) {
        text.append(bits.exponent, '0');
    }
    if (is_negative())
        text.insert(0, 1, '-');
    return text;
}

Decimal::Digits Decimal::digits() const {
    const DecimalBits bits = DecimalBits::of(*this);
    int count = 1;
    for (Coefficient power = 10; bits.coefficient >= power; power *= 10)
        ++count;
    if (bits.exponent < 0)
        return {.whole = std::max(count + bits.exponent, 1), .places = -bits.exponent};
    return {.whole = bits.coefficient == 0 ? 1 : count + bits.exponent, .places = 0};
}

std::optional<Decimal::Parts> Decimal::parts() const {
    const DecimalBits bits = DecimalBits::of(*this);
    if (bits.coefficient >> 64 != 0)
        return std::nullopt;
    return Parts{bits.negative, static_cast<std::uint64_t>(bits.coefficient), bits.exponent};
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.high_ ^= sign_bit;
    return negated;
}

Decimal::Result operator+(Decimal left, Decimal right) {
    return calculate<bid128_add>(left, right);
}

Decimal::Result operator-(Decimal left, Decimal right) {
    return calculate<bid128_sub>(left, right);
}

Decimal::Result operator*(Decimal left, Decimal right) {
    return calculate<bid128_mul>(left, right);
}

bool operator==(Decimal left, Decimal right) {
    return holds<bid128_quiet_equal>(left, right);
}

std::weak_ordering operator<=>(Decimal left, Decimal right) {
    if (holds<bid128_quiet_less>(left, right))
        return std::weak_ordering::less;
    return left == right ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

Decimal Decimal::Result::value() const {
    if (!*this)
        throw std::overflow_error("a decimal calculation overflowed");
    return number_;
}

Decimal operator""_dec(const char* digits) {
    return Decimal::parse(std::string_view(digits)).value();
}

std::ostream& operator<<(std::ostream& out, Decimal number) {
    return out << number.to_std_string();
}

} // namespace riri
