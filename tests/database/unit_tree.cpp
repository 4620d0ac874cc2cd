/*
 * Turns an indented description into rows of cd_org_unit. The lines are first read into units,
 * whose parents follow from the indentation; then the units of each parent are numbered, and last
 * they are inserted one by one. Numbering has to come before the first insert, because it counts
 * the units already in the table. Inserting keeps the order of the description, because each unit
 * takes its level and path from its parent's row.
 */
#include "database/unit_tree.h"

#include <QHash>

namespace riri {
namespace {

constexpr int indent_per_level = 2;
constexpr int digits_per_level = 3;

/// A further column's value: a number where it is written as one.
Value value_of(const QString& text) {
    // "20" becomes a number and "007" would become 7, while an empty text or "1.5" stays a text.
    // Codes do not come through here, so 0201 keeps its zero.
    bool is_number = false;
    const int number = text.toInt(&is_number);
    return is_number ? Value(number) : Value(text);
}

struct Unit {
    int depth;
    QString id;
    Value code;
    QString name;
    std::vector<std::pair<QString, Value>> columns;
    Value parent;
    /// Among the units of the same parent, counted from 1.
    int place = 0;
};

Unit unit_of(const QString& line, int top_indent) {
    // Words are parted at spaces, so neither a name nor a column's value can contain one.
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 3)
        throw std::invalid_argument("a unit needs its id, code and name: " + line.toStdString());
    const int indent = static_cast<int>(line.indexOf(words.front()));
    // With the top at 8 spaces, a line at 12 has depth (12 - 8) / 2 = 2.
    Unit unit{(indent - top_indent) / indent_per_level, words[0], words[1] == "-" ? Value() : Value(words[1]),
              words[2]};
    for (const QString& column : words.mid(3)) {
        const QString name = column.section('=', 0, 0);
        // Only the first "=" parts name from value: "a=b=c" gives a the text "b=c".
        const Value value = value_of(column.section('=', 1));
        // Kept out of the further columns, since `insert` writes this column for every unit.
        if (name == "par_org_unit_id")
            unit.parent = value;
        else
            unit.columns.emplace_back(name, value);
    }
    return unit;
}

/// The units in the order of the description, each with its parent.
std::vector<Unit> units_of(const QString& description) {
    std::vector<Unit> units;
    std::vector<QString> parents;
    int top_indent = -1;
    for (const QString& line : description.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        if (top_indent < 0)
            top_indent = static_cast<int>(line.indexOf(line.trimmed()));
        Unit unit = unit_of(line, top_indent);
        // `parents` holds the ids on the way down to the last unit. In works, one, team, two, the
        // last has depth 1, which cuts the list to works, its parent. At depth 0 the list is
        // empty, and a parent named on the line stands.
        parents.resize(unit.depth);
        if (!parents.empty())
            unit.parent = parents.back();
        parents.push_back(unit.id);
        units.push_back(std::move(unit));
    }
    return units;
}

/// Numbers the units of each parent in the order of their codes, a unit without one last, after the units
/// that the parent has already.
void number(TestDatabase& db, std::vector<Unit>& units) {
    QHash<QString, std::vector<Unit*>> by_parent;
    // The pointers hold because `units` does not change its size while they are in use. Units
    // without a parent gather under the empty text.
    for (Unit& unit : units)
        by_parent[unit.parent.text()].push_back(&unit);
    for (auto [parent, children] : by_parent.asKeyValueRange()) {
        // Codes are compared as texts, so "10" comes before "9". Units with equal codes, or with
        // none, keep the order of the description.
        std::ranges::stable_sort(children, [](const Unit* left, const Unit* right) {
            return !left->code.is_null() && (right->code.is_null() || left->code.text() < right->code.text());
        });
        // In SQL nothing equals NULL, so the top level needs a query of its own. With one unit
        // there already, the codes 02 and 03 get the places 2 and 3.
        const std::int64_t there =
            parent.isEmpty() ? db.count("cd_org_unit WHERE par_org_unit_id IS NULL")
                             : db.count("cd_org_unit WHERE par_org_unit_id = :parent", {{"parent", parent}});
        for (size_t index = 0; index < children.size(); ++index)
            children[index]->place = static_cast<int>(there + index + 1);
    }
}

/// Writes the unit below its parent, which is written already.
void insert(TestDatabase& db, const Unit& unit) {
    Value level = 1;
    QString path;
    if (!unit.parent.is_null()) {
        // Reading the parent back serves units written a moment ago and those from before alike.
        // If there is no such parent, `at(0)` throws.
        const std::vector<SqlRow> above = db.rows(
            "SELECT level_seq, level_num FROM cd_org_unit WHERE row_id = :parent", {{"parent", unit.parent}});
        level = above.at(0)[0].integer() + 1;
        path = above.at(0)[1].text();
    }
    // Below "002", place 1 gives "002001". Places up to 999 keep the width of three digits.
    path += QString::number(unit.place).rightJustified(digits_per_level, u'0');
    QString columns = "row_id, par_org_unit_id, org_unit_cd, name, level_seq, level_num";
    QString values = ":id, :parent, :code, :name, :level, :path";
    SqlArguments arguments{{"id", unit.id},     {"parent", unit.parent}, {"code", unit.code},
                           {"name", unit.name}, {"level", level},        {"path", path}};
    // The column's name becomes part of the SQL and also the argument's name, so it must be a
    // plain identifier other than id, parent, code, name, level and path.
    for (const auto& [column, value] : unit.columns) {
        columns += ", " + column;
        values += ", :" + column;
        arguments.push_back({column, value});
    }
    db.execute(QString("INSERT INTO cd_org_unit (%1) VALUES (%2)").arg(columns, values), arguments);
}

} // namespace

void add_units(TestDatabase& db, const QString& description) {
    std::vector<Unit> units = units_of(description);
    number(db, units);
    for (const Unit& unit : units)
        insert(db, unit);
}

} // namespace riri
