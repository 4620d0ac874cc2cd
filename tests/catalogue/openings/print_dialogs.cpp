/*
 * Opens three print dialogs, each with its own form of parameter: a structure with the units grid,
 * an object name and its SELECT joined by &, and a text in parts.
 */
#include "base/datawindow/dialog_parameters.h"
#include "catalogue/opening.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/datastore.h"

namespace riri {

OPENING(w_cm_dw_print_options) {
    u_cm_dw* units = &clerk.open("公用资料", "组织机构").control<u_cm_dw>("dw_grid");
    open_with(clerk, "w_cm_dw_print_options", s_cm_print_object{"2011-0001", units});
}

OPENING(w_cm_print) {
    DataStore units("dddw_cd_org_unit");
    open_with(clerk, "w_cm_print", "dddw_cd_org_unit&" + units.GetSQLSelect());
}

OPENING(w_cm_dw_print_record) {
    // \a is one character and takes no digits, so the last part is the text 15.
    open_with(clerk, "w_cm_dw_print_record", "2011年3月工资表\aHP LaserJet 5200\a15");
}

} // namespace riri
