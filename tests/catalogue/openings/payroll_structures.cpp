/*
 * Opens two dialogs on the same DataWindow, the dw_dgrid1 of a wage structure sheet, once 青禾集团 has
 * been clicked in its tree.
 */
#include "catalogue/opening.h"

namespace riri {
namespace {

DataWindow* structure_items(Clerk& clerk) {
    Screen sheet = clerk.open("工资保险", "薪资结构维护");
    return &sheet.click_item("tv_org_unit", "青禾集团").control<DataWindow>("dw_dgrid1");
}

} // namespace

OPENING(w_cd_payyroll_cfg_formula) {
    open_with(clerk, "w_cd_payyroll_cfg_formula", structure_items(clerk));
}

OPENING(w_pr_select_payroll_item) {
    open_with(clerk, "w_pr_select_payroll_item", structure_items(clerk));
}

} // namespace riri
