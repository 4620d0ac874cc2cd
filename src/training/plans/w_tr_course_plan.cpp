#include "base/datawindow/printing.h"
#include "framework/sheets/w_cm_master_detail_tab.h"
#include "lookups/names/names.h"
#include "runtime/expression/quoting.h"
#include "training/unit_button/unit_button.h"

namespace riri {

/// Training plans of the units, each with its items, and a plan printed under a heading of its unit and time.
class w_tr_course_plan : public w_cm_master_detail_tab {
public:
    w_tr_course_plan()
        : w_cm_master_detail_tab("培训计划", "d_tr_course_plan_grid", "d_tr_course_plan_form",
                                 "d_tr_course_plan_item") {
        is_field = "trn_plan_id";
        // A plan's items go with it.
        wf_add_detaildw({&dw_dgrid1});
        dw_prn.Hide();
        dw_form.on_buttonclicked.extend(
            [this](Row row, const QString&) { pick_unit_of_row(*this, dw_form, row); });
    }

    void ue_postopen() override {
        w_cm_master_detail_tab::ue_postopen();
        // The paper shows whatever the item grid holds, unsaved items too.
        dw_dgrid1.ShareData(dw_prn);
    }

    void ue_print() override {
        remember_plan(dw_mform->GetRow());
        dw_prn.Modify("st_head.text=" + quoted(plan_heading()));
        gf_cm_dw_printpreview(dw_prn);
    }

protected:
    void dw_grid_rowfocuschanged(Row currentrow) override {
        w_cm_master_detail_tab::dw_grid_rowfocuschanged(currentrow);
        remember_plan(currentrow);
    }

private:
    void remember_plan(Row row) {
        if (row < 1)
            return;
        is_plan_type = dw_mgrid->GetItemString(row, "plan_type_cd").text();
        is_unit_name = f_cm_get_unit_name(dw_mgrid->GetItemString(row, "org_unit_id")).text();
    }

    /// The time is that of the first item as the grid orders them: year and month 0 without a start.
    QString plan_heading() const {
        const Value start = dw_dgrid1.RowCount() > 0 ? dw_dgrid1.GetItem(1, "start_dt") : Value();
        const QString year = QString::number(start.is_null() ? 0 : start.date().year());
        const QString month = QString::number(start.is_null() ? 0 : start.date().month());
        if (is_plan_type == "MONTH_PLAN")
            return is_unit_name + year + "年" + month + "月月度" + "培训计划";
        if (is_plan_type == "YEAT_PLAN")
            return is_unit_name + year + "年年度" + "培训计划";
        return {};
    }

    Placed<DataWindow> dw_prn{this, "dw_prn", {}, "d_tr_course_plan_item_prn"};
    QString is_plan_type;
    QString is_unit_name;
};

RIRI_WINDOW(w_tr_course_plan);

} // namespace riri
