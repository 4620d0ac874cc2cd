#pragma once

#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// The staffing needs of the unit chosen in the tree: what posts it wants filled, by whom asked and until
/// when. A need is added only for a unit whose authorised head count is set. The sheets built on it differ
/// in what a need keeps of its unit, the deadline that a new applicant gives it, whether the list's
/// retrieve button shows, and what the grid tells when an applicant is changed.
class staffing_need_sheet : public w_cm_single_tab {
public:
    /// Lists the needs of the chosen unit; nothing while the tree stands on its root.
    virtual void ue_unit_changed();
    RIRI_EVENT(staffing_need_sheet, ue_unit_changed);

    void ue_set_button_status(const QString& status) override;

protected:
    staffing_need_sheet();

    /// Keeps what is needed of the unit just chosen in the tree.
    virtual void take_unit() { is_unit_rowid = tv_1.is_row_id; }
    /// What `dept_id` holds for the chosen unit, and what the list is narrowed to. Null lists nothing.
    virtual Value need_unit() const { return is_unit_rowid; }
    /// The deadline that a changed applicant gives a need: a year on.
    virtual QDate applicant_deadline(QDate today) const;
    /// After an applicant has been changed in the list.
    virtual void applicant_changed_in_list() {}

    void pb_add_clicked() override;
    void fill_new_row(Row row) override;

    /// Reads every need again, and shows those of `need_unit`.
    void retrieve_needs();
    virtual void pb_1_clicked() { retrieve_needs(); }

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 700, 1796, anchor::tall}};
    Placed<pb_cm_core> pb_1{this, "pb_1", {}, "检索", "res\\price.bmp"};
    /// Kept for the sheets' layout; nothing uses them.
    Placed<u_cm_dw> dw_1{this, "dw_1"};
    Placed<u_cm_dw> dw_code{this, "dw_code"};

    /// Empty while no unit is chosen.
    QString is_unit_rowid;

private:
    bool unit_has_head_count() const;
    void apply_applicant_rule(u_cm_dw& control, Row row, const QString& column);
};

} // namespace riri
