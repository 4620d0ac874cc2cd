/*
 * Looks up the current row's `row_id` in `dddw_emp_name` alone, and has both name lists read again
 * when that one lacks the id or holds different text.
 */
#include "employees/master/employee_names.h"

#include "base/shared_data/share_datastore.h"

namespace riri {

void learn_employee_name(const DataStore& employees) {
    const Row row = employees.GetRow();
    const DataStore* names = gu_share_datastore->uf_find_datastore("dddw_emp_name");
    // Without that list neither one is refreshed.
    if (!names)
        return;
    const Row known = names->find_row("row_id", employees.GetItem(row, "row_id"));
    if (known > 0 && names->GetItem(known, "name").text() == employees.GetItem(row, "name").text())
        return;
    for (const char* list : {"dddw_emp_name", "dddw_emp_id_name"})
        gu_share_datastore->uf_refresh_datastore(list);
}

} // namespace riri
