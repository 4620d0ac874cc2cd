/*
 * Brings up trees over stored rows. The old control stands in a window made here and is filled
 * from the shared units; the other two windows get what they show as a parameter, an object name
 * or a list of levels.
 */
#include "base/shared_data/share_datastore.h"
#include "catalogue/opening.h"
#include "common/tree/u_cm_treeview_bak.h"

namespace riri {
namespace {

/// The older tree control over the organisation.
class w_test_old_tree : public Window {
public:
    w_test_old_tree() : Window(WindowKind::Popup) { Resize(1400, 1400); }

    Placed<u_cm_treeview_bak> tv_1{this, "tv_1", {40, 40, 1260, 1160}};
};

} // namespace

OPENING(w_test_old_tree) {
    Screen window = clerk.open_window<w_test_old_tree>();
    clerk.run([&] {
        window.window<w_test_old_tree>().tv_1.uf_init_tree(
            {{.datastore = gu_share_datastore->uf_find_datastore("dddw_cd_org_unit"),
              .pid_col = "par_org_unit_id",
              .code_col = "org_unit_cd"}},
            "组织机构");
    });
    // The path can be clicked only once uf_init_tree has filled the tree.
    window.click_item("tv_1", "青禾集团 > 一厂");
}

OPENING(w_cm_attribute_tree) {
    open_with(clerk, "w_cm_attribute_tree", "dddw_emp_nation");
}

OPENING(w_cm_valuesel_tree) {
    // Static, because the dialog gets the addresses of these stores and stays open after this
    // function returns.
    static DataStore provinces{"d_catalogue_provinces"};
    static DataStore cities{"d_catalogue_cities"};
    static DataStore districts{"d_catalogue_districts"};
    // One entry for each level, top first: the provinces name no parent column, while 南京市 and 玄武区
    // hang under the level above by pid.
    open_with(clerk, "w_cm_valuesel_tree",
              std::vector<st_cm_treeview_parm>{{.datastore = &provinces},
                                               {.datastore = &cities, .pid_col = "pid"},
                                               {.datastore = &districts, .pid_col = "pid"}});
    clerk.dialog().click_item("tv_1", "江苏省 > 南京市 > 玄武区");
}

} // namespace riri
