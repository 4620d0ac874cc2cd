/*
 * Sets up a firm whose pay can be worked out twice: by the program, from items and formulas stored
 * in the database, and here, in whole cents from the employee and item numbers alone. The
 * constructor stores the pay structure, and `add_paid_unit` then adds a unit with the amounts,
 * accounts and assessment that its run needs. `pay` drives the sheet and checks the stored run
 * against the totals calculated here. Saved runs can also be copied in SQL, to get large runs or
 * further months without paying them. A change to a formula or an amount has to be made in both
 * calculations.
 */
#include "payroll_firm.h"

#include "bare_driver.h"

namespace riri {
namespace {

// Items 1 to 20 have a fixed amount for each employee. The 12 contributions follow as items 21 to
// 32, and the totals come after them.
constexpr int standards = 20;
constexpr int contributions = 12;

QString code_of(int item) {
    return "P0" + QString::number(100 + item);
}

QString sum_of(int first_item, int last_item) {
    QStringList codes;
    for (int item = first_item; item <= last_item; ++item)
        codes << code_of(item);
    return codes.join(" + ");
}

/// Of the items P0121 to P0140.
QStringList formulas() {
    QStringList texts;
    // Each contribution takes its own number as the rate, on two neighbouring standards: P0121 is
    // (P0101 + P0102) * 1 / 100, and P0132 is 12 per cent of P0112 + P0113.
    for (int item = 1; item <= contributions; ++item)
        texts << QString("(%1) * %2 / 100").arg(sum_of(item, item + 1)).arg(item);
    // The place in the list decides the code, so an entry put in between would shift the codes
    // that later formulas name. In order: P0133 sums the contributions, P0134 and P0135 each sum
    // half of the standards, P0136 sums all of them, P0137 is the part taxed above 5000, P0138 the
    // tax, P0139 the net pay, and P0140 the employee's share of all net pay, in parts of 100,000.
    return texts
           << sum_of(21, 32) << sum_of(1, 10) << sum_of(11, 20) << "P0134 + P0135"
           << "if(P0136 - P0133 > 5000, P0136 - P0133 - 5000, 0)"
           << "if(P0137 <= 3000, P0137 * 0.03, if(P0137 <= 12000, P0137 * 0.1 - 210, P0137 * 0.2 - 1410))"
           << "P0136 - P0133 - P0138"
           << "P0139 * 100000 / sum(P0139 for all)";
}

// The same calculation as `standard_in_cents`, for the database to fill in the amounts; the two
// must change together.
constexpr auto standard_in_cents_sql = "10000 + (CAST(emp_num AS INTEGER) * 37 + seq_num * 1013) % 90000";

std::int64_t standard_in_cents(int employee, int item) {
    // Between 10000 and 99999 cents. Employee 1 gets 10000 + 37 + 1013 = 11050 for item 1, which
    // is 110.50.
    return 10000 + (employee * 37 + item * 1013) % 90000;
}

std::int64_t per_cent(std::int64_t cents, int rate) {
    // Rounds half a cent up: 1 per cent of 11050 is 110.5 and gives 111. This holds for amounts
    // that are not negative, as the division cuts towards zero.
    return (cents * rate + 50) / 100;
}

// Follows the formulas up to P0139, rounding each contribution and the tax to the cent on its own.
std::int64_t net_pay_in_cents(int employee) {
    std::int64_t pay = 0;
    for (int item = 1; item <= standards; ++item)
        pay += standard_in_cents(employee, item);
    for (int item = 1; item <= contributions; ++item)
        pay -= per_cent(standard_in_cents(employee, item) + standard_in_cents(employee, item + 1), item);
    const std::int64_t taxable = std::max<std::int64_t>(pay - 5000'00, 0);
    // The largest of the three lines is the tax of the right bracket, since they cross at 3000 (90
    // on both) and at 12000 (990 on both). For 4000 they give 120, 190 and -610, so the tax is
    // 190.
    return pay -
           std::max({per_cent(taxable, 3), per_cent(taxable, 10) - 210'00, per_cent(taxable, 20) - 1410'00});
}

} // namespace

PayrollFirm::PayrollFirm() {
    db.execute("INSERT INTO cd_accounts_type (row_id, item_cd, name) VALUES ('bank', '01', :name)",
               {{"name", account_type}});
    db.execute("INSERT INTO cd_payroll_cfg (row_id, name, type_cd, current_flg) VALUES (" + id_sql("1") +
                   ", :name, 'A1', 'Y')",
               {{"name", structure}});
    const QStringList texts = formulas();
    for (int item = 1; item <= items; ++item) {
        const QString id = id_sql(QString::number(item));
        db.execute("INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name, flg_1) VALUES (" + id +
                       ", 'A1', :code, :code, :has_standard)",
                   {{"code", code_of(item)}, {"has_standard", item <= standards ? "Y" : "N"}});
        // For items 1 to 20 the index into the formulas is negative, and `value` then answers a
        // null string instead of failing. `add_paid_unit` finds the items with a standard by their
        // missing formula. Item 21 takes index 0.
        db.execute("INSERT INTO cd_payroll_cfg_item (row_id, payroll_item_id, payroll_cfg_id, seq_num, "
                   "calc_formula, flg_1) VALUES (" +
                       id + ", " + id + ", " + id_sql("1") + ", :place, :formula, 'Y')",
                   {{"place", item}, {"formula", texts.value(item - standards - 1)}});
    }
}

Unit PayrollFirm::add_paid_unit(const QString& name, int employees) {
    const Unit unit = add_unit(name, employees);
    // The unit's id also serves as the row id in the tables that get one row for each unit.
    const SqlArguments of_unit{{"unit", id_of(unit)}};
    db.execute("INSERT INTO hr_org_payroll_cfg (row_id, org_unit_id, payroll_cfg_id) VALUES (:unit, :unit, " +
                   id_sql("1") + ")",
               of_unit);
    // Pairs each employee of the unit with each item without a formula, so 2,000 employees get
    // 40,000 rows. The id is made of both numbers: employee 12 and item 7 give 1207, which stays
    // unique while item numbers are below 100.
    db.execute(QString(R"(INSERT INTO hr_payroll_grade (row_id, emp_id, payroll_item_id, item_num)
                          SELECT %1, hr_emp.row_id, payroll_item_id, divide(%2, 100)
                          FROM hr_emp, cd_payroll_cfg_item
                          WHERE org_unit_id = :unit AND calc_formula IS NULL ORDER BY 1)")
                   .arg(id_sql("CAST(emp_num AS INTEGER) * 100 + seq_num"), standard_in_cents_sql),
               of_unit);
    db.execute(
        R"(INSERT INTO hr_emp_accounts (row_id, emp_id, org_unit_id, accounts_num, accounts_type_id, current_flag)
           SELECT row_id, row_id, org_unit_id, '6200' || row_id, 'bank', 'Y' FROM hr_emp WHERE org_unit_id = :unit)",
        of_unit);
    db.execute("INSERT INTO aa_org_assess (row_id, org_unit_id, year, month) VALUES (:unit, :unit, 2025, 3)",
               of_unit);
    let_database_settle();
    return unit;
}

Milliseconds PayrollFirm::pay(const Unit& unit) {
    Screen sheet = clerk.open("工资保险", "职工月工资");
    sheet.click_item("tv_1", unit.name).enter("em_month", month);
    // The answers are lined up before the clicks, because the boxes come up while the save is
    // running.
    clerk.expect_box("是否保存数据？", Yes).expect_box("保存成功");
    // Only adding, calculating and saving are timed, not opening the sheet or checking the result.
    const Milliseconds time = time_of([&] { sheet.click("pb_add").click("pb_calc").click("pb_save"); });
    sheet.close();
    expect_stored_run(unit);
    return time;
}

void PayrollFirm::expect_stored_run(const Unit& unit) {
    // The counts take in the whole tables, not just this unit, so no other run may be stored. A
    // case that pays repeatedly has to call `remove_runs` in between.
    EXPECT_EQ(db.count("hr_org_payroll"), 1);
    EXPECT_EQ(db.count("hr_emp_payroll"), unit.employees);
    EXPECT_EQ(db.count("hr_emp_payroll_item WHERE item_value IS NOT NULL"), unit.employees * items);
    EXPECT_EQ(db.value(R"(SELECT sum(item_value) FROM hr_emp_payroll_item
                          WHERE payroll_item_id = (SELECT row_id FROM cd_payroll_item WHERE item_cd = :code))",
                       {{"code", net_pay}}),
              Value(total_net_pay(unit)));
}

