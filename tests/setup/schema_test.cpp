/*
 * Checks the schema by what the database accepts, refuses and works out: widths, unique keys,
 * references, views, and what upgrades bring to an older version. Schema gives each test an empty
 * company, and outcome() turns a statement into the kind of its error. IncomeViews adds units,
 * employees and pay items; its tests call add_run(), then pay() for that run, then a refresh, and
 * read the views after that. The upgrade tests drop an index or a view, set the version back and
 * let upgrade_schema() restore it.
 */
#include "base/payroll/payroll_figures.h"
#include "company/company.h"
#include "company/income_recount.h"
#include "setup/schema.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

class Schema : public testing::Test {
protected:
    // The connection's error is read only after a failure, so a success gives None whatever an
    // earlier statement left there.
    SqlError outcome(const QString& sql) {
        return db.connection().execute(sql) ? SqlError::None : db.connection().error;
    }

    TestDatabase db{empty_company()};
};

TEST_F(Schema, AValueIsStoredExactlyOrRefused) {
    // The updates below have no WHERE and need a row to change; cd_org_unit already has the
    // company's own unit.
    db.execute("INSERT INTO hr_emp_payroll_item (row_id) VALUES ('1');"
               "INSERT INTO hr_payroll_grade (row_id) VALUES ('1')");
    // Sixty Chinese characters fit where 61 Latin letters do not, so a name is measured in
    // characters, not bytes. An item_value holds fifteen significant digits wherever the point is:
    // 99999999999999.90 needs 15 but 99999999999999.99 needs 16, and 99999999.1234567 has 8 + 7 =
    // 15 where 100000000.1234567 has 16.
    const struct {
        const char* table;
        const char* column;
        Value fits;
        Value too_wide;
    } cases[] = {
        {"cd_org_unit", "name", QString(60, u'厂'), QString(61, u'a')},
        {"cd_org_unit", "created_by", QString(15, u'a'), QString(16, u'a')},
        {"cd_org_unit", "level_seq", 2'147'483'647, 2'147'483'648},
        {"cd_org_unit", "month_station", 999999999999999999_dec, 1e19_dec},
        {"hr_payroll_grade", "item_num", -9999999999999.99_dec, -1e13_dec},
        {"hr_emp_payroll_item", "item_value", 999999999999999_dec, 1e15_dec},
        {"hr_emp_payroll_item", "item_value", 99999999999999.90_dec, 99999999999999.99_dec},
        {"hr_emp_payroll_item", "item_value", 99999999.1234567_dec, -100000000.1234567_dec},
    };
    for (const auto& [table, column, fits, too_wide] : cases) {
        SCOPED_TRACE(too_wide.text().toStdString());
        const QString update = QString("UPDATE %1 SET %2 = :value").arg(table, column);
        db.execute(update, {{"value", fits}});

        EXPECT_FALSE(db.connection().execute(update, {{"value", too_wide}}));
        EXPECT_EQ(db.connection().error, SqlError::DoesNotFit);
        // A batch has to refuse the same value too, and to report its first entry, counted from 0.
        SqlBatch batch;
        batch.add(update, {too_wide});
        EXPECT_EQ(db.connection().execute(batch).failed_entry, 0u);
        // Neither refusal may leave a rounded or shortened value behind, so the one stored before
        // is still there.
        EXPECT_EQ(db.value(QString("SELECT %2 FROM %1").arg(table, column)), fits);
    }
}

