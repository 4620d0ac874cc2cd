/*
 * Builds the sample company's database and checks its stored pay against its stored formulas, its
 * records against business rules, its texts against column widths, and its contents against a
 * second build. Sample gives each test a database made from sample_company(). PayLine lets an
 * Expression read one employee's amounts by item code; it is filled step by step, so a formula
 * sees just the steps before its own.
 */
#include "company/company.h"
#include "runtime/expression/expression.h"
#include "runtime/value/gbk.h"

#include <QRegularExpression>

namespace riri {
namespace {

class Sample : public testing::Test {
protected:
    QStringList tables() { return db.connection().table_names().value(); }

    TestDatabase db{sample_company()};
};

/// One employee's stored amounts in a run, as a formula reads them.
struct PayLine : ExpressionData {
    // The row is ignored because row_count() is 1. The slot is a position in codes and is not
    // checked here, so codes and amounts must grow together.
    Value value(int slot, int) const override { return amounts[slot]; }
    int row_count() const override { return 1; }
    AggregateCache& aggregates() const override { return cache; }

    // Names are looked up in upper case, so codes has to hold upper-case codes. A name that is not
    // in codes yet gives nullopt, so a formula gets no slot for a later step.
    Value evaluate(const QString& formula) const {
        const Expression expression(formula, [this](const QString& name) -> std::optional<Slot> {
            const int slot = codes.indexOf(name.toUpper());
            return slot < 0 ? std::nullopt : std::optional(Slot{slot, ExpressionType::Number});
        });
        return expression.evaluate(*this, 1);
    }

