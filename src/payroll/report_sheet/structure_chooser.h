#pragma once

#include "framework/datawindow/u_cm_dw_form.h"

namespace riri {

/// The field in which the clerk picks one of the payroll structures by which a unit, or one below it, was
/// paid.
class structure_chooser : public u_cm_dw_form {
public:
    structure_chooser();

    /// Also clears the choice. The structures' types begin with `type_prefix`.
    void offer(const QString& unit_id, int year, int month, int run_number, const QString& type_prefix);
    /// Both are empty while none is chosen.
    QString chosen_id() const;
    QString chosen_name() const;

    void constructor() override;

private:
    /// Hidden; the rows of the drop-down.
    Placed<DataWindow> dw_cfg{this, "dw_cfg", {}, "d_pr_org_payroll_slip_cfg_list"};
};

} // namespace riri
