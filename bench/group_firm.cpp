/*
 * Builds a group of units in a tree, spreads the employees over them and writes a year of payroll
 * runs straight into the tables. Each type, station and amount follows from the employee's number
 * by a formula that exists twice, in SQL for the rows and in C++ for the expected figures, and the
 * two must stay equal. Units come first, then the employees' attributes, then the runs, which copy
 * those attributes.
 */
#include "group_firm.h"

namespace riri {
namespace {

constexpr int companies = 3;
constexpr int works_per_company = 4;
constexpr int workshops = 44;
// 1 + 3 + 12 + 44 = 60, by which `add_units` divides the employees.
constexpr int unit_count = 1 + companies + companies * works_per_company + workshops;

// The order is that of the remainders in the constructor's CASE expressions.
const QStringList types{"worker", "clerk"};
const QStringList stations{"fitter", "turner", "welder"};

/// As SQL, of the employee's number, the run's month and the item's `seq_num`; `amount_in_cents` in C++.
constexpr auto amount_in_cents_sql =
    "1000 + (CAST(emp.emp_num AS INTEGER) * 37 + run.month * 101 + seq_num * 1013) % 90000";

} // namespace

GroupFirm::GroupFirm() {
    db.execute(R"(INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name, lov_flg, station_month_wage) VALUES
                      ('clerk', 'STATION_TYPE', '02', '管理', NULL, NULL),
                      ('turner', 'STATION', '02', '车工', NULL, 5200),
                      ('welder', 'STATION', '03', '焊工', NULL, 5400))");
    // The item's number is its code from the third character on, less 100: 'P0104' is item 4 and
    // becomes A1, 'P0116' is item 16 and becomes A2.
    db.execute(
        "UPDATE cd_payroll_item SET flg_4 = 'Y', type_cd = CASE WHEN CAST(substr(item_cd, 3) AS INTEGER) "
        "- 100 <= :wages THEN 'A1' ELSE 'A2' END WHERE CAST(substr(item_cd, 3) AS INTEGER) - 100 <= :income",
        {{"wages", wage_items}, {"income", income_items}});
    add_units();
    // `add_unit` made everyone a 'worker' and a 'fitter', so this has to come after it and before
    // `add_runs`.
    db.execute(R"(UPDATE hr_emp SET
                      emp_type_id = CASE CAST(emp_num AS INTEGER) % 2 WHEN 0 THEN 'worker' ELSE 'clerk' END,
                      station_id = CASE CAST(emp_num AS INTEGER) % 3 WHEN 0 THEN 'fitter' WHEN 1 THEN 'turner'
                                   ELSE 'welder' END)");
    add_runs();
    let_database_settle();
}

void GroupFirm::add_units() {
    int placed = 0;
    const auto add = [&](const QString& name, int level, int parent) {
        // Rounds the running total and not each share, so the shares come to exactly 20,000: 333,
        // 333, 334 and so on.
        const int share = employees * (int(units.size()) + 1) / unit_count - placed;
        placed += share;
        // Points into `units` and is used up by `add_unit` before push_back can move the elements.
        const Unit* above = parent < 0 ? nullptr : &units[std::size_t(parent)];
        units.push_back({add_unit(name, share, above), level, parent});
    };
    // Fixes the indices that the parents below rely on: the group is 0, companies are 1 to 3,
    // works 4 to 15 and workshops 16 to 59.
    add("集团", 1, -1);
    for (int company = 1; company <= companies; ++company)
        add(QString("%1公司").arg(company), 2, 0);
    for (int works = 0; works < companies * works_per_company; ++works)
        add(QString("%1公司%2厂").arg(works / works_per_company + 1).arg(works % works_per_company + 1), 3,
            1 + works / works_per_company);
    const int first_works = 1 + companies;
    for (int shop = 0; shop < workshops; ++shop) {
        // Deals the workshops out in turn: shop 13 goes to the works at index 5 as its second. The
        // first eight works get four, the others three.
        const int works = first_works + shop % (companies * works_per_company);
        add(units[std::size_t(works)].name +
                QString("%1车间").arg(shop / (companies * works_per_company) + 1),
            4, works);
    }
}

void GroupFirm::add_runs() {
    // The month goes in above the unit's number: unit 1 in February has run 102000000000001.
    db.execute(QString(R"(
        WITH RECURSIVE months(month) AS (SELECT 1 UNION ALL SELECT month + 1 FROM months WHERE month < 12)
        INSERT INTO hr_org_payroll (row_id, payroll_cfg_id, org_unit_id, org_payroll_num, type_cd, year, month,
                                    quarter, entry_dt, closed_flg)
        SELECT CAST(CAST(row_id AS BIGINT) + month * 1000000000000 AS VARCHAR(15)), %1, row_id,
               org_unit_cd || '-' || CAST(month AS VARCHAR(2)), 'A1', :year, month, 1, CURRENT_TIMESTAMP, 'N'
        FROM cd_org_unit CROSS JOIN months)")
                   .arg(id_sql("1")),
               {{"year", year}});
    // Payees get 21 to 32 in the digits where the runs have the month, and an employee joins the
    // runs of his own unit alone.
    db.execute(R"(
        INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02)
        SELECT CAST(CAST(emp.row_id AS BIGINT) + (20 + run.month) * 1000000000000 AS VARCHAR(15)), run.row_id, emp.row_id,
               emp.emp_type_id, emp.station_id
        FROM hr_org_payroll run JOIN hr_emp emp ON emp.org_unit_id = run.org_unit_id)");
    // Needs the runs and payees from above. Ids stay unique while employee numbers are below
    // 100,000 and `seq_num` below 100: employee 5, February, item 3 gives 150000020000503.
    db.execute(
        QString(R"(
        INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
        SELECT %1, run.row_id, emp.row_id, payroll_item_id, divide(%2, 100)
        FROM hr_org_payroll run
        JOIN hr_emp_payroll payee ON payee.org_payroll_id = run.row_id
        JOIN hr_emp emp ON emp.row_id = payee.emp_id
        CROSS JOIN cd_payroll_cfg_item
        ORDER BY run.row_id, emp.row_id)")
            .arg(id_sql(
                     "50000000000000 + (CAST(emp.emp_num AS INTEGER) + run.month * 100000) * 100 + seq_num"),
                 amount_in_cents_sql));
}

// The units' ranges adjoin without overlapping: 1 to 333 is unit 0, 334 to 666 unit 1. A number
// outside them all gives -1.
int GroupFirm::unit_of(int employee) const {
    for (std::size_t unit = 0; unit < units.size(); ++unit)
        if (employee >= units[unit].first && employee < units[unit].first + units[unit].employees)
            return int(unit);
    return -1;
}

// Climbs from parent to parent until it meets `other` or passes the group: 17 leads to 5, 1 and 0.
// A unit of -1 is within none.
bool GroupFirm::is_within(int unit, int other) const {
    for (; unit >= 0; unit = units[std::size_t(unit)].parent)
        if (unit == other)
            return true;
    return false;
}

QString GroupFirm::type_of(int employee) {
    return types[employee % 2];
}

QString GroupFirm::station_of(int employee) {
    return stations[employee % 3];
}

std::int64_t GroupFirm::amount_in_cents(int employee, int month, int item) {
    // Employee 5 in February has 1000 + (185 + 202 + 3039) = 4,426 cents for item 3. Amounts lie
    // between 10.00 and 909.99.
    return 1000 + (employee * 37 + month * 101 + item * 1013) % 90000;
}

} // namespace riri
