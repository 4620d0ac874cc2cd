/*
 * Fills an empty company with units and employees by plain SQL, numbering them from one counter so
 * that a number alone yields the id, the employee number and the name. `add_unit` takes a range of
 * numbers and advances the counter; `id_of` and `id_sql` turn numbers into ids in C++ and in SQL
 * alike. `select_of` writes a DataWindow's arguments into its SELECT.
 */
#include "firm.h"

#include "base/units/unit_levels.h"
#include "runtime/db/sql_text.h"

namespace riri {
namespace {

// Added to a number it keeps ids at 15 digits, as long as the number stays below
// 900,000,000,000,000.
constexpr std::int64_t id_base = 100'000'000'000'000;

} // namespace

// `add_unit` gives each employee these three row ids, so they have to be there first.
Firm::Firm() : AppTest(empty_company()) {
    db.execute(R"(INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name, lov_flg, station_month_wage) VALUES
                      ('serving', 'EMP_STATUS', '01', '在职', 'A', NULL),
                      ('worker', 'STATION_TYPE', '01', '生产', NULL, NULL),
                      ('fitter', 'STATION', '01', '钳工', NULL, 5000))");
}

Unit Firm::add_unit(const QString& name, int employees, const Unit* parent) {
    // After units of 3 and 0 employees, which start at 1 and 4, the next one starts at 5.
    const Unit unit{name, next_employee_, employees};
    // A unit without employees takes a number all the same, for its id.
    next_employee_ += std::max(employees, 1);

    db.execute(
        "INSERT INTO cd_org_unit (row_id, par_org_unit_id, org_unit_cd, name) VALUES (:id, :parent, :id, :name)",
        {{"id", id_of(unit)}, {"parent", parent ? Value(id_of(*parent)) : Value()}, {"name", name}});
    EXPECT_TRUE(CD_REFRESH_UNIT_LEVEL(db.connection()));
    // The numbers below always give one row.
    if (employees == 0)
        return unit;
    // The employee number is the id's last six digits, '000012' for 12. Names repeat only after
    // 86,330 employees, as 10, 97 and 89 share no factor.
    db.execute(QString(R"(
        WITH RECURSIVE numbers(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM numbers WHERE n + 1 < %2)
        INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id, emp_status_id, emp_type_id, station_id, work_flg)
        SELECT %3, substr(%3, 10), substr('%4', n % 10 + 1, 1) || chr(25991 + n % 97) || chr(26126 + n % 89),
               '%5', 'serving', 'worker', 'fitter', 'Y'
        FROM numbers)")
                   .arg(unit.first)
                   .arg(next_employee_)
                   .arg(id_sql("n"), surnames, id_of(unit)));
    return unit;
}

// Call it after the rows are in, and outside a transaction, where VACUUM cannot run. SQLite needs
// nothing here.
void Firm::let_database_settle() {
    if (db.dbms() == Dbms::PostgreSQL) {
        EXPECT_TRUE(db.connection().execute("VACUUM ANALYZE")) << db.connection().SQLErrText.toStdString();
    }
}

QString Firm::id_of(const Unit& unit) {
    // A unit shares its id with its first employee, which does no harm as they are in different
    // tables.
    return QString::number(id_base + unit.first);
}

QString Firm::id_sql(const QString& number) {
    return QString("CAST(%1 + %2 AS VARCHAR(15))").arg(id_base).arg(number);
}

std::string Firm::select_of(const QString& object, const std::map<QString, Value>& arguments) {
    const QString select = DataStore(object).GetSQLSelect();
    QString sql;
    qsizetype done = 0;
    // The spans refer to the original text, so the result is built beside it and offsets stay
    // valid. An argument missing from the map throws.
    for (const auto& [name, span] : find_placeholders(select)) {
        sql += select.sliced(done, span.start - done) + sql_literal(arguments.at(name));
        done = span.end;
    }
    return (sql + select.sliced(done)).toStdString();
}

} // namespace riri
