/*
 * Adds a unit to the employee record sheet: a new row starts with is_unit_id, and a form button
 * replaces it through the unit picker while the sheet is editing.
 */
#include "employees/records/w_hr_emp_base.h"
#include "lookups/organisation/unit_picker.h"

namespace riri {

/// An employee's rewards and punishments.
class w_hr_emp_ep : public w_hr_emp_base {
public:
    w_hr_emp_ep() : w_hr_emp_base("职工奖惩档案维护", "d_hr_emp_ep_grid", "d_hr_emp_ep_form") {
        switch_off_picker();
        dw_form.on_buttonclicked.extend(this, &w_hr_emp_ep::pick_unit);
    }

protected:
    void fill_new_row(Row row) override {
        w_hr_emp_base::fill_new_row(row);
        // The column takes the unit's id despite its name, as it does in pick_unit.
        dw_form.SetItem(row, "unit_name", is_unit_id);
    }

private:
    void pick_unit() {
        if (!is_editing())
            return;
        if (const QString unit_id = gf_cd_get_org_unit().id; !unit_id.isEmpty())
            dw_form.SetItem(dw_form.GetRow(), "unit_name", unit_id);
    }
};

RIRI_WINDOW(w_hr_emp_ep);

} // namespace riri
