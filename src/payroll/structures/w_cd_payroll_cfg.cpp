/*
 * Maintains payroll structures as a master with two detail grids: `dw_dgrid1` for the items and
 * `dw_dgrid2` for the units paid by it. The tree chooses whose structures are listed, and the row
 * chosen there loads both grids. The two detail buttons act on whichever grid last had the focus,
 * adding rows through a picker. On saving, the ancestor handles its own part first and the units
 * follow.
 */
#include "base/datawindow/dialog_parameters.h"
#include "base/datawindow/printing.h"
#include "base/messages/messages.h"
#include "framework/sheets/w_cm_master_detail_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"
#include "runtime/ui/controls.h"

namespace riri {
namespace {

constexpr qint64 navy = 0x800000;
constexpr qint64 cream = 0xf0fbff;

constexpr Anchors at_right = anchor::right | anchor::tall;
constexpr Anchors at_bottom = anchor::bottom | anchor::wide;

} // namespace

/// The payroll structures that the selected unit has set up or uses, each with its items, their formulas, and
/// the units that are paid by it.
class w_cd_payroll_cfg : public w_cm_master_detail_tab {
public:
    w_cd_payroll_cfg()
        : w_cm_master_detail_tab("单位薪资结构", "d_cd_payroll_cfg_grid", "d_cd_payroll_cfg_form",
                                 "d_cd_payroll_cfg_item") {
        is_field = "payroll_cfg_id";
        wf_add_detaildw({&dw_dgrid2, &dw_dgrid1});
        dw_dgrid2.uf_setautosetrowidvalue(true);

        Resize(4534, 1940);
        tab_single.SetPlace({896, 16, 3194, 560, anchor::wide});
        dw_dgrid1.SetPlace({920, 656, 2076, 816, anchor::fill});
        // The ancestor creates this grid before `gb_3` exists, so it has to be raised above that
        // box.
        dw_dgrid1.BringToTop();
        dw_dgrid2.SetBorder(true);
        mle_formula.SetDisplayOnly(true);
        mle_formula.SetTextColor(navy);
        mle_formula.SetBackColor(cream);
        dw_unit.Hide();
        dw_unit.Title = "单位";
        dw_item.Hide();
        dw_item.Title = "可选项目";
        pb_query.Hide();
        pb_formula.SetText("编辑公式");
        toolbar.insert_after(pb_deldetail, pb_formula);

        tv_org_unit.steer(*this, [this] { dw_grid.Retrieve(tv_org_unit.is_row_id); });
        dw_dgrid1.on_rowfocuschanged.extend([this] { show_formula(); });
        // Clicking a detail button moves the focus away, so the grid has to be remembered when it
        // gets it.
        dw_dgrid1.on_getfocus.extend([this] { idw_detail_current = &dw_dgrid1; });
        dw_dgrid2.on_getfocus.extend([this] { idw_detail_current = &dw_dgrid2; });
        pb_formula.on_clicked.extend([this] { ue_edit_formula(); });
    }

    void ue_set_button_status(const QString& status) override {
        w_cm_master_detail_tab::ue_set_button_status(status);
        wf_set_object_status(pb_formula, is_editing());
    }

    [[nodiscard]] int ue_preadd() override {
        // `fill_new_row` takes the owner of the structure from the tree, so a unit must be
        // selected first.
        return tv_org_unit.is_row_id.isEmpty() ? refuse("请选择单位. ") : 1;
    }

    void ue_add_detail() override {
        // Until one of the grids has had the focus the pointer is null and neither branch runs.
        if (is_editing() && idw_detail_current == &dw_dgrid1)
            pick_items();
        else if (is_editing() && idw_detail_current == &dw_dgrid2)
            pick_units();
    }

    void ue_del_detail() override {
        if (is_editing() && idw_detail_current)
            idw_detail_current->on_ue_delrow();
    }

    /// The units are no detail grid of the ancestor's, which would refuse a structure without any.
    [[nodiscard]] int ue_detail_save() override {
        const int result = w_cm_master_detail_tab::ue_detail_save();
        // The units are sent only after the ancestor has succeeded, and not for a deletion or any
        // other save outside editing.
        if (result != 1 || !is_editing())
            return result;
        // The unit rows need the key of their structure before they are sent, which matters most
        // for a new structure.
        link_to_master(dw_dgrid2);
        return send_changes(dw_dgrid2);
    }

    void ue_print() override { gf_cm_dw_printpreview(dw_dgrid1); }

protected:
    void fill_new_row(Row row) override {
        dw_form.SetItem(row, "org_unit_id", tv_org_unit.is_row_id);
        dw_form.SetItem(row, "cd_org_unit_org_unit_cd", tv_org_unit.is_item_code);
        dw_form.SetItem(row, "cd_org_unit_name", tv_org_unit.is_item_name);
    }

    void load_details(Row row) override {
        w_cm_master_detail_tab::load_details(row);
        // A structure that is not stored yet has no id, hence no units to read; the reset removes
        // those of the row shown before.
        if (const Value id = dw_grid.GetItem(row, "row_id"); id.is_empty())
            dw_dgrid2.Reset();
        else
            dw_dgrid2.Retrieve(id);
    }