void PayrollFirm::expect_whole_run(const DataStore& rows, const Unit& unit) {
    expect_whole_run(rows, unit.employees, total_net_pay(unit));
}

// Takes the total from the caller because a copied run keeps the amounts of the employees that it
// was copied from, which do not follow from the numbers of its own.
void PayrollFirm::expect_whole_run(const DataStore& rows, int employees, const Decimal& net_pay_total) {
    Decimal::Result total = 0;
    for (Row row = 1; row <= rows.RowCount(); ++row)
        total = total + rows.GetItem(row, net_pay).decimal();
    EXPECT_EQ(rows.RowCount(), employees);
    EXPECT_EQ(total.value(), net_pay_total);
}

void PayrollFirm::remove_runs() {
    db.execute(
        db.dbms() == Dbms::PostgreSQL
            ? "TRUNCATE hr_emp_payroll_item, hr_emp_payroll, hr_org_payroll CASCADE"
            : "DELETE FROM hr_emp_payroll_item; DELETE FROM hr_emp_payroll; DELETE FROM hr_org_payroll");
}

namespace {

QString copy_prefix(int copy) {
    // An SQL literal with its quotes: copy 3 gives '903'. It replaces the first three characters
    // of an id, so a copy number must stay within two digits for the id to keep its length.
    return QString("'9%1'").arg(copy, 2, 10, QChar('0'));
}

/// The columns that every table has after its id.
constexpr auto audit = "created, created_by, last_upd, last_upd_by, modification_num";

} // namespace

