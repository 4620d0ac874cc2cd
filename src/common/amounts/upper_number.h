#pragma once

#include "runtime/value/decimal.h"

#include <optional>

namespace riri {

// Amounts in the capital numerals of cheques and receipts, rounded to fen with halves going away from zero.
// A null amount gives null.

/// Every digit with its place: 100.5 is "壹佰零拾零圆伍角零分", a negative amount begins with "负". "" when
/// the yuan have more than twelve digits, for which there are no places.
std::optional<QString> gf_cm_upper_number(const std::optional<Decimal>& ar_amount);

/// The digits alone, each followed by `an_space` blanks: 20.05 with one is "贰 零 零 伍 ". A negative amount
/// begins with "负" and the blanks.
std::optional<QString> gf_cm_upper_number2(const std::optional<Decimal>& ar_amount, int an_space);

} // namespace riri
