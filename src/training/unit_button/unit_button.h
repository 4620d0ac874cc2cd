#pragma once

#include "framework/sheets/maintenance_sheet.h"

namespace riri {

/// The "…" beside a training form's unit: it picks the unit of that row from the organisation, and only while
/// the sheet edits, so that browsing changes nothing that a later save would write.
void pick_unit_of_row(const maintenance_sheet& sheet, u_cm_dw& form, Row row);

} // namespace riri
