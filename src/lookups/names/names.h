#pragma once

#include "runtime/value/value.h"

namespace riri {

/// Whole months later, or earlier for a negative count, at the same time of day; the last day of a month,
/// and a day that the target month lacks, give the last day of the target month. Null stays null.
Value gf_cm_add_months(const Value& ad_datetime, int ad_months);

/// The employee's name: null where it is null, "" for an unknown id or when the database fails.
Value f_cm_get_empname(const Value& is_emp_id);

/// The unit's full name, `alias_name` and not its short `name`: null where it is null, "" for an unknown id
/// or when the database fails.
Value f_cm_get_unit_name(const Value& org_unit_id);

} // namespace riri
