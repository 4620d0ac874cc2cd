/*
 * Fills the shared store with the lists that windows have in common, and translates a single code
 * into its name by a separate read of its own.
 */
#include "lookups/lists/shared_lists.h"

#include "base/shared_data/share_datastore.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

// `u_cm_select_treeview` reads its configuration from `d_emp_column`, so removing that entry
// leaves the column picker without its lists.
constexpr const char* shared_lists[] = {
    "dddw_emp_id_name",
    "d_emp_column",
    "dddw_emp_degree",
    "dddw_emp_duty",
    "dddw_emp_education",
    "dddw_emp_language",
    "dddw_emp_nation",
    "dddw_emp_polity",
    "dddw_emp_school",
    "dddw_emp_skill",
    "dddw_emp_specialty",
    "dddw_emp_station",
    "dddw_emp_station_notshare",
    "dddw_cd_org_unit",
    "d_org_unit",
    "dddw_emp_contract_type",
    "dddw_emp_health",
    "dddw_emp_level",
    "dddw_emp_marital",
    "dddw_emp_name",
    "dddw_emp_native",
    "dddw_emp_postn",
    "dddw_emp_register_addr",
    "dddw_emp_register_cd",
    "dddw_emp_status",
    "dddw_emp_type",
    "dddw_emp_wage_level",
    "dddw_cd_station_type",
    "dddw_cd_duty_type",
    "dddw_cd_payroll_type",
    "dddw_gl_code_combinations",
    "dddw_emp_sex_flg",
    "dddw_tr_plan_type",
    "dddw_tr_course_type",
    "dddw_tr_course_mode",
};

} // namespace

void gf_cd_add_datastore() {
    // The store must exist before lists are added; calling this again starts over with a new one.
    gu_share_datastore = std::make_unique<u_cm_share_datastore>();
    for (const char* list : shared_lists)
        gu_share_datastore->uf_add_datastore(list);
}

QString gf_er_rec_name(const QString& list, const QString& code, const QString& kind) {
    DataStore codes(list);
    // Less than 1 covers an empty table as well as a failed read. In both cases, and for an
    // unknown code, the clerk sees a message and the caller gets the code back in place of a name.
    if (codes.Retrieve() < 1)
        MessageBox("提示", "数据库不存在" + kind + "的代码值");
    else if (const Row row = codes.find_row("item_cd", code); row > 0)
        return codes.GetItem(row, "name").text();
    else
        MessageBox("提示", "没有找到所对应的" + kind + "!");
    return code;
}

} // namespace riri