// Copies only the run's own row. `copy_run_rows` with the same copy number derives the same run
// id, and so attaches its rows to this run.
void PayrollFirm::copy_run(const QString& run_id, int copy, const Unit& unit, int month) {
    const QString prefix = copy_prefix(copy);
    db.execute(QString(R"(
        INSERT INTO hr_org_payroll (row_id, %1, payroll_cfg_id, org_unit_id, org_payroll_num, type_cd, year, month,
                                    quarter, entry_dt, start_dt, end_dt, pay_dt, closed_flg, status_cd, comments)
        SELECT %2 || substr(row_id, 4), %1, payroll_cfg_id, :unit, org_payroll_num, type_cd, year, :month,
               quarter, entry_dt, start_dt, end_dt, pay_dt, closed_flg, status_cd, comments
        FROM hr_org_payroll WHERE row_id = :run)")
                   .arg(audit, prefix),
               {{"unit", id_of(unit)}, {"month", month}, {"run", run_id}});
}

// The rows have a copy number of their own, so that several sets can fill one run: rows 1 to 10 of
// copy 1 get ids starting with 901 to 910, all in the run that starts with 901. The shift moves
// each set to other employees, and 0 keeps them.
void PayrollFirm::copy_run_rows(const QString& run_id, int copy, int rows_copy, int shift) {
    const QString run = copy_prefix(copy) + " || substr(org_payroll_id, 4)";
    const QString id = copy_prefix(rows_copy) + " || substr(row_id, 4)";
    const QString employee = QString("CAST(CAST(emp_id AS BIGINT) + %1 AS VARCHAR(15))").arg(shift);
    for (const char* copied :
         {"hr_emp_payroll (row_id, %1, org_payroll_id, emp_id, attrib_01, attrib_02, comments) "
          "SELECT %2, %1, %3, %4, attrib_01, attrib_02, comments FROM hr_emp_payroll",
          "hr_emp_payroll_item (row_id, %1, org_payroll_id, emp_id, payroll_item_id, item_value) "
          "SELECT %2, %1, %3, %4, payroll_item_id, item_value FROM hr_emp_payroll_item"})
        db.execute(QString("INSERT INTO ") + QString(copied).arg(audit, id, run, employee) +
                       " WHERE org_payroll_id = :run",
                   {{"run", run_id}});
}

std::int64_t PayrollFirm::read_kept_income(BareDriver& bare, int year) {
    const std::string of_year = std::to_string(year);
    // Answers the rows of both views together, for the caller to check that the whole year was
    // read.
    return bare.read("SELECT * FROM hr_emp_payroll_year_stat_v WHERE year = " + of_year) +
           bare.read("SELECT * FROM hr_payroll_year_stat_v WHERE payroll_year = " + of_year);
}

Decimal PayrollFirm::total_standards(const Unit& unit) {
    std::int64_t cents = 0;
    for (int employee = unit.first; employee < unit.first + unit.employees; ++employee)
        for (int item = 1; item <= standards; ++item)
            cents += standard_in_cents(employee, item);
    return Decimal::scaled(cents, 2);
}

// Adds up pay already rounded for each employee; deductions taken from the unit's total would
// round differently and miss by some cents.
Decimal PayrollFirm::total_net_pay(const Unit& unit) {
    std::int64_t cents = 0;
    for (int employee = unit.first; employee < unit.first + unit.employees; ++employee)
        cents += net_pay_in_cents(employee);
    return Decimal::scaled(cents, 2);
}

} // namespace riri
