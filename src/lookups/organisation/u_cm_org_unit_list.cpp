/*
 * Fills the list from the shared unit rows, with `row_id` as item data; the shared store must be
 * registered before this opens.
 */
#include "lookups/organisation/u_cm_org_unit_list.h"

#include "base/errors/debug.h"
#include "base/shared_data/share_datastore.h"

namespace riri {

void u_cm_org_unit_list::ue_post_open() {
    DataStore* units =
        gu_share_datastore ? gu_share_datastore->uf_find_datastore("dddw_cd_org_unit") : nullptr;
    debug_assert(units != nullptr, "请在应用程序的 open 事件中注册 dddw_cd_org_unit 的共享数据存储！");
    uf_init_list(units, "row_id");
}

} // namespace riri
