#pragma once

#include "common/list/u_cm_listview.h"

namespace riri {

/// Every organisation unit of the shared lookup lists, a column for each column of `dddw_cd_org_unit`; an
/// item's data is the unit's `row_id`. Placing it is enough: it fills itself once, from the rows then read.
class u_cm_org_unit_list : public u_cm_listview {
public:
    void ue_post_open() override;
};

} // namespace riri