TEST_F(Schema, WhatRowsAreFoundByIsUnique) {
    struct Case {
        const char* into;
        const char* first;
        const char* second;
        bool clash;
    };
    db.execute("INSERT INTO cd_org_unit (row_id) VALUES ('u'); INSERT INTO cd_emp_lov (row_id) VALUES ('t');"
               "INSERT INTO cd_payroll_item (row_id) VALUES ('i')");
    // Pay item codes clash within the first letter of their type and regardless of case: A1 with
    // P1 meets A2 with p1, while A1 and B1 may both have P4. Items without a type clash among
    // themselves, though a plain unique key treats nulls as different. Rows stay from case to
    // case, so each pay item case has its own code.
    const Case cases[] = {
        {"cd_org_unit (row_id, org_unit_cd)", "'X'", "'X'", true},
        {"hr_emp (row_id, emp_num)", "'7'", "'7'", true},
        {"cd_swap_type (row_id, item_cd)", "'1'", "'1'", true},
        {"hr_emp_photo (row_id, emp_id)", "'e'", "'e'", true},
        {"ei_payroll_glflex (row_id, org_unit_id, emp_type_id, payroll_item_id)", "'u', 't', 'i'",
         "'u', 't', 'i'", true},
        {"cd_emp_lov (row_id, type_cd, item_cd)", "'STATION', '1'", "'STATION', '1'", true},
        {"cd_emp_lov (row_id, type_cd, item_cd)", "'DUTY', '1'", "'DUTY', '1'", false},
        {"cd_payroll_item (row_id, type_cd, item_cd)", "'A1', 'P1'", "'A2', 'p1'", true},
        {"cd_payroll_item (row_id, type_cd, item_cd)", "'B1', 'P2'", "'B2', 'P2'", true},
        {"cd_payroll_item (row_id, type_cd, item_cd)", "NULL, 'P3'", "NULL, 'P3'", true},
        {"cd_payroll_item (row_id, type_cd, item_cd)", "'A1', 'P4'", "'B1', 'P4'", false},
    };
    int id = 0;
    for (const Case& each : cases) {
        const auto insert = [&](const char* values) {
            // Every row gets a fresh id, so a clash can come only from the columns of the case,
            // not from row_id.
            return outcome(QString("INSERT INTO %1 VALUES ('%2', %3)").arg(each.into).arg(++id).arg(values));
        };
        SCOPED_TRACE(std::string(each.into) + each.second);
        EXPECT_EQ(insert(each.first), SqlError::None);
        EXPECT_EQ(insert(each.second), each.clash ? SqlError::UniqueKey : SqlError::None);
    }
}

TEST_F(Schema, WhatRecordsReferToCannotBeDeletedUnlessNoScreenCouldRemoveThem) {
    // A row of child names a row of parent in column; blocks tells whether deleting the parent
    // must then fail.
    struct Case {
        const char* parent;
        const char* child;
        const char* column;
        bool blocks;
    };
    const Case cases[] = {
        {"cd_org_unit", "cd_org_unit", "par_org_unit_id", true},
        {"cd_org_unit", "hr_org_payroll", "org_unit_id", true},
        {"cd_org_unit", "hr_emp_ep", "unit_name", true},
        {"hr_emp", "hr_emp_payroll", "emp_id", true},
        {"cd_payroll_item", "hr_emp_payroll_item", "payroll_item_id", true},
        {"hr_emp", "hr_emp_swap", "emp_id", true},
        {"cd_emp_lov", "hr_emp", "marital_cd", true},
        {"cd_emp_lov", "hr_emp_payroll", "attrib_02", true},
        {"cd_payroll_item", "hr_payroll_grade", "payroll_item_id", true},
        {"cd_payroll_cfg", "hr_org_payroll", "payroll_cfg_id", true},
        {"hr_emp", "hr_emp_photo", "emp_id", false},
        {"hr_emp", "hr_payroll_grade", "emp_id", false},
        {"cd_emp_lov", "hr_emp", "school_id", false},
        {"cd_emp_lov", "hr_emp_education", "attrib_02", false},
        {"cd_emp_lov", "er_rec_person", "station_id", false},
        {"hr_trn_recd", "hr_emp_trn", "trn_recd_id", false},
    };
    int id = 0;
    for (const auto& [parent, child, column, blocks] : cases) {
        // Each case has its own pair, p1 and c1, then p2 and c2, so that rows left by earlier
        // cases do not affect later ones.
        db.execute(
            QString(
                "INSERT INTO %1 (row_id) VALUES ('p%4'); INSERT INTO %2 (row_id, %3) VALUES ('c%4', 'p%4')")
                .arg(parent, child, column, QString::number(++id)));
        EXPECT_EQ(outcome(QString("DELETE FROM %1 WHERE row_id = 'p%2'").arg(parent).arg(id)),
                  blocks ? SqlError::ForeignKey : SqlError::None)
            << child << '.' << column;
    }
    EXPECT_EQ(outcome("DELETE FROM cd_org_unit WHERE org_unit_cd = '01'"), SqlError::ForeignKey)
        << "admin's unit";
}

