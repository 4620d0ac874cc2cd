/*
 * Holds the module groups of the main menu as one nested table and derives two flat lists from it.
 * The small helpers at the top only shape the literals of the table. `module_groups` builds it
 * once and keeps it for the life of the program, `module_entries` walks it and collects pointers
 * into it, and `modules` turns those into the records of the rights tables. What tells an entry
 * from a group or a separator is its `event`: a line without one never reaches the flat lists.
 */
#include "menu/module_menu.h"

namespace riri {
namespace {

// Gives an entry a module name of its own where its menu text would not do in the rights sheet.
// Entry 0101 has the text "权限管理(&P)", whose accelerator mark belongs to the menu alone, and 0907
// has "全部统计", which says too little outside its submenu. Without this the module takes the menu
// text as it stands.
ModuleEntry named(const QString& module_name, ModuleEntry entry) {
    entry.module_name = module_name;
    return entry;
}

// Serves for a group on the menu bar and for a submenu inside one, such as `m_emp_swap_report`.
// Code and event stay empty, so the group is no module itself and no rights are stored for it;
// only the entries in `lines` count.
ModuleEntry group(const QString& name, const QString& text, std::vector<ModuleEntry> lines) {
    return {.name = name, .text = text, .lines = std::move(lines)};
}

// A line with the text "-" and no event, so it is left out of the modules. Each separator in the
// table still has a name of its own.
ModuleEntry separator(const QString& name) {
    return {.name = name, .text = "-"};
}

/// Never shown; its event still opens its window.
ModuleEntry hidden(ModuleEntry entry) {
    // Only the flag changes. The walk below does not look at it, so a hidden entry such as 0102
    // keeps its code and is still listed as a module. A separator is hidden along with the entry
    // that it sets off, as `m_-14` is after 0905.
    entry.visible = false;
    return entry;
}

// Walks the lines depth first and appends to `entries`, which keeps what it already holds. The
// pointers lead into `lines` itself, so the table must outlive them and must not be changed
// afterwards. For the same reason the loop takes each line by reference: a copy would be gone
// after its turn and leave a dangling pointer.
void collect_entries(const std::vector<ModuleEntry>& lines, std::vector<const ModuleEntry*>& entries) {
    for (const ModuleEntry& line : lines) {
        // A submenu's entries take the place of the submenu: 0906 is followed by 0907 and 0908
        // from `m_emp_swap_report`, then by 0909. For a plain entry `lines` is empty and the call
        // does nothing.
        collect_entries(line.lines, entries);
        // A new entry must therefore name its event, or it will be missing from the modules
        // without any error.
        if (!line.event.isEmpty())
            entries.push_back(&line);
    }
}

} // namespace

// A new entry takes the next code of its group, wherever it stands in the group.
const std::vector<ModuleEntry>& module_groups() {
    // clang-format off
    static const std::vector<ModuleEntry> groups = {
        group("m_system_manager", "管理(&M)", {
            named("权限管理", {"0101", "m_pri_manager", "权限管理(&P)", "ue_sys_pri_manager", "w_sg_rights_manager"}),
            hidden({"0102", "m_sys_lov", "系统列表值", "ue_sys_lov", "w_sys_lov"}),
            hidden(separator("m_-13")),
            hidden({"0103", "m_ei_payroll_glflex", "财务接口关系定义", "ue_ei_payroll_glflex", "w_ei_payroll_glflex"}),
            hidden({"0104", "m_ei_payroll_to_erp", "工资数据导入财务", "ue_ei_payroll_to_erp", "w_ei_payroll_to_erp"}),
        }),
        group("m_comm_data", "公用资料(&C)", {
            {"0201", "m_cd_org_unit", "组织机构", "ue_cd_org", "w_cd_org"},
            separator("m_-"),
            {"0202", "m_cd_emp_lov", "职工属性代码", "ue_cd_emp_property", "w_cd_emp_property"},
            {"0203", "m_cd_station", "岗位代码", "ue_cd_station", "w_cd_station"},
            {"0204", "m_cd_duty", "职称代码", "ue_cd_duty", "w_cd_duty"},
            {"0205", "m_cd_emp_status", "职工状态", "ue_cd_emp_status", "w_cd_emp_status"},
            separator("m_-7"),
            {"0206", "m_cd_swap_type", "职工流动类型", "ue_cd_swap_type", "w_cd_swap_type"},
            separator("m_-3"),
            {"0207", "m_cd_contract_type", "合同类型", "ue_cd_contract_type", "w_cd_contract_type"},
            {"0208", "m_cd_accounts_type", "职工帐号类别", "ue_cd_accounts_type", "w_cd_accounts_type"},
            separator("m_-1"),
            {"0209", "m_cd_payroll_item", "职工薪资项目", "ue_cd_payroll_item", "w_cd_payroll_item"},
            separator("m_-2"),
            {"0210", "m_cd_assess_item", "考勤考核项目", "ue_cd_assess_item", "w_cd_assess_item"},
        }),
        group("m_emp_manage", "人事管理(&E)", {
            {"0301", "m_hr_emp_information", "职工基本档案", "ue_hr_emp_information", "w_hr_emp_information", "职工基本档案维护"},
            separator("m_emp_1"),
            {"0302", "m_hr_emp_education", "职工学历档案", "ue_hr_emp_education", "w_hr_emp_education", "职工学历档案维护"},
            {"0303", "m_hr_emp_resume", "职工履历档案", "ue_hr_emp_resume", "w_hr_emp_resume", "职工履历档案维护"},
            {"0304", "m_hr_emp_relation", "社会关系档案", "ue_hr_emp_relation", "w_hr_emp_relation", "职工社会关系档案维护"},
            separator("m_emp_2"),
            {"0305", "m_hr_emp_postn", "职工职务档案", "ue_hr_emp_postn", "w_hr_emp_postn", "职工职务档案维护"},
            {"0306", "m_hr_emp_duty", "职工职称档案", "ue_hr_emp_duty", "w_hr_emp_duty", "职工职称档案维护"},
            {"0307", "m_hr_emp_swap", "职工流动档案", "ue_hr_emp_swap", "w_hr_emp_swap", "职工流动档案"},
            {"0308", "m_hr_emp_payroll_variation", "职工工资档案", "ue_hr_emp_payroll_variation", "w_hr_emp_payroll_variation"},
            {"0309", "m_hr_emp_variation", "其它变更档案", "ue_hr_emp_variation", "w_hr_emp_variation", "其它变更档案维护"},
            separator("m_emp_3"),
            {"0310", "m_hr_emp_ep", "职工奖惩档案", "ue_hr_emp_ep", "w_hr_emp_ep", "纸工奖惩档案维护"},
            separator("m_emp_4"),
            {"0311", "m_hr_emp_contract", "职工合同档案", "ue_hr_emp_contract", "w_hr_emp_contract", "职工合同档案维护"},
            separator("m_emp_5"),
            {"0312", "m_hr_emp_abroad", "职工出国档案", "ue_hr_emp_abroad", "w_hr_emp_abroad", "职工出国档案维护"},
        }),
        group("m_train", "教育培训(&T)", {
            {"0401", "m_tr_trn_plan", "培训计划", "ue_tr_course_plan", "w_tr_course_plan"},
            {"0402", "m_tr_trn_recd", "培训记录", "ue_tr_course_recd", "w_tr_course_recd"},
            {"0403", "m_tr_emp_trn", "培训档案", "ue_tr_emp_train", "w_tr_emp_train"},
            separator("m_-4"),
            hidden({"0404", "m_tr_trn_his", "培训台帐", "ue_tr_course_his", "w_tr_course_his"}),
            {"0405", "m_trn_plan", "培训计划打印", "ue_query_trn_plan", "w_trn_plan"},
        }),
        group("m_payroll", "工资保险(&P)", {
            {"0501", "m_pr_wages_cfg", "薪资结构维护", "ue_cd_payroll_cfg", "w_cd_payroll_cfg"},
            {"0502", "m_pr_emp_accounts", "职工帐号维护", "ue_pr_emp_accounts", "w_pr_emp_accounts"},
            separator("m_-5"),
            {"0503", "m_pr_wages_grade", "职工工资标准", "ue_pr_wages_grade", "w_pr_emp_payroll_grade"},
            {"0504", "m_pr_emp_payroll", "职工月工资", "ue_pr_emp_payroll", "w_pr_month_payroll"},
            {"0505", "m_pr_emp_prize", "职工奖金", "ue_pr_emp_prize", "w_pr_month_prize"},
            separator("m_-6"),
            {"0506", "m_pr_wages_slip", "工资条打印", "ue_pr_wages_slip", "w_pr_wages_slip"},
            {"0507", "m_pr_wages_slip_org", "工资单打印", "ue_pr_wages_slip_org", "w_pr_wages_slip_org"},
            {"0508", "m_pr_wages_stat", "工资汇总", "ue_pr_wages_stat", "w_pr_wages_stat"},
            {"0509", "m_pr_bank_disk", "银行报盘", "ue_pr_bank_disk", "w_pr_wages_bank"},
        }),
        group("m_assess", "考勤考核(&A)", {
            {"0601", "m_aa_day_assess", "职工日考勤", "ue_aa_day_assess", "w_aa_day_assess"},
            {"0602", "m_aa_month_assess", "职工月考核", "ue_aa_month_assess", "w_aa_review"},
        }),
        group("m_retire", "离退休管理(&D)", {
            {"0701", "m_rt_pension_emp", "离退休人员维护", "ue_rt_pension_emp", "w_rt_pension_emp"},
            separator("m_-8"),
            {"0702", "m_rt_pension_accounts", "离退休人员帐号维护", "ue_rt_pension_accounts", "w_rt_pension_accounts"},
            {"0703", "m_rt_annuity_grade", "离退休人员养老金标准", "ue_rt_annuity_grade", "w_rt_annuity_grade"},
            {"0704", "m_rt_month_annuity", "离退休人员月养老金", "ue_rt_month_annuity", "w_rt_month_annuity"},
            {"0705", "m_rt_temp_weal", "离退休人员其它费", "ue_rt_other_subsidy", "w_rt_other_subsidy"},
            separator("m_-9"),
            {"0706", "m_rt_annuity_slip", "离退休人员工资条打印", "ue_rt_annuity_slip", "w_rt_annuity_slip"},
            {"0707", "m_rt_annuity_slip_org", "离退休人员工资单打印", "ue_rt_annuity_slip_org", "w_rt_annuity_slip_org"},
            {"0708", "m_rt_annuity_stat", "离退休人员养老金汇总", "ue_rt_annuity_stat", "w_rt_annuity_stat"},
            {"0709", "m_rt_annuity_bank", "离退休人员银行报盘", "ue_rt_annuity_bank", "w_rt_annuity_bank"},
        }),
        group("m_rec", "人才超市(&Y)", {
            {"0801", "m_rec_emp", "人员应聘", "ue_er_rec_person", "w_hr_hire_person"},
            {"0802", "m_rec_dept", "部门需求", "ue_er_rec_dept", "w_hr_hire_department"},
            separator("m_-15"),
            {"0803", "m_sfd", "招聘信息查询", "ue_query_station", "w_emp_station_report"},
        }),
        group("m_query", "查询统计(&Q)", {
            {"0901", "m_query_emp_beadroll", "员工花名册", "ue_query_emp_beadroll", "w_hm_emp_beadroll"},
            hidden({"0902", "m_query_special_emp", "岗位工种人员统计", "ue_query_special_emp", "w_hm_special_emp"}),
            {"0903", "m_query_emp_dossier", "职工档案报表", "ue_query_emp_dossier", "w_hm_emp_dossier"},
            {"0904", "m_query_emp_retire", "离退休人员统计", "ue_query_emp_retire", "w_emp_retire_report"},
            separator("m_-10"),
            hidden({"0905", "m_trn_plan2", "培训计划查询", "ue_query_trn_plan", "w_trn_plan"}),
            hidden(separator("m_-14")),
            {"0906", "m_hr_emp_swap_detail", "流动人员统计", "ue_query_emp_swap_detail", "w_emp_swap_detail_report"},
            group("m_emp_swap_report", "职工人数变动情况统计", {
                named("职工人数变动情况全部统计", {"0907", "m_emp_swap_report_all", "全部统计", "ue_query_emp_swap", "w_emp_swap_report"}),
                named("职工人数变动情况部分统计", {"0908", "m_emp_swap_report_self", "部分统计", "ue_query_emp_swap_self", "w_emp_swap_report_self"}),
            }),
            {"0909", "m_emp_station_total", "职工分布情况统计", "ue_query_emp_station", "w_emp_station_total"},
            {"0910", "m_emp_skill_report", "技术工种素质状况统计", "ue_query_emp_skill", "w_emp_skill_report"},
            {"0911", "m_emp_report", "职工分类统计", "ue_query_emp_unit_station", "w_emp_unit_station_report"},
            {"0912", "m_emp_education_report", "职工学历分布统计", "ue_query_emp_education", "w_emp_education_report"},
            separator("m_-12"),
            {"0913", "m_hr_aa_day_total", "职工考勤情况汇总", "ue_hr_aa_day_total", "w_aa_day_total_report"},
            separator("m_-11"),
            {"0914", "m_query_payroll_year_stat", "工资年报表", "ue_query_payroll_year_stat", "w_pr_report_year_stat_emp"},
            {"0915", "m_query_payroll_month_stat", "工资月报表", "ue_query_payroll_month_stat", "w_pr_report_month_stat_emp"},
            separator("m_-16"),
            {"0916", "m_query_zp_station", "招聘岗位查询", "ue_query_station", "w_emp_station_report"},
        }),
    };
    // clang-format on
    return groups;
}

// The vector is new at each call, but the entries belong to the static table, so callers may keep
// the pointers and must not delete them. Two entries can share an event and a window, as 0405 and
// 0905 do, or 0803 and 0916. Look an entry up by its code or name when exactly one is wanted.
std::vector<const ModuleEntry*> module_entries() {
    std::vector<const ModuleEntry*> entries;
    collect_entries(module_groups(), entries);
    return entries;
}

// Makes one record for each entry, hidden ones included. Mind the names: `Module::name` is the
// text that people read, while `Module::object` is the entry's `name`. Entry 0101 becomes "0101",
// "权限管理", "m_pri_manager".
std::vector<Module> modules() {
    std::vector<Module> all;
    for (const ModuleEntry* entry : module_entries())
        all.push_back(
            {entry->code, entry->module_name.isEmpty() ? entry->text : entry->module_name, entry->name});
    return all;
}

} // namespace riri
