/*
 * Brings up shared dialogs with the parameters they need. Each OPENING enters its function in
 * openings() during static initialisation, and open_window calls it later by the window's name.
 * The query, sort, column and font dialogs take the grid of a units sheet opened just before; the
 * find and multiple-selection dialogs read a shared DataStore instead. The calendar is a control,
 * so two small windows made here carry it.
 */
#include "base/datawindow/dialog_parameters.h"
#include "base/messages/wait_message.h"
#include "base/shared_data/lookups.h"
#include "base/shared_data/share_datastore.h"
#include "catalogue/opening.h"
#include "common/calendar/u_cm_calendar.h"
#include "framework/datawindow/u_cm_dw.h"

namespace riri {
namespace {

u_cm_dw* unit_grid(Clerk& clerk) {
    return &clerk.open("公用资料", "组织机构").control<u_cm_dw>("dw_grid");
}

DataStore* unit_list() {
    return gu_share_datastore->uf_find_datastore("dddw_cd_org_unit");
}

/// The drop-down calendar alone, with room for its month.
class w_test_calendar : public Window {
public:
    w_test_calendar() : Window(WindowKind::Popup) { Resize(1200, 1000); }

    Placed<u_cm_calendar> uo_date{this, "uo_date", {40, 40}};
};

// A class of its own gives the unfolded state a name apart from the folded one, and so its own
// opening and layout.
class w_test_calendar_unfolded : public w_test_calendar {};

} // namespace

OPENING(w_test_calendar) {
    clerk.open_window<w_test_calendar>();
}

OPENING(w_test_calendar_unfolded) {
    clerk.open_window<w_test_calendar_unfolded>().click("uo_date.pb_dropdown");
}

OPENING(w_cm_message) {
    clerk.run([] { gf_cm_openmessage("系统正在连接服务器，请稍候..."); });
}

OPENING(w_cm_query) {
    open_with(clerk, "w_cm_query", unit_grid(clerk));
}

OPENING(w_cm_sort) {
    open_with(clerk, "w_cm_sort", unit_grid(clerk));
}

OPENING(w_cm_col_select) {
    open_with(clerk, "w_cm_col_select", unit_grid(clerk));
}

OPENING(w_cm_dwcol_font) {
    open_with(clerk, "w_cm_dwcol_font", st_cm_dwcol_object{"name_t", unit_grid(clerk)});
}

OPENING(w_cm_fastfind) {
    open_with(clerk, "w_cm_fastfind",
              st_cm_fastfind_parm{.id_col = "row_id", .name_col = "name", .ds_data = unit_list()});
}

OPENING(w_cm_multi_select) {
    open_with(clerk, "w_cm_multi_select", st_cm_multiselect_parm{.dw_source = unit_list()});
}

OPENING(w_cm_attribute_datawindow) {
    open_with(clerk, "w_cm_attribute_datawindow", "dddw_emp_nation");
}

} // namespace riri
