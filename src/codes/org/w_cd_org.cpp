#include "base/shared_data/share_datastore.h"
#include "base/units/unit_levels.h"
#include "framework/datawindow/trimmed_codes.h"
#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {
namespace {

/// Whether `unit_id` is the unit `top_id` or lies anywhere below it.
bool lies_in_branch(Value unit_id, const Value& top_id) {
    const DataStore& units = *gu_share_datastore->uf_find_datastore("dddw_cd_org_unit");
    // Counting the steps ends the walk even if the stored links hold a loop.
    for (Row steps = 0; steps <= units.RowCount() && !unit_id.is_empty(); ++steps) {
        if (unit_id == top_id)
            return true;
        unit_id = units.GetItem(units.find_row("row_id", unit_id), "par_org_unit_id");
    }
    return false;
}

} // namespace

/// The organisation: lists and edits the units directly below the one selected in the tree.
class w_cd_org : public w_cm_single_tab {
public:
    w_cd_org() : w_cm_single_tab("组织机构", "d_cd_org_grid", "d_cd_org_form") {
        set_work_area(896, 16, 2294, 1796);
        pb_query.Hide();
        tv_1.steer(*this, [this] { list_sub_units(); });
        dw_form.on_itemchanged.extend(this, &w_cd_org::dw_form_itemchanged);
    }

protected:
    void fill_new_row(Row row) override { dw_form.SetItem(row, "par_org_unit_id", is_par_unit_id); }

    [[nodiscard]] int check_before_save() override {
        trim_codes(dw_form, "org_unit_cd");
        return dw_form.uf_check_multi("org_unit_cd", "单位编码");
    }

    /// Any unit may get a new path, so two clerks who each began with their own row would deadlock.
    [[nodiscard]] int before_updates() override { return hold_all_units() ? 1 : -1; }

    [[nodiscard]] int after_updates() override { return CD_REFRESH_UNIT_LEVEL() ? 1 : -1; }

    void after_commit(Change) override {
        tv_1.uf_refresh_data();
        // Fields that are filled from the tree show their unit through this list.
        gu_share_datastore->uf_refresh_datastore("d_org_unit");
    }

private:
    void list_sub_units() {
        is_par_unit_id = tv_1.is_row_id.isEmpty() ? Value() : tv_1.is_row_id;
        tabpage_page.SetEnabled(dw_grid.Retrieve(is_par_unit_id) > 0);
    }

    /// A unit cannot be put below itself: its branch would drop out of the tree.
    int dw_form_itemchanged(Row row, const QString& column, const QString& data) const {
        return column == "par_org_unit_id" && lies_in_branch(data, dw_form.GetItem(row, "row_id")) ? 1 : 0;
    }

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 860, 1796, anchor::tall}};
    /// The parent of the listed units; null for those at the top.
    Value is_par_unit_id;
};

RIRI_WINDOW(w_cd_org);

} // namespace riri
