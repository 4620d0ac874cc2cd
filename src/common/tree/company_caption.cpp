/*
 * Works down a chain of names, from the configured one through the shared unit list to
 * company_name(), and stops at the first source that applies.
 */
#include "common/tree/company_caption.h"

#include "base/connection/connection_file.h"
#include "base/shared_data/share_datastore.h"

namespace riri {

QString gf_cm_company_caption() {
    if (const QString configured = configured_company_name(); !configured.isEmpty())
        return configured;
    const DataStore* units =
        gu_share_datastore ? gu_share_datastore->uf_find_datastore("dddw_cd_org_unit") : nullptr;
    // The organisation tree shows these as its top units.
    const Row top = units ? units->Find("isnull(par_org_unit_id_1) or par_org_unit_id_1 = ''") : 0;
    // An absent store or list arrives here with top at 0, as does a list without a top unit.
    return top > 0 ? units->GetItem(top, "name").text() : company_name();
}

} // namespace riri
