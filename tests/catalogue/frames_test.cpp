// The boxes of every window's title bar, and whether the clerk can resize it.

#include "catalogue/opening.h"

#include <QMdiSubWindow>

namespace riri {
namespace {

struct WindowFrame {
    bool minimize_box;
    bool maximize_box;
    bool resizable;

    bool operator==(const WindowFrame&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const WindowFrame& frame) {
        return out << (frame.minimize_box ? "minimise box, " : "")
                   << (frame.maximize_box ? "maximise box, " : "")
                   << (frame.resizable ? "resizable" : "fixed");
    }
};

constexpr WindowFrame resizable_sheet{true, true, true};
constexpr WindowFrame fixed_sheet{true, false, false};
constexpr WindowFrame dialog{false, false, false};
constexpr WindowFrame resizable_popup{true, false, true};

const std::vector<std::pair<WindowFrame, QStringList>>& expected_frames() {
    static const std::vector<std::pair<WindowFrame, QStringList>> frames{
        {resizable_sheet,
         {"w_cm_back", "w_emp_station_report", "w_hm_emp_beadroll", "w_hm_emp_dossier",
          "w_sg_rights_manager"}},
        // The list and edit sheets, the one-grid sheets with the reports built on them, and the income
        // reports; the popups that keep their minimise box.
        {fixed_sheet,
         {"w_aa_day_assess",
          "w_aa_day_total_report",
          "w_aa_review",
          "w_cd_accounts_type",
          "w_cd_assess_item",
          "w_cd_contract_type",
          "w_cd_duty",
          "w_cd_emp_property",
          "w_cd_emp_status",
          "w_cd_org",
          "w_cd_payroll_cfg",
          "w_cd_payroll_item",
          "w_cd_station",
          "w_cd_swap_type",
          "w_ei_payroll_glflex",
          "w_ei_payroll_to_erp",
          "w_emp_education_report",
          "w_emp_retire_report",
          "w_emp_skill_report",
          "w_emp_station_report_test",
          "w_emp_station_total",
          "w_emp_swap_detail_report",
          "w_emp_swap_report",
          "w_emp_swap_report_self",
          "w_emp_unit_station_report",
          "w_hm_special_emp",
          "w_hr_emp_abroad",
          "w_hr_emp_contract",
          "w_hr_emp_duty",
          "w_hr_emp_education",
          "w_hr_emp_ep",
          "w_hr_emp_information",
          "w_hr_emp_payroll_variation",
          "w_hr_emp_postn",
          "w_hr_emp_relation",
          "w_hr_emp_resume",
          "w_hr_emp_retire_informatiion",
          "w_hr_emp_swap",
          "w_hr_emp_variation",
          "w_hr_hire_department",
          "w_hr_hire_exotic",
          "w_hr_hire_person",
          "w_hr_hire_person11",
          "w_pr_emp_accounts",
          "w_pr_emp_payroll_grade",
          "w_pr_month_payroll",
          "w_pr_month_prize",
          "w_pr_report_month_stat_emp",
          "w_pr_report_year_stat_emp",
          "w_pr_wages_bank",
          "w_pr_wages_slip",
          "w_pr_wages_slip_org",
          "w_pr_wages_stat",
          "w_rt_annuity_bank",
          "w_rt_annuity_grade",
          "w_rt_annuity_slip",
          "w_rt_annuity_slip_org",
          "w_rt_annuity_stat",
          "w_rt_month_annuity",
          "w_rt_other_subsidy",
          "w_rt_pension_accounts",
          "w_rt_pension_emp",
          "w_sys_lov",
          "w_test",
          "w_tr_course_his",
          "w_tr_course_plan",
          "w_tr_course_recd",
          "w_tr_emp_train",
          "w_trn_plan",
          "w_cm_dwcol_font",
          "w_cm_print"}},
        {resizable_popup, {"w_cm_queryprogress"}},
        // The response windows, and the popups without a minimise box or without a title bar.
        {dialog,
         {"w_cd_get_org_unit",
          "w_cd_payyroll_cfg_formula",
          "w_cm_about",
          "w_cm_attribute_datawindow",
          "w_cm_attribute_tree",
          "w_cm_change_passwd",
          "w_cm_col_select",
          "w_cm_dw_print_options",
          "w_cm_dw_print_preview",
          "w_cm_dw_print_record",
          "w_cm_error",
          "w_cm_fastfind",
          "w_cm_getdate",
          "w_cm_locksystem",
          "w_cm_login",
          "w_cm_mess",
          "w_cm_message",
          "w_cm_multi_select",
          "w_cm_print_setup",
          "w_cm_progress",
          "w_cm_query",
          "w_cm_sort",
          "w_cm_splash",
          "w_cm_validate_module",
          "w_cm_valuesel_tree",
          "w_cm_waiting",
          "w_hr_empid_modify",
          "w_pr_select_payroll_item",
          "w_sg_group_dm",
          "w_sg_user_dm",
          "w_tr_course_prn_sel"}},
    };
    return frames;
}

std::optional<WindowFrame> expected_frame(const QString& window) {
    for (const auto& [frame, windows] : expected_frames())
        if (windows.contains(window))
            return frame;
    return std::nullopt;
}

/// What the title bar offers, read from the sheet's place in the work space or from the window itself.
WindowFrame frame_on_screen(const Window& window) {
    const QWidget* outer = window.widget();
    while (outer->parentWidget() && !qobject_cast<const QMdiSubWindow*>(outer))
        outer = outer->parentWidget();
    const Qt::WindowFlags flags = outer->windowFlags();
    const bool framed = !flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::WindowSystemMenuHint);
    return {framed && flags.testFlag(Qt::WindowMinimizeButtonHint),
            framed && flags.testFlag(Qt::WindowMaximizeButtonHint),
            outer->minimumSize() != outer->maximumSize()};
}

class Frames : public AppTest, public testing::WithParamInterface<QString> {};

TEST_P(Frames, TheTitleBarAndTheBorderAreAsTheWindowIsDescribed) {
    const QString name = GetParam();
    const std::optional<WindowFrame> expected = expected_frame(name);
    ASSERT_TRUE(expected) << "A new window needs its line in the table.";
    open_window(clerk, db, name);
    EXPECT_EQ(frame_on_screen(clerk.window(name).window()), *expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, Frames, testing::ValuesIn(registered_windows()),
                         [](const auto& each) { return each.param.toStdString(); });

} // namespace
} // namespace riri
