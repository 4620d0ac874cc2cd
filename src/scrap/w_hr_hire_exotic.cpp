#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// A trial of outside applicants by unit, with neither list nor form yet. Nothing opens it.
class w_hr_hire_exotic : public w_cm_single_tab {
public:
    w_hr_hire_exotic() : w_cm_single_tab("外部人员应聘信息维护") {
        set_work_area(736, 16, 2454, 1796);
        pb_restore.SetText("放弃 ");
        tv_1.steer(*this, [this] {
            is_unit_rowid = tv_1.is_row_id;
            on_ue_unit_changed();
        });
    }

    virtual void ue_unit_changed() {}
    RIRI_EVENT(w_hr_hire_exotic, ue_unit_changed);

protected:
    void open() override {
        w_cm_single_tab::open();
        if (!is_unit_rowid.isEmpty())
            dw_mgrid->Retrieve(is_unit_rowid);
    }

private:
    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 700, 1796, anchor::tall}};
    QString is_unit_rowid;
};

RIRI_WINDOW(w_hr_hire_exotic);

} // namespace riri
