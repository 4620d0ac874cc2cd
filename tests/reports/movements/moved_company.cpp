/*
 * Adds movements to the sample company and works out from the tables what the movement reports
 * should show. movements() joins each record to its type, employee and flag name; counts() and
 * listed() filter these by period and by the units that subtree() finds, then sort and join them
 * into text. The units are read once and kept, whereas the movements are read anew on each call,
 * so a test may change movements at any time but the tree only before its first count or list.
 */
#include "moved_company.h"

#include "runtime/value/gbk.h"

namespace riri {
namespace {

DateTime midnight(QDate day) {
    return {day, {0, 0}};
}

// Compares text by text in GBK order, and the first difference decides. Equal lists give false, as
// sorting requires. `right` must have at least as many texts as `left`.
bool texts_before(const QStringList& left, const QStringList& right) {
    for (qsizetype at = 0; at < left.size(); ++at)
        if (const auto order = gbk::compare(left[at], right[at]); order != 0)
            return order < 0;
    return false;
}

} // namespace

MovedCompany::MovedCompany() {
    add_movements(db.value("SELECT min(row_id) FROM hr_emp"),
                  {{"x1", "岗位调整", "机加工车间", "装配车间", {QDate(2025, 1, 31), {15, 0}}},
                   {"x2", "岗位调整", "一厂", "一厂", midnight(QDate(2025, 1, 10))},
                   {"x3", "招聘录用", nullptr, "装配车间", midnight(QDate(2025, 2, 1))},
                   {"x4", "辞职", "一厂", nullptr, {QDate(2024, 12, 31), {23, 59}}}});
}

// The type and the units are given by name and looked up here, so they must exist in the sample
// company.
void MovedCompany::add_movements(const Value& employee, std::initializer_list<Added> movements) {
    for (const Added& row : movements) {
        // A null name stands for outside the company: the unit's id is stored as null and its name
        // as 外单位.
        const auto side = [&](const char* name) { return name ? Value(unit(name)) : Value(); };
        db.execute(
            "INSERT INTO hr_emp_swap (row_id, emp_id, swap_type_id, swap_dt, from_unit_id, from_unit_name, "
            "to_unit_id, to_unit_name) VALUES (:id, :emp, (SELECT row_id FROM cd_swap_type WHERE name = "
            ":type), :moved, :from, :from_name, :to, :to_name)",
            {{"id", row.id},
             {"emp", employee},
             {"type", row.type},
             {"moved", row.moved},
             {"from", side(row.from)},
             {"from_name", row.from ? row.from : "外单位"},
             {"to", side(row.to)},
             {"to_name", row.to ? row.to : "外单位"}});
    }
}

QString MovedCompany::unit(const QString& name) {
    return db.value("SELECT row_id FROM cd_org_unit WHERE name = :name", {{"name", name}}).text();
}

QStringList MovedCompany::subtree(const QString& unit_name, int depth) {
    // Filled on the first call and never refreshed, so a unit moved afterwards would still be
    // found at its old place.
    if (units_.isEmpty())
        for (const SqlRow& row : db.rows("SELECT row_id, level_num, level_seq FROM cd_org_unit"))
            units_[row[0].text()] = {row[1].text(), int(row[2].integer())};
    const Unit top = units_.value(unit(unit_name));
    QStringList ids;
    // A unit belongs to the subtree when its level_num begins with that of the top. The top itself
    // qualifies with a difference of 0 levels, so depth 0 gives it alone and depth 1 adds its
    // children.
    for (auto place = units_.cbegin(); place != units_.cend(); ++place)
        if (place->level_num.startsWith(top.level_num) &&
            (depth < 0 || place->level_seq - top.level_seq <= depth))
            ids << place.key();
    return ids;
}

std::vector<MovedCompany::Movement> MovedCompany::movements() {
    QHash<QString, QString> flag_names;
    // A flag code that is listed twice keeps one name here, so it cannot double its movements.
    for (const SqlRow& row : db.rows("SELECT lov_cd, name FROM sys_lov WHERE type_cd = 'CD_SWAP_TYPE.FLAG'"))
        flag_names[row[0].text()] = row[1].text();
    QHash<QString, SqlRow> types, people;
    for (const SqlRow& row : db.rows("SELECT row_id, flag, name FROM cd_swap_type"))
        types[row[0].text()] = row;
    for (const SqlRow& row : db.rows("SELECT row_id, emp_num, name, sex_flg FROM hr_emp"))
        people[row[0].text()] = row;

    std::vector<Movement> found;
    for (const SqlRow& row : db.rows("SELECT emp_id, swap_type_id, swap_dt, from_unit_id, to_unit_id, "
                                     "from_unit_name, to_unit_name FROM hr_emp_swap")) {
        // A missing key gives an empty row. A movement whose type, employee or flag name is not
        // found is left out, as an inner join would do.
        const SqlRow type = types.value(row[1].text());
        const SqlRow person = people.value(row[0].text());
        if (type.empty() || person.empty() || !flag_names.contains(type[1].text()))
            continue;
        // The values are given by position and must follow the order in which Movement declares
        // its fields; the date is selected third but stored last.
        found.push_back({type[1].text(), flag_names[type[1].text()], type[0].text(), type[2].text(),
                         person[1].text(), person[2].text(), person[3].text(), row[3].text(), row[4].text(),
                         row[5].text(), row[6].text(), row[2].date_time()});
    }
    return found;
}

QStringList MovedCompany::counts(const QString& unit_name, int depth, QDate month, bool all) {
    const QStringList near = subtree(unit_name, depth), anywhere = subtree(unit_name, -1);
    // Any day of the month will do: for the 31st, going back 30 days gives the 1st. The periods
    // run up to but not including `next`, so a movement at 23:59 on the last day counts and one at
    // midnight after it does not.
    const DateTime first = midnight(month.addDays(1 - month.day())), next = midnight(first.date.addMonths(1)),
                   new_year = midnight(QDate(month.year(), 1, 1));
    // A movement counts once at each unit that it names and that is one of `units`.
    const auto sides_in = [](const Movement& moved, const QStringList& units) {
        // An entry (flag 1) counts at the receiving unit, a departure (flag 2) at the one left,
        // and flag 0 at both. A movement within one unit names it twice and counts once.
        QStringList sides;
        if (moved.flag != "1")
            sides << moved.from_id;
        if (moved.flag != "2")
            sides << moved.to_id;
        sides.removeDuplicates();
        return int(std::ranges::count_if(sides, [&](const QString& id) { return units.contains(id); }));
    };

    std::map<QString, std::array<int, 2>> by_type;
    QHash<QString, QStringList> names;
    for (const Movement& moved : movements()) {
        if (moved.flag != "1" && moved.flag != "2" && !(all && moved.flag == "0"))
            continue;
        names[moved.type_id] = {moved.flag_name, moved.type_name};
        if (moved.moved >= first && moved.moved < next)
            by_type[moved.type_id][0] += sides_in(moved, near);
        // The year runs only to the end of the month asked for. Its count keeps to `depth` for
        // departures alone and takes the whole subtree for the rest, so 岗位调整 at 一厂 with depth 0
        // gives 1 for January but 3 for the year.
        if (moved.moved >= new_year && moved.moved < next)
            by_type[moved.type_id][1] += sides_in(moved, moved.flag == "2" ? near : anywhere);
    }
    std::vector<QStringList> lines;
    // A type without a movement in the month is dropped, even if it has some in the year.
    for (const auto& [type, count] : by_type)
        if (count[0] > 0)
            lines.push_back(names[type] << QString::number(count[0]) << QString::number(count[1]));
    std::ranges::sort(lines, texts_before);
    QStringList joined;
    for (const QStringList& line : lines)
        joined << line.join('|');
    return joined;
}

QStringList MovedCompany::listed(const QString& unit_name, int depth, QDate first, QDate last, bool all) {
    const QStringList near = subtree(unit_name, depth), anywhere = subtree(unit_name, -1);
    const DateTime from = midnight(first.addDays(1 - first.day())),
                   to = midnight(last.addDays(1 - last.day()).addMonths(1));
    std::vector<std::pair<QStringList, DateTime>> lines;
    for (const Movement& moved : movements()) {
        // Unlike in the counts, a movement between two units of the subtree is tied once and gives
        // one line. `depth` limits departures only.
        const bool tied = (moved.flag == "2" && near.contains(moved.from_id)) ||
                          (moved.flag == "1" && anywhere.contains(moved.to_id)) ||
                          (all && moved.flag == "0" &&
                           (anywhere.contains(moved.from_id) || anywhere.contains(moved.to_id)));
        if (!tied || moved.moved < from || moved.moved >= to)
            continue;
        const QStringList line = {
            moved.flag_name, moved.type_name, moved.emp_num, moved.emp_name,
            moved.sex,       moved.from_name, moved.to_name, moved.moved.date.toString("yyyy.MM.dd")};
        // Records that show the same values at the same moment are listed once. The time is kept
        // beside the line because the line shows only the date.
        if (std::ranges::find(lines, std::pair(line, moved.moved)) == lines.end())
            lines.emplace_back(line, moved.moved);
    }
    std::ranges::sort(lines, [](const auto& left, const auto& right) {
        if (texts_before(left.first.mid(0, 3), right.first.mid(0, 3)))
            return true;
        // Reached when `left` does not come first by flag, type and employee number; the time
        // decides only if `right` does not either, that is, if all three are equal.
        return !texts_before(right.first.mid(0, 3), left.first.mid(0, 3)) && left.second < right.second;
    });
    QStringList joined;
    for (const auto& [line, moved] : lines)
        joined << line.join('|');
    return joined;
}

} // namespace riri
