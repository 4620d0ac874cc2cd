/*
 * Writes the code lists of the sample company and remembers each code's id under its kind and
 * name, so that later rows can refer to a code by its name. Every code goes through `add_code`;
 * `add_attribute` is the step before it for the kinds that share one table. The lists without
 * references are written first, because titles, stations and movement types look up the ids of
 * codes already added.
 */
#include "setup/sample/company.h"

namespace riri::sample {
namespace {

/// The kinds whose codes have just a name. The most common comes first, except where they are ranks.
constexpr std::pair<const char*, const char*> plain_kinds[] = {
    {"NATION", "汉族 回族 满族 壮族 蒙古族 苗族 土家族"},
    {"POLITY", "群众 中共党员 共青团员 民主党派"},
    {"EDUCATION", "初中 高中 中专 大专 本科 研究生"},
    {"DEGREE", "学士 硕士 博士"},
    {"SPECIALTY", "机械制造 电气自动化 材料工程 会计学 工商管理 市场营销"},
    {"SCHOOL", "江北工学院 东川大学 南岭财经学院 青禾技工学校 市第三中学"},
    {"LANGUAGE", "英语 日语 俄语 德语"},
    {"LEVEL", "一般 熟练 精通"},
    {"SKILL", "初级工 中级工 高级工 技师 高级技师"},
    {"DUTY_TYPE", "工程技术 经济 会计"},
    {"DUTY_LEVEL", "初级 中级 高级"},
    {"STATION_TYPE", "管理人员 技术人员 生产工人 营销人员"},
    {"POSITION", "总经理 厂长 经理 主任 班组长"},
    {"WAGE_LEVEL", "一级 二级 三级 四级 五级 六级 七级 八级 九级 十级"},
    {"HEALTH", "健康 一般 较弱"},
    {"MARITALL", "已婚 未婚 离异 丧偶"},
    {"REGISTER_CD", "城镇户口 农村户口 集体户口"},
    {"REGISTER_ADDR", "本市城东区 本市城西区 本市开发区 外省市"},
    {"NATIVE", "江苏南京 山东济南 河南洛阳 四川成都 湖北武汉 浙江宁波 辽宁沈阳"},
};

/// Each with an assistant's rank below it and a senior one above.
constexpr std::pair<const char*, const char*> titles_by_category[] = {
    {"工程技术", "工程师"}, {"经济", "经济师"}, {"会计", "会计师"}};

/// Someone who has resigned is neither in service nor retired.
constexpr std::pair<const char*, const char*> statuses[] = {{"在岗", "A"}, {"试用", "A"}, {"待岗", "A"},
                                                            {"退休", "B"}, {"离休", "B"}, {"离职", ""}};

// A station to be written, with what the code table has no column for kept in `company.stations`.
struct StationPlan {
    const char* name;
    // Must be one of the names of STATION_TYPE, as its id is looked up by this name.
    const char* category;
    // Empty for the head of a unit, a station that is not tied to one trade.
    std::optional<Trade> trade;
    // A middle rank from `titles_by_category`, or empty for the production workers. It is passed
    // on in `company.stations` and not written to the row.
    const char* title;
    int wage_limit;
};

constexpr StationPlan station_plans[] = {
    {"单位负责人", "管理人员", std::nullopt, "经济师", 16000},
    {"行政专员", "管理人员", Trade::Office, "经济师", 5500},
    {"人事专员", "管理人员", Trade::Office, "经济师", 6000},
    {"会计", "管理人员", Trade::Office, "会计师", 6500},
    {"设计员", "技术人员", Trade::Office, "工程师", 8500},
    {"工艺员", "技术人员", Trade::Workshop, "工程师", 7500},
    {"车工", "生产工人", Trade::Workshop, "", 5600},
    {"钳工", "生产工人", Trade::Workshop, "", 5400},
    {"焊工", "生产工人", Trade::Workshop, "", 6000},
    {"电工", "生产工人", Trade::Workshop, "", 5800},
    {"仓库保管员", "生产工人", Trade::Workshop, "", 4200},
    {"销售员", "营销人员", Trade::Sales, "经济师", 6000},
    {"售后服务员", "营销人员", Trade::Sales, "工程师", 5200},
};

constexpr const char* contract_types[] = {"固定期限", "无固定期限", "劳务派遣"};

// Ids and names are kept as two lists for each kind, and a code has the same position in both;
// `Company::code_id` relies on that. An id left empty by a failed writer is appended too, so the
// lists stay level. A name should occur once in its kind, since a lookup finds just the first.
QString add_code(Company& company, std::string_view table, const QString& kind, const QString& name,
                 RowWriter::Fields fields = {}) {
    QStringList& ids = company.code_ids[kind];
    // The number comes from the codes that the kind has so far, so each kind counts from 1: in
    // EDUCATION, "初中" is number 1 and "本科" number 5. Reordering a list therefore renumbers its
    // codes.
    fields.insert(fields.end(), {{"item_cd", item_code(ids.size() + 1)}, {"name", name}});
    ids << company.rows.add_record(table, std::move(fields));
    company.code_names[kind] << name;
    return ids.last();
}

// Many kinds share the table `cd_emp_lov`, where `type_cd` tells them apart. Contract and movement
// types have tables of their own and skip this step.
QString add_attribute(Company& company, const QString& kind, const QString& name,
                      RowWriter::Fields fields = {}) {
    fields.push_back({"type_cd", kind});
    return add_code(company, "cd_emp_lov", kind, name, std::move(fields));
}

// Gives nine titles, three for each category: "工程技术" yields "助理工程师", "工程师" and "高级工程师" as numbers
// 1 to 3, and "经济" goes on from 4. The empty prefix leaves the middle rank with the bare title.
void write_titles(Company& company) {
    constexpr std::pair<const char*, const char*> ranks[] = {
        {"初级", "助理"}, {"中级", ""}, {"高级", "高级"}};
    for (const auto& [category, title] : titles_by_category)
        for (const auto& [level, prefix] : ranks)
            add_attribute(company, "DUTY", QString(prefix) + title,
                          {{"lov_type_id", company.code_id("DUTY_TYPE", category)},
                           {"level_id", company.code_id("DUTY_LEVEL", level)}});
}

void write_stations(Company& company) {
    for (const StationPlan& plan : station_plans) {
        const QString category_id = company.code_id("STATION_TYPE", plan.category);
        const QString id =
            add_attribute(company, "STATION", plan.name,
                          {{"lov_type_id", category_id}, {"station_month_wage", plan.wage_limit}});
        company.stations.push_back({id, plan.name, category_id, plan.trade, plan.title, plan.wage_limit});
    }
}

struct MovementType {
    const char* name;
    /// "1" arrival, "2" departure, "0" neither.
    const char* direction;
    // "Y" or "N".
    const char* within_group;
    // The name of one of `statuses`, stored as that status's id.
    const char* status_after;
};

// Only a movement within the group can name the unit that the employee belongs to afterwards, so retiring is
// one.
constexpr MovementType movement_types[] = {
    {"招聘录用", "1", "N", "在岗"}, {"集团内调入", "1", "Y", "在岗"}, {"集团内调出", "2", "Y", "在岗"},
    {"辞职", "2", "N", "离职"},     {"退休", "2", "Y", "退休"},       {"岗位调整", "0", "Y", "在岗"},
};

void write_movement_types(Company& company) {
    for (const MovementType& type : movement_types)
        add_code(company, "cd_swap_type", "SWAP_TYPE", type.name,
                 {{"flag", type.direction},
                  {"flag1", type.within_group},
                  {"emp_status_id", company.code_id("EMP_STATUS", type.status_after)}});
}

} // namespace

void write_codes(Company& company) {
    // Names are split at single spaces, so a name in `plain_kinds` cannot contain one.
    for (const auto& [kind, names] : plain_kinds)
        for (const QString& name : QString(names).split(' '))
            add_attribute(company, kind, name);
    for (const auto& [name, flag] : statuses)
        add_attribute(company, "EMP_STATUS", name, {{"lov_flg", flag}});
    for (const char* name : contract_types)
        add_code(company, "cd_contract_type", "CONTRACT_TYPE", name);
    // From here on codes refer to earlier ones: titles to DUTY_TYPE and DUTY_LEVEL, stations to
    // STATION_TYPE, movement types to EMP_STATUS.
    write_titles(company);
    write_stations(company);
    write_movement_types(company);
}

} // namespace riri::sample
