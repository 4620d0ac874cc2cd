#pragma once

#include "runtime/value/value.h"

#include <tuple>
#include <utility>

namespace riri {

/// The year and the month of a date, as the sheets keep them apart: zeros for a field left empty, which
/// finds nothing.
std::pair<int, int> year_and_month(const Value& day);

/// Whole months later, or earlier for a negative count, at the same time of day; the last day of a month,
/// and a day that the target month lacks, give the last day of the target month. Null stays null.
Value gf_cm_add_months(const Value& ad_datetime, int ad_months);

/// What is no month counts as January 1900, the month of a date that was not entered.
int gf_cm_days_in_month(int year, int month);

/// "一月" to "十二月", and "" for any other number. Expressions can call it too.
QString gf_cm_get_monthname(std::int64_t month);

/// Lets the clerk pick a date in the calendar dialog, which starts on `original`. Null if none was picked.
Value gf_cm_getdate(const Value& original);

} // namespace riri
