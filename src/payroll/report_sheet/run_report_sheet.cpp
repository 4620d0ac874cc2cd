/*
 * Keeps the name of an export in step with the report that was built, and checks the audit state
 * of the run before a print. A descendant calls `has_unit_and_month` and then `build_run_report`,
 * and supplies `run_kind`.
 */
#include "payroll/report_sheet/run_report_sheet.h"

#include "base/datawindow/file_exchange.h"
#include "base/messages/messages.h"
#include "payroll/monthly/run_state.h"

namespace riri {

bool run_report_sheet::has_unit_and_month() const {
    if (is_unit_id.isEmpty())
        show_notice("请选择单位. ");
    else if (ii_month == 0)
        show_notice("请选择月份. ");
    else
        return true;
    return false;
}

bool run_report_sheet::build_run_report(Arguments arguments, const QStringList& kinds) {
    // Month 3 of 2024 gives "2024年03月", so names sort by month.
    export_parts_ =
        QStringList{Title(), is_unit_name, QString("%1年%2月").arg(ii_year).arg(ii_month, 2, 10, QChar('0')),
                    QString("第%1次").arg(ii_quarter)} +
        kinds;
    return build_report(std::move(arguments));
}

void run_report_sheet::ue_export() {
    shown().uf_export_display_totext(export_file_name(export_parts_));
}

void run_report_sheet::pb_print_clicked() {
    warn_of_missing_approval();
    report_sheet::pb_print_clicked();
}

void run_report_sheet::warn_of_missing_approval() const {
    const RunKind kind = run_kind();
    // A column name cannot be a bound parameter, so `run_kind` has to supply a fixed one; its
    // value is bound like the rest.
    const Lookup state = sqlca.look_up(
        "SELECT closed_flg FROM hr_org_payroll "
        "WHERE org_unit_id = :unit AND year = :year AND month = :month AND quarter = :number AND " +
            kind.column + " = :kind",
        {{"unit", is_unit_id},
         {"year", ii_year},
         {"month", ii_month},
         {"number", ii_quarter},
         {"kind", kind.value}});
    // None of these notices stops the print, and any other state passes silently.
    if (state.failed())
        show_notice("检索审批标志失败,可以继续打印!");
    else if (!state.found())
        show_notice("不存在该条件的审批标志,可以继续打印!");
    else if (state.value == run_state::rejected)
        show_notice("该项薪资机构审批未通过,您可以继续打印!");
}

} // namespace riri
