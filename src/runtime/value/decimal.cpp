#include "runtime/value/decimal_bits.h"

#include <array>
#include <bit>
#include <charconv>
#include <numeric>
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

constexpr int least_exponent = -exponent_bias;
constexpr int greatest_exponent = 6111;

/// The powers of ten that a coefficient of 34 digits can be multiplied by without leaving 128 bits.
constexpr auto powers_of_ten = [] {
    std::array<Coefficient, 39> powers{};
    Coefficient power = 1;
    for (Coefficient& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();
constexpr Coefficient most_coefficient = powers_of_ten[precision] - 1;

// Amounts have coefficients of a word or less. Their sums, products, quotients that end and roundings are
// worked out here exactly as the library works them, bit for bit, the sign of a zero too; any other number,
// and any result that the library would have to round or cannot hold, is left to it.

/// Taken apart if its coefficient fits in a word.
std::optional<DecimalBits> small(Decimal number) {
    const DecimalBits bits = DecimalBits::of(number);
    if (bits.coefficient > UINT64_MAX || bits.exponent > greatest_exponent)
        return std::nullopt;
    return bits;
}

/// Unlike `DecimalBits::number`, this keeps the sign of a zero.
Decimal signed_number(bool negative, Coefficient coefficient, int exponent) {
    const Decimal number = DecimalBits{false, coefficient, exponent}.number();
    return negative ? -number : number;
}

/// Most that the coefficient of the larger exponent is multiplied by to align it with the other, such that
/// the sum still has at most 34 digits.
constexpr int most_aligned_places = 14;

std::optional<Decimal> exact_sum(Decimal left, Decimal right, bool subtract) {
    auto one = small(left);
    auto other = small(right);
    if (!one || !other)
        return std::nullopt;
    other->negative ^= subtract;
    if (one->exponent < other->exponent)
        std::swap(one, other);
    const int shift = one->exponent - other->exponent;
    if (shift > most_aligned_places)
        return std::nullopt;
    const Coefficient aligned = one->coefficient * powers_of_ten[shift];
    if (one->negative == other->negative)
        return signed_number(one->negative, aligned + other->coefficient, other->exponent);
    // A difference of nothing is +0 in every rounding but towards minus infinity.
    if (aligned == other->coefficient)
        return signed_number(false, 0, other->exponent);
    return aligned > other->coefficient
               ? signed_number(one->negative, aligned - other->coefficient, other->exponent)
               : signed_number(other->negative, other->coefficient - aligned, other->exponent);
}

std::optional<Decimal> exact_product(Decimal left, Decimal right) {
    const auto one = small(left);
    const auto other = small(right);
    if (!one || !other)
        return std::nullopt;
    const Coefficient product = one->coefficient * other->coefficient;
    const int exponent = one->exponent + other->exponent;
    if (product > most_coefficient || exponent < least_exponent || exponent > greatest_exponent)
        return std::nullopt;
    return signed_number(one->negative != other->negative, product, exponent);
}

/// The quotient that ends within 34 digits has the exponent nearest to the dividend's less the divisor's.
std::optional<Decimal> exact_quotient(Decimal left, Decimal right) {
    const auto one = small(left);
    const auto other = small(right);
    if (!one || !other || other->coefficient == 0)
        return std::nullopt;
    const auto dividend = static_cast<std::uint64_t>(one->coefficient);
    const auto divisor = static_cast<std::uint64_t>(other->coefficient);
    // It ends after as many places as the divisor, without the factors that it shares with the dividend, has
    // twos or fives, if it has no other factor.
    std::uint64_t rest = divisor / std::gcd(dividend == 0 ? divisor : dividend, divisor);
    const int twos = std::countr_zero(rest);
    rest >>= twos;
    int fives = 0;
    for (; rest % 5 == 0 && fives <= most_aligned_places; ++fives)
        rest /= 5;
    const int places = std::max(twos, fives);
    const int exponent = one->exponent - other->exponent - places;
    if (rest != 1 || places > most_aligned_places || exponent < least_exponent ||
        exponent > greatest_exponent)
        return std::nullopt;
    // Dividing a word by a word is much the quicker.
    const Coefficient scaled = dividend * powers_of_ten[places];
    const Coefficient quotient =
        scaled <= UINT64_MAX ? Coefficient(static_cast<std::uint64_t>(scaled) / divisor) : scaled / divisor;
    return signed_number(one->negative != other->negative, quotient, exponent);
}

/// The order of their magnitudes with their signs, if both are small and their exponents are near.
std::optional<std::weak_ordering> small_order(Decimal left, Decimal right) {
    constexpr int most_places_apart = 19;
    auto one = small(left);
    auto other = small(right);
    if (!one || !other)
        return std::nullopt;
    const bool one_is_zero = one->coefficient == 0;
    const bool other_is_zero = other->coefficient == 0;
    if (one_is_zero && other_is_zero)
        return std::weak_ordering::equivalent;
    const bool one_is_negative = one->negative && !one_is_zero;
    const bool other_is_negative = other->negative && !other_is_zero;
    if (one_is_negative != other_is_negative)
        return one_is_negative ? std::weak_ordering::less : std::weak_ordering::greater;
    const int shift = one->exponent - other->exponent;
    if (std::abs(shift) > most_places_apart)
        return std::nullopt;
    if (shift > 0)
        one->coefficient *= powers_of_ten[shift];
    else
        other->coefficient *= powers_of_ten[-shift];
    const std::weak_ordering magnitude = one->coefficient <=> other->coefficient;
    return one_is_negative ? 0 <=> magnitude : magnitude;
}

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
    constexpr int most_cut_places = 19;
    if (DecimalBits bits = DecimalBits::of(number); bits.coefficient <= UINT64_MAX) {
        if (places >= -bits.exponent && places <= most_added_places - bits.exponent && places <= precision) {
            bits.coefficient *= power_of_ten(bits.exponent + places);
            bits.exponent = -places;
            return bits.number();
        }
        // As the library cuts places, the result keeps the sign even of a zero.
        if (const int cut = -places - bits.exponent;
            cut > 0 && cut <= most_cut_places && std::abs(places) <= precision) {
            const auto unit = static_cast<std::uint64_t>(powers_of_ten[cut]);
            const auto coefficient = static_cast<std::uint64_t>(bits.coefficient);
            const std::uint64_t rest = coefficient % unit;
            const bool up = rounding == half_away_from_zero && rest >= unit - rest;
            return signed_number(bits.negative, coefficient / unit + up, -places);
        }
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

int Decimal::places() const {
    return std::max(-DecimalBits::of(*this).exponent, 0);
}

Decimal::Result Decimal::divided_by(Decimal divisor) const {
    if (const auto quotient = exact_quotient(*this, divisor))
        return *quotient;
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
    if (const auto sum = exact_sum(left, right, false))
        return *sum;
    return calculate<bid128_add>(left, right);
}

Decimal::Result operator-(Decimal left, Decimal right) {
    if (const auto difference = exact_sum(left, right, true))
        return *difference;
    return calculate<bid128_sub>(left, right);
}

Decimal::Result operator*(Decimal left, Decimal right) {
    if (const auto product = exact_product(left, right))
        return *product;
    return calculate<bid128_mul>(left, right);
}

bool operator==(Decimal left, Decimal right) {
    if (const auto order = small_order(left, right))
        return *order == 0;
    return holds<bid128_quiet_equal>(left, right);
}

std::weak_ordering operator<=>(Decimal left, Decimal right) {
    if (const auto order = small_order(left, right))
        return *order;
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
