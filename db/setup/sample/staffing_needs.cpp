/*
 * Writes made-up requests for staff, for about half of the units. Each request combines a station
 * of the unit's trade with a drawn text and its reason, and names station and education by their
 * position in company.code_ids. Units, stations and codes must therefore be there before.
 */
#include "setup/sample/company.h"

namespace riri::sample {
namespace {

struct Post {
    const char* description;
    const char* reason;
};

constexpr Post posts[] = {
    {"能独立操作数控机床，持中级以上证书", "新增生产线"}, {"负责设备日常维护与检修", "老员工退休"},
    {"负责本部门日常事务与档案管理", "岗位空缺"},         {"开拓华东区域客户，能适应出差", "业务扩大"},
    {"编制月度报表，熟悉成本核算", "人员调出"},
};
constexpr const char* applicants[] = {"王建国", "李秀英", "张伟", "刘洋", "陈静", "周强"};
constexpr const char* sexes[] = {"A", "M", "F"};

} // namespace

/// Every other unit has asked for staff of its own trade, stored as the recruitment sheet stores a need.
void write_staffing_needs(Company& company) {
    // Its own dice, so the draws here do not shift those of company.dice.
    Dice dice;
    const QStringList& stations = company.code_ids["STATION"];
    // The draw below starts at 2, so there must be at least two educations, and the first is never
    // asked for.
    const qsizetype educations = company.code_ids["EDUCATION"].size();
    for (const Unit& unit : company.units) {
        if (dice.one_in(2))
            continue;
        std::vector<const Station*> fitting;
        for (const Station& station : company.stations)
            if (station.trade == unit.trade)
                fitting.push_back(&station);
        // Stations without a trade do not fit any unit. The item code counts from 1, so the
        // station that comes first in code_ids gets item_code(1).
        const Station& station = *dice.pick(fitting);
        const Post& post = dice.pick(posts);
        const QDate asked = company.options.today.addDays(-dice.between(3, 90));
        company.rows.add_record("er_rec_department",
                                {{"dept_id", unit.id},
                                 {"dept_station", item_code(stations.indexOf(station.id) + 1)},
                                 {"dept_per_num", dice.between(1, 3)},
                                 {"sex_flag", dice.pick(sexes)},
                                 {"education_id", item_code(dice.between(2, static_cast<int>(educations)))},
                                 {"dept_date_q", asked},
                                 {"dept_date_s", asked.addYears(1)},
                                 {"station_text", post.description},
                                 {"dept_per", dice.pick(applicants)},
                                 {"reason", post.reason}});
    }
}

} // namespace riri::sample
