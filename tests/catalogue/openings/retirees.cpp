#include "catalogue/opening.h"

namespace riri {
namespace {

/// A report shows nothing until its month, run and type are chosen and it is queried.
void open_february(Clerk& clerk, const QString& entry, const QString& chooser, const QString& column,
                   const QString& choice) {
    Screen sheet = clerk.open("离退休管理", entry);
    sheet.enter("em_1", "2025年02月").enter("em_2", "1").click_item("tv_1", "青禾集团");
    sheet.form(chooser).pick(column, choice);
    sheet.click("pb_query");
}

} // namespace

// The group's own unit keeps no retirees. January has both kinds of runs.

OPENING(w_rt_annuity_grade) {
    clerk.open("离退休管理", "离退休人员养老金标准").click_item("tv_1", "青禾集团 > 一厂");
}

OPENING(w_rt_month_annuity) {
    clerk.open("离退休管理", "离退休人员月养老金")
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_month", "2025年01月");
}

OPENING(w_rt_other_subsidy) {
    clerk.open("离退休管理", "离退休人员其它费")
        .click_item("tv_1", "青禾集团 > 一厂")
        .enter("em_month", "2025年01月");
}

OPENING(w_rt_annuity_bank) {
    open_february(clerk, "离退休人员银行报盘", "dw_accounts_type", "accounts_type_id", "工资卡");
}

OPENING(w_rt_annuity_slip) {
    open_february(clerk, "离退休人员工资条打印", "dw_select", "payroll_cfg_id", "月养老金");
}

OPENING(w_rt_annuity_slip_org) {
    open_february(clerk, "离退休人员工资单打印", "dw_select", "payroll_cfg_id", "月养老金");
}

} // namespace riri