TEST_F(Schema, AUnitGoesByItsFullNameCutToFitOrElseByItsName) {
    // The stored full name of 61 characters comes out cut to 60, and the short name is not used
    // while there is a full one. The company's own unit, 01, sorts first.
    db.execute(
        "INSERT INTO cd_org_unit (row_id, org_unit_cd, name, alias_name) VALUES ('u', '02', '一厂', :full)",
        {{"full", QString(61, u'厂')}});

    EXPECT_EQ(db.lines("SELECT alias_name FROM cd_org_unit_name_v ORDER BY org_unit_cd"),
              (QStringList{"总部", QString(60, u'厂')}));
}

// Of the four items, wage and bonus count as income at first. Tax has its flag off, and pension
// has it on but is of a B type.
class IncomeViews : public Schema {
protected:
    IncomeViews() {
        db.execute(R"(
            INSERT INTO cd_org_unit (row_id) VALUES ('works'), ('sales');
            INSERT INTO hr_emp (row_id, emp_num) VALUES ('li', '1'), ('wang', '2');
            INSERT INTO cd_emp_lov (row_id, item_cd) VALUES ('worker', 'W'), ('staff', 'S'), ('welder', 'We');
            INSERT INTO cd_payroll_item (row_id, type_cd, flg_4)
            VALUES ('wage', 'A1', 'Y'), ('tax', 'A1', 'N'), ('bonus', 'A2', 'Y'), ('pension', 'B1', 'Y'))");
    }

    // Makes the run that later pay() calls write to, so it has to come before them. A unit may get
    // several runs in one month.
    void add_run(const QString& unit, int year, int month) {
        run_ = next_id();
        db.execute("INSERT INTO hr_org_payroll (row_id, org_unit_id, year, month, closed_flg) "
                   "VALUES (:id, :unit, :year, :month, 'N')",
                   {{"id", run_}, {"unit", unit}, {"year", year}, {"month", month}});
    }

    // Writes the employee's line and one row for each amount as a single batch, with the values in
    // the order of the placeholders. ASSERT_TRUE leaves only this method, so the calling test goes
    // on after a failure here.
    void pay(const QString& employee, const Value& type, const Value& station,
             const std::vector<std::pair<QString, Value>>& amounts) {
        SqlBatch batch;
        batch.add("INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02) "
                  "VALUES (:id, :run, :emp, :type, :station)",
                  {next_id(), run_, employee, type, station});
        for (const auto& [item, amount] : amounts)
            batch.add(
                "INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value) "
                "VALUES (:id, :run, :emp, :item, :amount)",
                {next_id(), run_, employee, item, amount});
        ASSERT_TRUE(db.connection().execute(batch));
    }

private:
    QString next_id() { return QString::number(++last_id_); }

    QString run_;
    int last_id_ = 100'000;
};

