#pragma once

#include "payroll/report_sheet/run_report_sheet.h"
#include "payroll/report_sheet/structure_chooser.h"

namespace riri {

/// A report on the runs of one payroll structure, with the items that the structure prints on slips.
///
/// `is_payroll_type` is what the types of the offered structures begin with, and `is_payroll_name` ends the
/// title until a structure is chosen.
class structure_report_sheet : public run_report_sheet {
public:
    void ue_query() override;

protected:
    structure_report_sheet(const QString& title, Objects objects);

    virtual void ue_parm_changed();
    void ue_unit_changed() override { ue_parm_changed(); }
    void period_changed() override { ue_parm_changed(); }
    RunKind run_kind() const override { return {"payroll_cfg_id", is_payroll_cfg_id}; }

    /// That of the last query.
    QString is_payroll_cfg_id;

    Placed<StaticText> st_structure{
        this, "st_structure", {1790, field_line(0) + label_drop, 270, 72}, "薪资结构:"};
    Placed<structure_chooser> dw_select{this, "dw_select", {2060, field_line(0), 568, 100}};
};

} // namespace riri
