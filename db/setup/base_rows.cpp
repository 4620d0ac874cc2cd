/*
 * Writes the rows that the program needs before anyone can use it: all of them into a new
 * database, or just the absent ones into an existing one. Both paths share the writers for value
 * lists, pickers, modules and grants. The completing path first reads what is stored, then skips
 * those keys or filters the modules before it writes. A read that fails is kept apart from one
 * that finds nothing, so that a failure ends the work instead of making every row look absent.
 * write_base_rows leaves finish() to its caller, while the functions that add missing rows finish
 * a RowWriter of their own.
 */
#include "setup/base_rows.h"

#include "base/connection/scramble.h"
#include "menu/module_menu.h"

namespace riri {
namespace {

// Ties the module rows to the application's row, and limits which stored entries
// modules_without_rows compares with the menu.
const QString application = "HM";
const QString admin_group = "ADMIN";

struct ValueList {
    const char* type;
    std::vector<std::pair<const char*, const char*>> codes_and_names;
};

// The order within a list is data too, as it becomes order_by_cd. Stored values are recognised by
// their exact list and code, so altering a code here adds a second value to an existing database
// and leaves the old one beside it.
const ValueList value_lists[] = {
    {"HR_EMP.SEX_FLG", {{"M", "男"}, {"F", "女"}}},
    {"CD_PAYROLL.TYPE_CD", {{"A1", "工资"}, {"A2", "奖金"}, {"B1", "月养老金"}, {"B2", "其它费"}}},
    {"CD_ASSESS.ASSESS_FLAG", {{"0", "考勤"}, {"1", "考核"}}},
    {"CD_SWAP_TYPE.FLAG", {{"0", "不增不减"}, {"1", "增员"}, {"2", "减员"}}},
    {"CD_EMP_STATUS.FLAG", {{"A", "在职"}, {"B", "离退休"}}},
    {"HR_TRN_PLAN.PLAN_TYPE_CD", {{"MONTH_PLAN", "月度计划"}, {"YEAT_PLAN", "年度计划"}}},
    {"HR_TRN_PLAN_ITEM.TRN_MODE_CD", {{"0", "脱产"}, {"1", "不脱产"}, {"2", "半脱产"}}},
    {"HR_TRN_PLAN_ITEM.TRN_TYPE_CD", {{"0", "岗位"}, {"1", "等级"}}},
    {"CD_EMP_LOV.TYPE_CD",
     {{"NATION", "民族"},         {"POLITY", "政治面貌"},       {"EDUCATION", "学历"},
      {"DEGREE", "学位"},         {"SPECIALTY", "专业"},        {"SCHOOL", "学校"},
      {"LANGUAGE", "语言"},       {"LEVEL", "熟练程度"},        {"SKILL", "技术等级"},
      {"DUTY", "职称"},           {"DUTY_TYPE", "职称分类"},    {"DUTY_LEVEL", "级别"},
      {"STATION", "岗位"},        {"STATION_TYPE", "岗位分类"}, {"POSITION", "职务"},
      {"EMP_STATUS", "职工状态"}, {"WAGE_LEVEL", "工资级别"},   {"HEALTH", "健康状况"},
      {"MARITALL", "婚姻状况"},   {"REGISTER_CD", "户口性质"},  {"REGISTER_ADDR", "户籍地址"},
      {"NATIVE", "籍贯"}}},
};

struct Picker {
    const char* column;
    const char* list;
    const char* title;
};

// A picker goes by the column's name alone and writes a row_id. So there is none for a name under which
// some form stores a code or free text (nationality_id, education_id, polity_id, station_id, emp_id, ...).
constexpr Picker pickers[] = {
    {"contract_type_id", "dddw_emp_contract_type", "合同类型"},
    {"degree_id", "dddw_emp_degree", "学位"},
    {"duty_id", "dddw_emp_duty", "职称"},
    {"emp_status_id", "dddw_emp_status", "职工状态"},
    {"health_cd", "dddw_emp_health", "健康状况"},
    {"language_id", "dddw_emp_language", "外语"},
    {"marital_cd", "dddw_emp_marital", "婚姻状况"},
    {"nation_id", "dddw_emp_nation", "民族"},
    {"postn_id", "dddw_emp_postn", "职务"},
    {"register_cd", "dddw_emp_register_cd", "户口性质"},
    {"skill_id", "dddw_emp_skill", "技术等级"},
    {"specialty_id", "dddw_emp_specialty", "专业"},
    {"wage_level_id", "dddw_emp_wage_level", "工资级别"},
};

/// "list|code" of a value.
QString value_key(const QString& list, const QString& code) {
    // Has to build the same text as the select in add_missing_lists, such as "HR_EMP.SEX_FLG|M".
    // Otherwise no stored value would be recognised and all of them would be written again.
    return list + '|' + code;
}

/// All values but those whose keys are `stored`.
void write_value_lists(RowWriter& rows, const QSet<QString>& stored = {}) {
    for (const ValueList& list : value_lists) {
        int place = 0;
        for (const auto& [code, name] : list.codes_and_names) {
            // Counted before the check for stored values, so that a value added later gets the
            // place it has in a new database: if only B1 is missing from CD_PAYROLL.TYPE_CD, it
            // still gets "03".
            const QString order = QString::asprintf("%02d", ++place);
            if (!stored.contains(value_key(list.type, code)))
                rows.add_record("sys_lov", {{"type_cd", list.type},
                                            {"lov_cd", code},
                                            {"name", name},
                                            {"order_by_cd", order},
                                            {"active_flg", "Y"},
                                            {"modifiable_flg", "N"}});
        }
    }
}

/// All pickers but those of the `stored` columns.
void write_pickers(RowWriter& rows, const QSet<QString>& stored = {}) {
    for (const Picker& picker : pickers)
        if (!stored.contains(picker.column))
            rows.add_row("sys_list_cfg", {{"row_id", rows.next_id("sys_list_cfg")},
                                          {"col_code", picker.column},
                                          {"dataobject", picker.list},
                                          {"title", picker.title},
                                          {"dddw_name", picker.list},
                                          {"data_col", "row_id"},
                                          {"dispay_col", "name"}});
}

void write_application(RowWriter& rows) {
    rows.add_row("sg_application",
                 {{"sapp_id", application}, {"sapp_name", "人力资源"}, {"sapp_version", "1.0.1"}});
}

void write_modules(RowWriter& rows, const std::vector<Module>& new_modules) {
    for (const Module& module : new_modules)
        rows.add_row("sg_module", {{"smodule_id", module.code},
                                   {"smodule_name", module.name},
                                   {"sapp_id", application},
                                   {"smodule_object", module.object}});
}

/// Every right, by the columns' defaults.
void grant_to_administrators(RowWriter& rows, const std::vector<Module>& new_modules) {
    for (const Module& module : new_modules)
        rows.add_row("sg_group_privilege", {{"sgroup_id", admin_group}, {"smodule_id", module.code}});
}

/// The program's modules that no row stands for: neither their code nor, in this application, their entry.
std::optional<std::vector<Module>> modules_without_rows(Transaction& database) {
    // Entries are compared in lower case on both sides, here by the server and below by toLower().
    // A code counts as taken whichever application its row belongs to, an entry only within this
    // one. So a module whose row has another code but the same entry is not written a second time.
    const auto stored =
        database.select_all("SELECT smodule_id, lower(smodule_object), sapp_id FROM sg_module");
    if (!stored)
        return std::nullopt;
    QSet<QString> codes, entries;
    for (const SqlRow& row : *stored) {
        codes.insert(row[0].text());
        if (row[2].text() == application)
            entries.insert(row[1].text());
    }
    std::vector<Module> missing;
    for (const Module& module : modules())
        if (!codes.contains(module.code) && !entries.contains(module.object.toLower()))
            missing.push_back(module);
    return missing;
}

// A new database has no grants yet, so the whole menu is granted without the look-ups that
// add_missing_modules makes.
void write_admin_group(RowWriter& rows) {
    rows.add_row("sg_group", {{"sgroup_id", admin_group}, {"sgroup_name", "系统管理员"}});
    grant_to_administrators(rows, modules());
}

/// The first column of every row, or nothing after a failure.
std::optional<QSet<QString>> first_column(Transaction& database, const QString& select,
                                          const SqlArguments& arguments = {}) {
    const auto rows = database.select_all(select, arguments);
    // A select without rows gives an empty set, by which everything counts as missing; nullopt
    // stands for a failed select alone.
    if (!rows)
        return std::nullopt;
    QSet<QString> texts;
    for (const SqlRow& row : *rows)
        texts.insert(row[0].text());
    return texts;
}

/// A value goes by its list and code, a picker by its column, so that what the administrator renamed stays.
bool add_missing_lists(Transaction& database) {
    const auto values = first_column(database, "SELECT type_cd || '|' || lov_cd FROM sys_lov");
    const auto columns = first_column(database, "SELECT col_code FROM sys_list_cfg");
    // Both reads come before the first write, so if either fails nothing has been added here.
    if (!values || !columns)
        return false;
    RowWriter rows(database, QDate::currentDate());
    write_value_lists(rows, *values);
    write_pickers(rows, *columns);
    return rows.finish();
}

bool add_missing_modules(Transaction& database) {
    const auto missing = modules_without_rows(database);
    // A failed read answers false and an empty list true: having nothing to add is a success, and
    // spares the look-ups below.
    if (!missing || missing->empty())
        return missing.has_value();
    const SqlArguments administrators{{"group", admin_group}};
    const Lookup has_administrators =
        database.look_up("SELECT count(*) FROM sg_group WHERE sgroup_id = :group", administrators);
    // A module's row may have gone while its grants stayed, and they are its grants again.
    const auto granted = first_column(
        database, "SELECT smodule_id FROM sg_group_privilege WHERE sgroup_id = :group", administrators);
    if (has_administrators.failed() || !granted)
        return false;

    RowWriter rows(database, QDate::currentDate());
    write_modules(rows, *missing);
    // The administrators' group may be gone from an existing database. The modules then still get
    // their rows, but no grants, which would name a group that is not there.
    if (has_administrators.value.integer() > 0) {
        // Rows are written for all the missing modules, grants just for those without one: a
        // module that lost its row but kept its grant gets the row alone.
        std::vector<Module> ungranted = *missing;
        std::erase_if(ungranted, [&](const Module& module) { return granted->contains(module.code); });
        grant_to_administrators(rows, ungranted);
    }
    return rows.finish();
}

} // namespace

QString write_base_rows(RowWriter& rows, const QString& admin_password) {
    write_value_lists(rows);
    write_pickers(rows);
    write_application(rows);
    write_modules(rows, modules());
    write_admin_group(rows);

    // add_record answers the new unit's id, which the user's row takes as its sdept_id, so the
    // unit has to come first.
    const QString unit_id = rows.add_record("cd_org_unit", {{"org_unit_cd", "01"}, {"name", "总部"}});
    write_user(rows, {admin_user, "管理员", admin_password, admin_group, unit_id});
    return unit_id;
}

// Expects the password as plain text, since it is encrypted here; a caller that encrypted it
// beforehand would have it stored encrypted twice. The group and the unit are taken as given,
// without a look-up.
void write_user(RowWriter& rows, const NewUser& user) {
    // The user dialog refuses to save a shard number or a mask length of zero.
    rows.add_row("sg_user", {{"suser_id", user.code},
                             {"suser_name", user.name},
                             {"suser_password", gf_cm_encrypt(user.password)},
                             {"sgroup_id", user.group},
                             {"sdept_id", user.unit_id},
                             {"norg_num", 1},
                             {"norg_mask_num", 10},
                             {"cstatus", "1"}});
}

// The chain stops at the first failure, so the commit is reached only when both parts have
// succeeded. The modules' writer is finished before the lists are read.
bool add_missing_base_rows(Transaction& database) {
    TransactionGuard work(database);
    return add_missing_modules(database) && add_missing_lists(database) && work.commit();
}

} // namespace riri
