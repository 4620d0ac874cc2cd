/*
 * Writes the picked unit's id into a form row; an empty pick leaves the row as it was.
 */
#include "training/unit_button/unit_button.h"

#include "lookups/organisation/unit_picker.h"

namespace riri {

void pick_unit_of_row(const maintenance_sheet& sheet, u_cm_dw& form, Row row) {
    if (!sheet.is_editing() || row < 1)
        return;
    if (const QString unit_id = gf_cd_get_org_unit().id; !unit_id.isEmpty())
        form.SetItem(row, "org_unit_id", unit_id);
}

} // namespace riri
