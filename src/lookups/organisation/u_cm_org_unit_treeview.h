#pragma once

#include "common/tree/u_cm_treeview.h"

namespace riri {

/// The organisation tree, in which the clerk chooses the unit that a sheet shows. Placing it is enough.
class u_cm_org_unit_treeview : public u_cm_treeview {
public:
    void ue_post_open() override {
        show_shared_list("组织机构", "dddw_cd_org_unit", "org_unit_cd", "par_org_unit_id_1");
    }
};

} // namespace riri
