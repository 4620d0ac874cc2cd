#pragma once

#include "common/tree/id_name.h"

namespace riri {

/// Lets the clerk choose a unit in the organisation tree. The id is empty if none was chosen.
[[nodiscard]] st_cm_id_name gf_cd_get_org_unit();

} // namespace riri
