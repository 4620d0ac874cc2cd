/*
 * Holds the main menu entries on which rights can be granted, as one constant table sorted by
 * code, and hands it out as a read-only view. Nothing is read from the database and nothing is
 * built at run time, so a call costs nothing and cannot fail. Rows are grouped by the first two
 * digits of their code, the menu, under a heading comment.
 */
#include "setup/modules.h"

namespace riri {

// The view points into an array with static storage, so a caller may keep it, or a pointer to one
// of its rows, for as long as the program runs.
std::span<const Module> modules() {
    // The fields are filled by position: code, menu entry, name. All three are plain strings, so
    // two swapped ones would still compile. Within each menu the codes run from 01 without a gap:
    // "0312" is the twelfth entry of menu 03. A further entry there takes "0313" at the end,
    // because renumbering would make stored rights point at other entries. The array takes its
    // size from its rows, so there is no count to keep in step.
    static constexpr Module all[] = {
        // 管理
        {"0101", "m_pri_manager", "权限管理"},
        {"0102", "m_sys_lov", "系统列表值"},
        {"0103", "m_ei_payroll_glflex", "财务接口关系定义"},
        {"0104", "m_ei_payroll_to_erp", "工资数据导入财务"},
        // 公用资料
        {"0201", "m_cd_org_unit", "组织机构"},
        {"0202", "m_cd_emp_lov", "职工属性代码"},
        {"0203", "m_cd_station", "岗位代码"},
        {"0204", "m_cd_duty", "职称代码"},
        {"0205", "m_cd_emp_status", "职工状态"},
        {"0206", "m_cd_swap_type", "职工流动类型"},
        {"0207", "m_cd_contract_type", "合同类型"},
        {"0208", "m_cd_accounts_type", "职工帐号类别"},
        {"0209", "m_cd_payroll_item", "职工薪资项目"},
        {"0210", "m_cd_assess_item", "考勤考核项目"},
        // 人事管理
        {"0301", "m_hr_emp_information", "职工基本档案"},
        {"0302", "m_hr_emp_education", "职工学历档案"},
        {"0303", "m_hr_emp_resume", "职工履历档案"},
        {"0304", "m_hr_emp_relation", "社会关系档案"},
        {"0305", "m_hr_emp_postn", "职工职务档案"},
        {"0306", "m_hr_emp_duty", "职工职称档案"},
        {"0307", "m_hr_emp_swap", "职工流动档案"},
        {"0308", "m_hr_emp_payroll_variation", "职工工资档案"},
        {"0309", "m_hr_emp_variation", "其它变更档案"},
        {"0310", "m_hr_emp_ep", "职工奖惩档案"},
        {"0311", "m_hr_emp_contract", "职工合同档案"},
        {"0312", "m_hr_emp_abroad", "职工出国档案"},
        // 教育培训
        {"0401", "m_tr_trn_plan", "培训计划"},
        {"0402", "m_tr_trn_recd", "培训记录"},
        {"0403", "m_tr_emp_trn", "培训档案"},
        {"0404", "m_tr_trn_his", "培训台帐"},
        {"0405", "m_trn_plan", "培训计划打印"},
        // 工资保险
        {"0501", "m_pr_wages_cfg", "薪资结构维护"},
        {"0502", "m_pr_emp_accounts", "职工帐号维护"},
        {"0503", "m_pr_wages_grade", "职工工资标准"},
        {"0504", "m_pr_emp_payroll", "职工月工资"},
        {"0505", "m_pr_emp_prize", "职工奖金"},
        {"0506", "m_pr_wages_slip", "工资条打印"},
        {"0507", "m_pr_wages_slip_org", "工资单打印"},
        {"0508", "m_pr_wages_stat", "工资汇总"},
        {"0509", "m_pr_bank_disk", "银行报盘"},
        // 考勤考核
        {"0601", "m_aa_day_assess", "职工日考勤"},
        {"0602", "m_aa_month_assess", "职工月考核"},
        // 离退休管理
        {"0701", "m_rt_pension_emp", "离退休人员维护"},
        {"0702", "m_rt_pension_accounts", "离退休人员帐号维护"},
        {"0703", "m_rt_annuity_grade", "离退休人员养老金标准"},
        {"0704", "m_rt_month_annuity", "离退休人员月养老金"},
        {"0705", "m_rt_temp_weal", "离退休人员其它费"},
        {"0706", "m_rt_annuity_slip", "离退休人员工资条打印"},
        {"0707", "m_rt_annuity_slip_org", "离退休人员工资单打印"},
        {"0708", "m_rt_annuity_stat", "离退休人员养老金汇总"},
        {"0709", "m_rt_annuity_bank", "离退休人员银行报盘"},
        // 人才超市
        {"0801", "m_rec_emp", "人员应聘"},
        {"0802", "m_rec_dept", "部门需求"},
        {"0803", "m_sfd", "招聘信息查询"},
        // 查询统计
        {"0901", "m_query_emp_beadroll", "员工花名册"},
        {"0902", "m_query_special_emp", "岗位工种人员统计"},
        {"0903", "m_query_emp_dossier", "职工档案报表"},
        {"0904", "m_query_emp_retire", "离退休人员统计"},
        {"0905", "m_trn_plan2", "培训计划查询"},
        {"0906", "m_hr_emp_swap_detail", "流动人员统计"},
        {"0907", "m_emp_swap_report_all", "职工人数变动情况全部统计"},
        {"0908", "m_emp_swap_report_self", "职工人数变动情况部分统计"},
        {"0909", "m_emp_station_total", "职工分布情况统计"},
        {"0910", "m_emp_skill_report", "技术工种素质状况统计"},
        {"0911", "m_emp_report", "职工分类统计"},
        {"0912", "m_emp_education_report", "职工学历分布统计"},
        {"0913", "m_hr_aa_day_total", "职工考勤情况汇总"},
        {"0914", "m_query_payroll_year_stat", "工资年报表"},
        {"0915", "m_query_payroll_month_stat", "工资月报表"},
        {"0916", "m_query_zp_station", "招聘岗位查询"},
    };
    // The array converts to a span that carries its length. Without `static` above, the span would
    // outlive the rows it points to.
    return all;
}

} // namespace riri
