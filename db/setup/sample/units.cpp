/*
 * Sets up the units of the sample group and later gives them limits. write_units renames the
 * existing head office, adds the branches below it and records them all in company.units, where
 * the people's pointers lead. It must therefore finish before anyone is made, while
 * write_unit_limits counts those people and so has to run after they are placed.
 */
#include "setup/sample/company.h"

namespace riri::sample {
namespace {

const QString group_name = "青禾集团";
const QString group_full_name = "青禾机械集团有限公司";
// Together with the branches' shares, which add up to 98, this makes the 100 that add_employees
// divides by.
constexpr int head_office_share = 2;

struct UnitPlan {
    /// The parent's code and two more digits.
    QString code;
    const char* name;
    const char* full_name;
    Trade trade;
    int staff_share;
    bool keeps_retirees = false;
};

// A parent must stand before its children, since write_units looks up its id by code.
const UnitPlan branches[] = {
    {"0101", "集团机关", "青禾机械集团机关", Trade::Office, 4, true},
    {"010101", "人力资源部", "青禾机械集团人力资源部", Trade::Office, 4},
    {"010102", "财务部", "青禾机械集团财务部", Trade::Office, 4},
    {"0102", "一厂", "青禾机械集团第一机械厂", Trade::Workshop, 10, true},
    {"010201", "机加工车间", "第一机械厂机加工车间", Trade::Workshop, 17},
    {"010202", "装配车间", "第一机械厂装配车间", Trade::Workshop, 15},
    {"0103", "二厂", "青禾机械集团第二机械厂", Trade::Workshop, 9, true},
    {"010301", "铸造车间", "第二机械厂铸造车间", Trade::Workshop, 14},
    {"010302", "维修车间", "第二机械厂维修车间", Trade::Workshop, 9},
    {"0104", "销售公司", "青禾机械销售有限公司", Trade::Sales, 7},
    {"010401", "华东办事处", "青禾机械销售有限公司华东办事处", Trade::Sales, 5},
};

} // namespace

void write_units(Company& company, const QString& head_office_id) {
    company.rows.execute("UPDATE cd_org_unit SET name = :name, alias_name = :full_name WHERE row_id = :id",
                         {group_name, group_full_name, head_office_id});
    // Goes in first, as add_leavers leaves out index 0.
    company.units.push_back({head_office_id, group_full_name, Trade::Office, head_office_share, false});

    // Cutting two digits off "010201" gives "0102", and off "0102" gives "01", the head office
    // entered here.
    QHash<QString, QString> ids = {{"01", head_office_id}};
    for (const UnitPlan& plan : branches) {
        const QString id = company.rows.add_record(
            "cd_org_unit", {{"org_unit_cd", plan.code},
                            {"name", plan.name},
                            {"alias_name", plan.full_name},
                            {"par_org_unit_id", ids[plan.code.chopped(2)]},
                            {"main_ph_num", "8600" + company.dice.digits(4)},
                            {"contact_addr", QString("青禾路%1号").arg(company.dice.between(1, 200))}});
        ids[plan.code] = id;
        company.units.push_back({id, plan.full_name, plan.trade, plan.staff_share, plan.keeps_retirees});
    }
}

void write_unit_limits(Company& company) {
    constexpr int vacancies = 10;
    constexpr int budget_per_head = 10'000;

    for (const Unit& unit : company.units) {
        // Counts whoever still points to the unit, retirees included, but not leavers or the
        // person in transit. With 17 people the unit gets 27 posts and a budget of 270000.
        const auto posts = std::ranges::count(company.people, &unit, &Person::unit) + vacancies;
        company.rows.execute(
            "UPDATE cd_org_unit SET org_limited = :posts, month_station = :budget WHERE row_id = :id",
            {posts, posts * budget_per_head, unit.id});
    }
}

} // namespace riri::sample
