/*
 * Makes up the sample staff in company.people, then writes their dossiers and the movements that
 * brought them where they are. write_people fills the list in a fixed order, employees, one person
 * in transit, leavers, retirees, and only then writes the dossiers; write_movements walks the
 * finished list, so it comes after. People point into company.units and company.stations, so both
 * must be filled before and stay put. The random choices come from company.dice, so an added or
 * moved draw changes what is drawn after it.
 */
#include "setup/sample/dossier.h"
#include "setup/sample/names.h"

namespace riri::sample {
namespace {

using Change = Person::Change;

constexpr int employees_per_retiree = 10;
constexpr int retirees_per_stopped_pension = 5;
constexpr int employees_per_leaver = 100;
constexpr int employees_per_transfer = 25;
constexpr int employees_per_newcomer = 20;
constexpr int first_employee_number = 100'001;
constexpr int highest_wage_grade = 10;

// A trade of nullopt matches the stations that have none, which is how new_person asks for a
// head's station. At least one station must match, or there is nothing to pick from.
const Station* pick_station(Company& company, std::optional<Trade> trade) {
    std::vector<const Station*> stations;
    for (const Station& station : company.stations)
        if (station.trade == trade)
            stations.push_back(&station);
    return company.dice.pick(stations);
}

/// Another unit of the same trade, where the same station exists.
const Unit* pick_sister_unit(Company& company, const Unit& unit) {
    std::vector<const Unit*> sisters;
    for (const Unit& other : company.units)
        if (other.trade == unit.trade && &other != &unit)
            sisters.push_back(&other);
    return company.dice.pick(sisters);
}

// Ends the day before this month, so a newcomer has joined before the change that send_someone_off
// dates to this month.
QDate day_of_last_year(Company& company) {
    return company.dice.day_between(company.this_month().addYears(-1), company.this_month().addDays(-1));
}

/// Someone who has been with the unit for at least two years.
Person new_person(Company& company, const Unit& unit, int age, bool heads_unit = false) {
    Dice& dice = company.dice;
    const QDate month = company.this_month();

    Person person;
    // Counts on from the length of the list, so numbers stay unique only if a person is added
    // before the next is made: the first gets 100001, the 26th 100026.
    person.number = QString::number(first_employee_number + std::ssize(company.people));
    person.female = dice.one_in(unit.trade == Trade::Workshop ? 4 : 2);
    person.name = person_name(dice, person.female);
    person.born = month.addYears(-age).addDays(-dice.between(0, 364));
    person.started_work = QDate(person.born.year() + 22, 8, 1);
    // The range must not be empty. At 26, the youngest age passed in, work began at the latest on
    // 1 August four years before this year, ahead of the limit of two years ago. That limit also
    // puts the joining before a change dated within the last year.
    person.joined =
        dice.day_between(person.started_work, std::min(person.born.addYears(35), month.addYears(-2)));
    person.first_unit = person.unit = &unit;
    person.heads_unit = heads_unit;
    person.station = pick_station(company, heads_unit ? std::nullopt : std::optional(unit.trade));
    // At 26 the grade is 1 to 3, at 54 it is 8 to 10, and from 62 on the clamp holds it at 10.
    person.wage_grade = std::clamp((age - 22) / 4 + dice.between(0, 2), 1, highest_wage_grade);
    person.station_wage =
        (person.station->wage_limit - Decimal::scaled(dice.between(1, 30) * 5250, 2)).value();
    return person;
}

Person new_employee(Company& company, const Unit& unit, bool heads_unit) {
    Person person = new_person(company, unit, company.dice.between(heads_unit ? 40 : 26, 54), heads_unit);
    if (heads_unit)
        return person;

    // Counts from 1. Places 25, 50 and 75 become transfers, 20, 40, 60 and 80 newcomers; 100
    // divides by both and becomes a transfer. A head on such a place has already been returned
    // unchanged.
    const auto place = std::ssize(company.people) + 1;
    if (place % employees_per_transfer == 0) {
        person.change = Change::Transferred;
        person.changed = day_of_last_year(company);
        // The person now belongs to the receiving unit, so only the origin is replaced. The
        // station fits both, as they share a trade.
        person.first_unit = pick_sister_unit(company, unit);
    } else if (place % employees_per_newcomer == 0) {
        person.joined = day_of_last_year(company);
    }
    return person;
}

// Cuts the list at cumulative shares, so rounding in one unit is made up in a later one. With 30
// employees, shares of 2, 4 and 4 end at 0, 1 and 3: the first unit gets nobody, and so no head,
// the second one person, the third two. The ends are positions in the whole list, which must
// therefore be empty at the start.
void add_employees(Company& company) {
    constexpr int whole = 100;
    int share = 0;
    for (const Unit& unit : company.units) {
        share += unit.staff_share;
        const auto first = std::ssize(company.people);
        const auto end = std::int64_t{company.options.employees} * share / whole;
        for (auto place = first; place < end; ++place)
            company.people.push_back(new_employee(company, unit, place == first));
    }
}

/// One transfer still waits for the receiving unit.
void send_someone_off(Company& company) {
    // Reads the unit of everyone it passes, so it must run before add_leavers puts in people
    // without one.
    const auto person = std::ranges::find_if(company.people, [](const Person& candidate) {
        return candidate.unit->trade == Trade::Workshop && !candidate.heads_unit &&
               candidate.change == Change::None;
    });
    if (person == company.people.end())
        return;
    person->change = Change::InTransit;
    person->changed = company.this_month();
    person->unit = nullptr;
}

void add_leavers(Company& company) {
    for (int count = 0; count < company.options.employees / employees_per_leaver; ++count) {
        // Index 0 is left out, as write_units puts the head office there.
        const Unit& unit = company.units[company.dice.between(1, std::ssize(company.units) - 1)];
        Person person = new_person(company, unit, company.dice.between(26, 45));
        person.change = Change::Resigned;
        person.changed = day_of_last_year(company);
        person.unit = nullptr;
        company.people.push_back(person);
    }
}

void add_retirees(Company& company) {
    std::vector<const Unit*> homes;
    for (const Unit& unit : company.units)
        if (unit.keeps_retirees)
            homes.push_back(&unit);

    for (int count = 0; count < company.options.employees / employees_per_retiree; ++count) {
        // Deals the retirees out to the homes in turn. From ten employees on at least one unit
        // must keep retirees, or the remainder would divide by zero.
        Person person = new_person(company, *homes[count % homes.size()], company.dice.between(62, 82));
        person.change = Change::Retired;
        person.changed = person.born.addYears(person.female ? 55 : 60);
        // True for counts 4, 9, 14 and so on, the last of each five.
        person.pension_stopped = count % retirees_per_stopped_pension == retirees_per_stopped_pension - 1;
        company.people.push_back(person);
    }
}

/// One side of a movement. Beyond the group there is no unit, and no station either.
struct Side {
    const Unit* unit = nullptr;
    QString outside_name;
};

void write_movement(Company& company, const Person& person, const QString& type, QDate day, const Side& from,
                    const Side& to, const QString& reason) {
    const auto within = [](const Side& side, const QString& id) { return side.unit ? Value(id) : Value(); };
    const auto unit_id = [](const Side& side) { return side.unit ? Value(side.unit->id) : Value(); };
    const auto name = [](const Side& side) { return side.unit ? side.unit->full_name : side.outside_name; };

    company.rows.add_record("hr_emp_swap", {{"emp_id", person.id},
                                            {"swap_type_id", company.code_id("SWAP_TYPE", type)},
                                            {"swap_dt", day},
                                            {"from_unit_id", unit_id(from)},
                                            {"from_unit_name", name(from)},
                                            {"from_station_id", within(from, person.station->id)},
                                            {"attrib_01", within(from, person.station->category_id)},
                                            {"to_unit_id", unit_id(to)},
                                            {"to_unit_name", name(to)},
                                            {"to_station_id", within(to, person.station->id)},
                                            {"attrib_02", within(to, person.station->category_id)},
                                            {"reason_desc", reason}});
}

void write_change(Company& company, const Person& person) {
    const auto write = [&](const QString& type, const Side& to, const QString& reason) {
        write_movement(company, person, type, person.changed, {person.first_unit}, to, reason);
    };
    switch (person.change) {
    case Change::None:
        break;
    case Change::Transferred:
        // A transfer makes two rows with the same sides and day, one going out and one coming in;
        // a person in transit has only the first.
        write("集团内调出", {person.unit}, "工作需要");
        write("集团内调入", {person.unit}, "工作需要");
        break;
    case Change::InTransit:
        write("集团内调出", {}, "工作需要");
        break;
    case Change::Resigned:
        write("辞职", {nullptr, "外单位"}, "个人原因");
        break;
    case Change::Retired:
        // new_person set both units alike, so this row leads from a unit to itself.
        write("退休", {person.unit}, "到达退休年龄");
        break;
    }
}

} // namespace

void write_people(Company& company) {
    add_employees(company);
    send_someone_off(company);
    add_leavers(company);
    add_retirees(company);
    for (Person& person : company.people)
        write_dossier(company, person);
}

void write_movements(Company& company) {
    for (const Person& person : company.people) {
        // The hiring leads to first_unit, not to the present unit, so that a later change starts
        // where it ended.
        write_movement(company, person, "招聘录用", person.joined, {nullptr, "社会招聘"}, {person.first_unit},
                       "补充人员");
        write_change(company, person);
    }
}

} // namespace riri::sample