TEST_F(IncomeViews, CountIncomeItemsOnlyAndAnEmployeeOncePerUnitAndMonth) {
    add_run("works", 2011, 3);
    pay("li", "worker", "welder", {{"wage", 1000.10_dec}, {"tax", 30}});
    pay("wang", {}, {}, {{"wage", 2000.20_dec}});
    add_run("works", 2011, 3);
    pay("li", "staff", {}, {{"bonus", 300.03_dec}});
    add_run("sales", 2011, 3);
    pay("li", "worker", "welder", {{"wage", 50}});
    add_run("works", 2011, 12);
    pay("li", "worker", "welder", {{"wage", {}}, {"bonus", 7}});
    pay("wang", {}, {}, {{"pension", 900}});
    add_run("works", 2012, 3);
    pay("li", "worker", "welder", {{"wage", {}}});
    ASSERT_TRUE(refresh_all_payroll_months(db.connection()));

    // In works in March 2011, li has 1000.10 in one run and 300.03 in the next. They make one row
    // of 1300.13 with one employee, under the type and the empty station of the later run; the 30
    // of tax is left out. A null wage still counts its employee, with 0, as in 2012, but wang's
    // pension alone gives no row for December.
    EXPECT_EQ(
        db.rows("SELECT org_unit_id, payroll_year, payroll_month, emp_type_cd, station_rowid, emp_count, "
                "payroll_sum FROM hr_payroll_year_stat_v ORDER BY 1, 2, 3, 4 NULLS LAST"),
        (std::vector<SqlRow>{{"sales", 2011, 3, "W", "welder", 1, 50},
                             {"works", 2011, 3, "S", {}, 1, 1300.13_dec},
                             {"works", 2011, 3, {}, {}, 1, 2000.20_dec},
                             {"works", 2011, 12, "W", "welder", 1, 7},
                             {"works", 2012, 3, "W", "welder", 1, 0}}));
    // Here the units are added together: li's March wages are 1000.10 + 50 = 1050.10, and with the
    // bonuses of 300.03 and 7 the year comes to 1357.13.
    EXPECT_EQ(db.rows("SELECT emp_num, year, m3_a1, m3_a2, m12_a1, m12_a2, sum_value "
                      "FROM hr_emp_payroll_year_stat_v ORDER BY 1, 2"),
              (std::vector<SqlRow>{{"1", 2011, 1050.10_dec, 300.03_dec, 0, 7, 1357.13_dec},
                                   {"1", 2012, 0, 0, 0, 0, 0},
                                   {"2", 2011, 2000.20_dec, 0, 0, 0, 2000.20_dec}}));
}

/// Whichever of wages and bonus count, or neither, a full recount and a month's recount agree with the
/// stored amounts.
TEST_F(IncomeViews, CountWhateverItemsCountAndNoneWhereNoneDo) {
    add_run("works", 2011, 3);
    pay("li", "worker", {}, {{"wage", 1000.10_dec}, {"bonus", 300.03_dec}, {"tax", 30}});
    pay("wang", {}, {}, {{"bonus", 20}});
    add_run("works", 2011, 4);
    pay("li", "worker", {}, {{"wage", 100}});
    for (const char* counted : {"wage", "bonus", "nothing"}) {
        SCOPED_TRACE(counted);
        // Sets the flag for one item and clears it for the rest. No item has the id "nothing", so
        // the last pass clears them all.
        db.execute("UPDATE cd_payroll_item SET flg_4 = CASE WHEN row_id = :item THEN 'Y' ELSE 'N' END",
                   {{"item", counted}});
        ASSERT_TRUE(refresh_all_payroll_months(db.connection()));
        EXPECT_EQ(income_view_rows(db), income_recount(db));
        // Wage gives li a row in March and one in April; bonus gives li and wang one each in
        // March.
        EXPECT_EQ(db.count("hr_emp_payroll_month"), std::string(counted) == "nothing" ? 0 : 2);
        // Emptied so that the recount by month has to rebuild the sums rather than find those of
        // the full recount.
        db.execute("DELETE FROM hr_emp_payroll_year; DELETE FROM hr_payroll_month_stat;"
                   "DELETE FROM hr_emp_payroll_month");
        ASSERT_TRUE(refresh_payroll_months({{"works", 2011, 3}, {"works", 2011, 4}}, db.connection()));
        EXPECT_EQ(income_view_rows(db), income_recount(db));
    }
}

