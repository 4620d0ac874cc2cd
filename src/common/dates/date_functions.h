#pragma once

#include "runtime/value/value.h"

namespace riri {

/// A month as the sheets keep it, year and month apart: zeros for a field left empty, which finds nothing.
struct YearMonth {
    int year = 0;
    int month = 0;
};
YearMonth year_and_month(const Value& day);

/// What is no month counts as January 1900, the month of a date that was not entered.
int gf_cm_days_in_month(int year, int month);

/// "一月" to "十二月", and "" for any other number. Expressions can call it too.
QString gf_cm_get_monthname(std::int64_t month);

/// Lets the clerk pick a date in the calendar dialog, which starts on `original`. Null if none was picked.
Value gf_cm_getdate(const Value& original);

} // namespace riri
