#pragma once

#include "runtime/value/decimal.h"

#include <bid_conf.h>
#include <bid_functions.h>

namespace riri {

// Private to this library.

__extension__ using Coefficient = unsigned __int128;

/// Where IEEE 754 decimal128 keeps the sign and the exponent, with a binary coefficient below them.
namespace decimal_layout {

constexpr int exponent_bias = 6176;
constexpr int exponent_shift = 49;
constexpr std::uint64_t sign_bit = 1ULL << 63;
constexpr std::uint64_t exponent_mask = 0x3FFF;

} // namespace decimal_layout

/// A number taken apart, and the way to and from the arithmetic library's type.
struct DecimalBits {
    bool negative;
    Coefficient coefficient;
    int exponent;

    static DecimalBits of(Decimal number) {
        const Coefficient upper = number.high_ & ((1ULL << decimal_layout::exponent_shift) - 1);
        return {
            (number.high_ & decimal_layout::sign_bit) != 0, upper << 64 | number.low_,
            static_cast<int>(number.high_ >> decimal_layout::exponent_shift & decimal_layout::exponent_mask) -
                decimal_layout::exponent_bias};
    }

    Decimal number() const {
        Decimal number;
        number.low_ = static_cast<std::uint64_t>(coefficient);
        number.high_ = (negative && coefficient != 0 ? decimal_layout::sign_bit : 0) |
                       static_cast<std::uint64_t>(exponent + decimal_layout::exponent_bias)
                           << decimal_layout::exponent_shift |
                       static_cast<std::uint64_t>(coefficient >> 64);
        return number;
    }

    static BID_UINT128 packed(Decimal number) { return {{number.low_, number.high_}}; }

    static Decimal unpacked(BID_UINT128 bits) {
        Decimal number;
        number.low_ = bits.w[0];
        number.high_ = bits.w[1];
        return number;
    }
};

} // namespace riri