    QStringList codes;
    std::vector<Value> amounts;
    // Mutable because aggregates() is const and still hands out a reference that can be written
    // through.
    mutable AggregateCache cache;
};

TEST_F(Sample, StoredAmountsAreWhatTheStoredFormulasGive) {
    std::map<QString, PayLine> lines;
    QSet<QString> formulas;
    // The rows come in step order over the whole company, so the rows of different employees may
    // interleave. The map's key, the run's id followed by the employee's, sorts them out.
    for (const SqlRow& row : db.rows(R"(
            SELECT run.row_id || cell.emp_id, item.item_cd, cell.item_value, step.calc_formula
            FROM hr_org_payroll run
            JOIN hr_emp_payroll_item cell ON cell.org_payroll_id = run.row_id
            JOIN cd_payroll_item item ON item.row_id = cell.payroll_item_id
            JOIN cd_payroll_cfg_item step
              ON step.payroll_cfg_id = run.payroll_cfg_id AND step.payroll_item_id = item.row_id
            ORDER BY step.seq_num)")) {
        PayLine& line = lines[row[0].text()];
        if (!row[3].is_null()) {
            // Only the computed amount is rounded, so the stored one must already have two
            // decimals: a formula that gives 12.344 needs a stored 12.34.
            ASSERT_EQ(line.evaluate(row[3].text()).decimal().rounded(2), row[2].decimal()) << row[1];
            formulas << row[3].text();
        }
        // Added after the evaluation, so that an item's formula cannot read its own stored amount.
        line.codes << row[1].text();
        line.amounts.push_back(row[2]);
    }

    EXPECT_EQ(std::ssize(lines), db.count("hr_emp_payroll"));
    // The set holds equal texts once, so this asks both that every configured formula was
    // evaluated and that no two steps share a text.
    EXPECT_EQ(formulas.size(), db.count("cd_payroll_cfg_item WHERE calc_formula IS NOT NULL"));
    for (const char* bracket : {"= 0", "BETWEEN 1 AND 3000", "> 3000"})
        EXPECT_GT(
            db.count(QString("hr_emp_payroll_item JOIN cd_payroll_item item ON item.row_id = payroll_item_id "
                             "WHERE item_cd = 'P0160' AND item_value ") +
                     bracket),
            0)
            << "nobody's taxable pay is " << bracket;
}

TEST_F(Sample, KeepsTheRulesThatTheSheetsCheck) {
    // Each second text is what follows FROM in a count of offending rows, so a rule holds at zero.
    // A comparison with a null counts no row, which is why units that may be null go through
    // coalesce.
    const std::pair<const char*, const char*> breaches[] = {
        {"a station wage above the station's limit, or a station of another category",
         "hr_emp JOIN cd_emp_lov station ON station.row_id = station_id "
         "WHERE station_wage > station_month_wage OR emp_type_id <> lov_type_id"},
        {"a unit with no room for a new employee",
         "cd_org_unit unit WHERE coalesce(org_limited, 0) <= "
         "(SELECT count(*) FROM hr_emp WHERE org_unit_id = unit.row_id)"},
        {"a run above the unit's budget",
         "hr_org_payroll run JOIN cd_org_unit unit ON unit.row_id = org_unit_id WHERE month_station < "
         "(SELECT sum(item_value) FROM hr_emp_payroll_item JOIN cd_payroll_item item ON item.row_id = payroll_item_id "
         " WHERE org_payroll_id = run.row_id AND item_cd = 'P0134')"},
        {"an employee whose latest movement leads elsewhere",
         "hr_emp emp WHERE coalesce(org_unit_id, '-') <> (SELECT coalesce(to_unit_id, '-') FROM hr_emp_swap "
         "WHERE emp_id = emp.row_id ORDER BY swap_dt DESC, row_id DESC LIMIT 1)"},
        {"wages that differ from the pay record",
         "hr_emp emp JOIN hr_emp_payroll_variation pay ON pay.emp_id = emp.row_id "
         "WHERE pay.station_wage <> emp.station_wage OR pay.level_wage <> emp.level_wage"},
        {"somebody paid without an account",
         "hr_emp_payroll WHERE emp_id NOT IN (SELECT emp_id FROM hr_emp_accounts WHERE current_flag = 'Y')"},
        {"an identity card of a wrong length", "hr_emp WHERE length(idcard_num) <> 18"},
    };
    for (const auto& [breach, rows] : breaches)
        EXPECT_EQ(db.count(rows), 0) << breach;
    for (const QString& formula : db.lines("SELECT comments FROM cd_payroll_cfg_item"))
        EXPECT_LE(gbk::length(formula), 255) << "too long for the formula editor";

    // The last group has a status record whose flag is null. An employee without a status would be
    // dropped by the inner join.
    EXPECT_EQ(
        db.lines(
            "SELECT lov_flg, count(*) FROM hr_emp JOIN cd_emp_lov status ON status.row_id = emp_status_id "
            "GROUP BY lov_flg ORDER BY lov_flg NULLS LAST"),
        (QStringList{"A|100", "B|10", "|1"}));
    EXPECT_EQ(db.lines("SELECT DISTINCT year, month FROM hr_org_payroll ORDER BY 1, 2"),
              (QStringList{"2024|12", "2025|1", "2025|2"}));
    EXPECT_EQ(db.count("aa_org_assess WHERE year = 2025 AND month = 3"), db.count("cd_org_unit"));
}

TEST_F(Sample, EveryTextFitsItsColumnAndLaterIdsAreHigher) {
    const QRegularExpression fifteen_digits(R"(^\d{15}$)");
    for (const QString& table : tables()) {
        if (table.endsWith("_v"))
            continue;
        const auto columns = db.connection().describe("SELECT * FROM " + table).value();
        const QString next_id = db.connection().SC_GET_FORM_ID(table + "_SEQ").value();
        for (const SqlRow& row : db.rows("SELECT * FROM " + table)) {
            for (std::size_t place = 0; place < row.size(); ++place) {
                const SqlColumn& column = columns[place];
                // A value that is not text is measured as empty and passes the width check, but as
                // a row_id it fails the digit check.
                const QString text = row[place].is_text() ? row[place].text() : QString();
                ASSERT_TRUE(column.length == 0 || gbk::length(text) <= column.length) << qPrintable(text);
                // Ids are compared as text, which orders them like numbers only at equal width:
                // '009' is below '010', but '9' is not below '10'.
                ASSERT_TRUE(column.name != "row_id" || (text.contains(fifteen_digits) && text < next_id))
                    << qPrintable(table + ' ' + text);
            }
        }
    }
}

/// PostgreSQL has counted every table as it was made, the sums worked out from the runs and days too, so that
/// the first saves are planned by how many rows there are. The version's one row comes last.
TEST_F(Sample, IsCountedOnceMade) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite plans by its indexes alone";
    for (const QString& table : tables()) {
        if (table.endsWith("_v") || table == "sys_schema_version")
            continue;
        // reltuples is what the last count left behind, not a live figure, so rows added after
        // that count would show as a difference.
        EXPECT_EQ(db.value("SELECT reltuples::bigint FROM pg_class WHERE oid = '" + table + "'::regclass"),
                  db.count(table))
            << qPrintable(table);
    }
}

TEST_F(Sample, IsTheSameEveryTime) {
    TestDatabase again{TestDatabase::Start::Bare};
    ASSERT_TRUE(create_database(again.connection(), {.sample = test_sample}));

    for (const QString& table : tables()) {
        const auto contents = [&](TestDatabase& database) {
            QStringList lines = database.lines("SELECT * FROM " + table);
            lines.sort();
            return lines;
        };
        // Compared inside EXPECT_TRUE so that a difference names the table rather than printing
        // two whole tables.
        EXPECT_TRUE(contents(db) == contents(again)) << qPrintable(table);
    }
}

} // namespace
} // namespace riri