TEST_F(IncomeViews, AddUpExactly) {
    add_run("works", 2011, 1);
    // 8000 x 1234.57 is exactly 9876560. Binary floating point cannot hold 1234.57 exactly, so a
    // sum kept in it could drift.
    pay("li", {}, {}, std::vector<std::pair<QString, Value>>(8000, {"wage", 1234.57_dec}));
    ASSERT_TRUE(refresh_all_payroll_months(db.connection()));

    EXPECT_EQ(db.value("SELECT sum(payroll_sum) FROM hr_payroll_year_stat_v"), 9876560);
    EXPECT_EQ(db.rows("SELECT m1_a1, sum_value FROM hr_emp_payroll_year_stat_v"),
              (std::vector<SqlRow>{{9876560, 9876560}}));
}

TEST_F(Schema, AnOlderDatabaseGetsTheIndexesOfListsWhenUpgraded) {
    for (const QString index : {"hr_emp_names_by_id", "hr_emp_swap_lines_by_date"}) {
        SCOPED_TRACE(index.toStdString());
        const QString index_count =
            TestDatabase::dbms() == Dbms::PostgreSQL
                ? "SELECT count(*) FROM pg_indexes WHERE indexname = '" + index + "'"
                : "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'";
        ASSERT_EQ(db.value(index_count), 1);
        // The version before the first of the two upgrades that make them.
        db.execute("DROP INDEX " + index + "; UPDATE sys_schema_version SET version = 2");

        // The second pass upgrades from version 2 again with the first index in place, so the
        // upgrades must put up with what is already there.
        ASSERT_TRUE(upgrade_schema(db.connection()));
        EXPECT_EQ(db.value(index_count), 1);
        EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
    }
}

TEST_F(Schema, AnOlderDatabaseGetsTheViewOfEmployeesNamesWhenUpgradedAndItNamesEveryEmployee) {
    // Wang and zhao each lack something, so a view that left out employees without a number, name
    // or sex would lose a row. The company starts without employees, so these three are all that
    // the view may give.
    db.execute("INSERT INTO hr_emp (row_id, emp_num, name, sex_flg) VALUES ('li', '1', '李明', 'M'), "
               "('wang', NULL, '王芳', NULL), ('zhao', '3', NULL, 'F')");
    db.execute("DROP VIEW hr_emp_names_v");
    // The version whose upgrade makes the view.
    db.execute("UPDATE sys_schema_version SET version = 8");

    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(
        db.rows("SELECT row_id, emp_num, name, sex_flg FROM hr_emp_names_v ORDER BY row_id"),
        (std::vector<SqlRow>{{"li", "1", "李明", "M"}, {"wang", {}, "王芳", {}}, {"zhao", "3", {}, "F"}}));
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
}

TEST_F(Schema, ANewDatabaseHasEveryKeyIndexAndCheckOfItsSchemaThoughItsRowsWereLoadedWithoutThem) {
    const Dbms dbms = TestDatabase::dbms();
    // A trigger's tgenabled is part of its line, so one left switched off after the loading would
    // differ. In SQLite an automatic index has a null sql, and without coalesce its whole line
    // would become null.
    const QString definitions =
        dbms == Dbms::PostgreSQL
            ? "SELECT pg_get_indexdef(indexrelid) FROM pg_index JOIN pg_class ON pg_class.oid = indexrelid "
              "WHERE relnamespace = current_schema()::regnamespace "
              "UNION ALL SELECT conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid) "
              "FROM pg_constraint WHERE connamespace = current_schema()::regnamespace "
              "UNION ALL SELECT tgrelid::regclass || ' ' || tgname || ' ' || tgenabled::text FROM pg_trigger "
              "WHERE NOT tgisinternal"
            : "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_master";
    TestDatabase schema_alone{TestDatabase::Start::Bare};
    ASSERT_TRUE(schema_alone.connection().prepare_new_database());
    ASSERT_TRUE(schema_alone.connection().execute_script(schema_script(dbms)));

    // Sorted because the definitions are read without an ORDER BY, and the two databases may give
    // them in different orders.
    const auto sorted = [&](TestDatabase& database) {
        QStringList lines = database.lines(definitions);
        lines.sort();
        return lines;
    };
    EXPECT_EQ(sorted(db), sorted(schema_alone));
}

} // namespace
} // namespace riri
