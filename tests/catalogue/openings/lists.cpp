/*
 * Shows three list controls, each in a small window made here and opened by its class. The find
 * edit searches a DataWindow beside it, the item list fills from a DataStore it owns, and the unit
 * list is given nothing.
 */
#include "catalogue/opening.h"
#include "common/list/u_cm_listview.h"
#include "common/search_bar/u_cm_find_sle.h"
#include "lookups/organisation/u_cm_org_unit_list.h"

namespace riri {
namespace {

/// The find edit over the units, bound to their names.
class w_test_find_sle : public Window {
public:
    w_test_find_sle() : Window(WindowKind::Sheet) { Resize(1800, 1300); }

    Placed<u_cm_find_sle> sle_find{this, "sle_find", {40, 20}};
    Placed<DataWindow> dw_units{this, "dw_units", {40, 140, 1700, 1000}, "d_org_unit"};

private:
    void open() override {
        // The rows are fetched before the edit is bound, so it starts on a filled DataWindow.
        dw_units.Retrieve();
        sle_find.initdw(dw_units, "name");
    }
};

/// The wage items in a list that fills itself.
class items_listview : public u_cm_listview {
public:
    void ue_post_open() override {
        items.Retrieve("A1");
        uf_init_list(&items, "row_id");
    }

private:
    // The list is handed the address of this DataStore, so it is a member and not a local of
    // ue_post_open.
    DataStore items{"dddw_cd_payroll_item_select"};
};

class w_test_listview : public Window {
public:
    w_test_listview() : Window(WindowKind::Sheet) { Resize(1500, 1200); }

    Placed<items_listview> lv_items{this, "lv_items", {40, 40, 1400, 1000}};
};

class w_test_org_unit_list : public Window {
public:
    w_test_org_unit_list() : Window(WindowKind::Sheet) { Resize(1300, 1200); }

    Placed<u_cm_org_unit_list> lv_units{this, "lv_units", {40, 40, 1200, 1000}};
};

} // namespace

OPENING(w_test_find_sle) {
    clerk.open_window<w_test_find_sle>().click("sle_find").type_keys("车间");
}

OPENING(w_test_listview) {
    clerk.open_window<w_test_listview>();
}

OPENING(w_test_org_unit_list) {
    clerk.open_window<w_test_org_unit_list>();
}

} // namespace riri
