#pragma once

#include "runtime/value/value.h"

namespace riri {

/// The employee's name: null where it is null, "" for an unknown id or when the database fails.
Value f_cm_get_empname(const Value& is_emp_id);

/// The unit's full name, `alias_name` and not its short `name`: null where it is null, "" for an unknown id
/// or when the database fails.
Value f_cm_get_unit_name(const Value& org_unit_id);

} // namespace riri
