#include "payroll/report_sheet/structure_chooser.h"

#include "base/datawindow/retrieving.h"

namespace riri {
namespace {

const QString id_column = "payroll_cfg_id";

} // namespace

structure_chooser::structure_chooser() : u_cm_dw_form("d_pr_org_payroll_slip_cfg_select") {
    SetScrollBars(false);
    dw_cfg.Title = "薪资结构";
    dw_cfg.Hide();
    // `offer` tells of a failed read itself.
    dw_cfg.on_dberror.extend([] { return 1; });
}

void structure_chooser::constructor() {
    u_cm_dw_form::constructor();
    dw_cfg.ShareData(*GetChild(id_column));
    InsertRow();
}

void structure_chooser::offer(const QString& unit_id, int year, int month, int run_number,
                              const QString& type_prefix) {
    SetItem(1, id_column, QString());
    // A list that could not be read is empty, and the clerk has been told.
    std::ignore = retrieve_or_report(dw_cfg, {unit_id, year, month, run_number, type_prefix});
}

QString structure_chooser::chosen_id() const {
    return GetItem(1, id_column).text();
}

QString structure_chooser::chosen_name() const {
    return dw_cfg.GetItem(dw_cfg.find_row(id_column, chosen_id()), "payroll_cfg_name").text();
}

} // namespace riri
