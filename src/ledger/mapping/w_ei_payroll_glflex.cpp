#include "framework/sheets/w_cm_single.h"
#include "ledger/picking.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// The posting rules of the unit chosen in the tree: for each employee type and payroll item, the account to
/// debit and the one to credit when the payroll is posted to the ledger.
class w_ei_payroll_glflex : public w_cm_single {
public:
    w_ei_payroll_glflex() : w_cm_single("财务数据接口关系定义", "d_ei_payroll_glflex") {
        toolbar.arrange();
        set_work_area(738, 16, 2452, 1796);

        tv_1.steer(*this, [this] { ue_unit_changed(); });
        dw_mgrid.on_doubleclicked.replace([this] { pick_value(); });
        dw_mgrid.on_ue_post_constructor.extend([this] { dw_mgrid.uf_setselectedcurrentrow(false); });
    }

    void ue_unit_changed() { dw_mgrid.Retrieve(tv_1.is_row_id); }

    [[nodiscard]] int ue_preadd() override { return tv_1.is_row_id.isEmpty() ? refuse("请选择单位") : 1; }

    void ue_cm_shortcut_ctrl_a() override { dw_mgrid.on_doubleclicked(0, {}); }

protected:
    void fill_new_row(Row row) override { dw_mgrid.SetItem(row, "org_unit_id", tv_1.is_row_id); }

private:
    void pick_value() {
        if (is_editing())
            pick_from_list_and_move_on(dw_mgrid);
    }

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 700, 1796, anchor::tall}};
};

RIRI_WINDOW(w_ei_payroll_glflex);

} // namespace riri