    [[nodiscard]] int before_updates() override {
        if (is_deleting())
            return refuse_if_paid_by();
        // The structure's version stands for its items and units, or two clerks could each add the same one.
        if (status() == SheetStatus::Modify)
            dw_form.SetItemStatus(dw_form.GetRow(), 0, Buffer::Primary, ItemStatus::DataModified);
        return 1;
    }

private:
    /// A run finds its formulas through its structure.
    int refuse_if_paid_by() {
        // The count covers the runs of all units, as the structure may pay others than the one
        // selected.
        const Lookup runs = sqlca.look_up("SELECT count(*) FROM hr_org_payroll WHERE payroll_cfg_id = :id",
                                          {{"id", master_key()}});
        // An unanswered question must not count as "no runs", so the deletion is given up.
        if (runs.failed())
            return -1;
        return runs.value == 0 ? 1 : refuse("该薪资结构已有发放记录，不能删除！");
    }

    void pick_units() {
        if (dw_unit.Retrieve(tv_org_unit.is_row_id) < 0)
            return;
        // The parameter names the source and its id, code and name columns, then the target and
        // its matching three; both triples have to keep that order.
        OpenWithParm("w_cm_multi_select",
                     st_cm_multiselect_parm{&dw_unit, "row_id", "org_unit_cd", "name", &dw_dgrid2,
                                            "org_unit_id", "cd_org_unit_org_unit_cd", "cd_org_unit_name"});
    }

    void pick_items() {
        // The type decides which items are offered, so it has to be chosen before any can be
        // picked.
        const Value type = dw_form.GetItem(dw_form.GetRow(), "type_cd");
        if (type.is_empty())
            return show_notice("请选择薪资类别！");
        if (dw_item.Retrieve(type) < 0)
            return;
        OpenWithParm("w_cm_multi_select",
                     st_cm_multiselect_parm{&dw_item, "row_id", "item_cd", "name", &dw_dgrid1,
                                            "payroll_item_id", "payroll_item_cd", "payroll_item_name"});
        // Picking may have added the first row or changed the current one, so the formula panel is
        // brought up to date here.
        show_formula();
    }

    void ue_edit_formula() {
        if (dw_dgrid1.RowCount() == 0)
            return show_notice("您尚未配置薪资结构！");
        // Cast to the plain `DataWindow*`, the type by which `w_pr_select_payroll_item` also takes
        // its grid from the message.
        OpenWithParm("w_cd_payyroll_cfg_formula", static_cast<DataWindow*>(&dw_dgrid1));
        // Editing a formula need not move the row focus, which is what otherwise refreshes the
        // panel.
        show_formula();
    }

    void show_formula() {
        const auto current = [this](const char* column) {
            return dw_dgrid1.GetItem(dw_dgrid1.GetRow(), column).text();
        };
        // An item with code "A01" and name "基本工资" gives the caption "计算公式：A01 基本工资 = ", and the
        // box below completes the equation.
        gb_2.SetText("计算公式：" + current("payroll_item_cd") + " " + current("payroll_item_name") + " = ");
        mle_formula.SetText(current("comments"));
    }

    Placed<u_cm_org_unit_treeview> tv_org_unit{this, "tv_org_unit", {18, 16, 860, 1796, anchor::tall}};
    // The boxes share their edges: this one ends at 896 + 2124 = 3020, 18 short of `gb_1`, whose
    // right edge 3038 + 1052 = 4090 is also that of `tab_single`, 896 + 3194. `gb_1` and `gb_2`
    // both end at 1812, as the tree does, so a change to one place usually calls for others.
    Placed<GroupBox> gb_3{this, "gb_3", {896, 588, 2124, 908, anchor::fill}, "薪资结构明细："};
    Placed<GroupBox> gb_2{this, "gb_2", {896, 1508, 2124, 304, at_bottom}, "计算公式"};
    Placed<MultiLineEdit> mle_formula{this, "mle_formula", {920, 1576, 2076, 212, at_bottom}};
    Placed<GroupBox> gb_1{this, "gb_1", {3038, 588, 1052, 1224, at_right}, "使用单位："};
    Placed<u_cm_dw_grid> dw_dgrid2{
        this, "dw_dgrid2", {3062, 656, 1004, 1132, at_right}, "d_pr_org_payroll_cfg_grid"};
    Placed<pb_cm_produce> pb_formula{this, "pb_formula"};
    /// What the two pickers offer.
    Placed<DataWindow> dw_unit{this, "dw_unit", {718, 460, 768, 360}, "dddw_cd_org_unit_oneparent"};
    Placed<DataWindow> dw_item{this, "dw_item", {425, 900, 768, 360}, "dddw_cd_payroll_item_select"};

    /// The detail grid that last had the focus, on which the two detail buttons act.
    u_cm_dw* idw_detail_current = nullptr;
};

RIRI_WINDOW(w_cd_payroll_cfg);

} // namespace riri
