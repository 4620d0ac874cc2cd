#include "lookups/names/names.h"

#include "runtime/db/transaction.h"

namespace riri {
namespace {

/// The first column of the one row that the statement finds for the id.
Value look_up_by_id(const QString& sql, const Value& id) {
    const Lookup found = sqlca.look_up(sql, {{"id", id}});
    return found.found() ? found.value : Value("");
}

} // namespace

Value f_cm_get_empname(const Value& is_emp_id) {
    return look_up_by_id("SELECT name FROM hr_emp WHERE row_id = :id", is_emp_id);
}

Value f_cm_get_unit_name(const Value& org_unit_id) {
    return look_up_by_id("SELECT alias_name FROM cd_org_unit WHERE row_id = :id", org_unit_id);
}

} // namespace riri
