/*
 * Runs the setup program as a child process and judges it by its exit status, its output and what
 * it leaves in the database. The fixture starts from a database without tables and gives each test
 * two ways in: run() for the program itself, and db for preparing and reading the same database
 * from the test's own connection. Two tests call create_database in-process instead. The last test
 * uses no fixture and writes its own connection settings in a temporary folder.
 */
#include "base/connection/scramble.h"
#include "company/attendance_recount.h"
#include "company/company.h"
#include "company/income_recount.h"
#include "setup/upgrade.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using testing::HasSubstr;

namespace riri {
namespace {

struct Outcome {
    int status;
    std::string output;
};

// No password and an empty one are different cases: std::nullopt leaves RIRI_ADMIN_PASSWORD unset,
// while "" sets it to nothing.
Outcome riri_db(const QString& folder, const QStringList& arguments, const std::optional<QString>& password) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first, so that a value in the tester's own shell cannot reach the child when a test
    // means to give no password.
    environment.remove("RIRI_ADMIN_PASSWORD");
    if (password)
        environment.insert("RIRI_ADMIN_PASSWORD", *password);

    QProcess process;
    process.setProcessEnvironment(environment);
    // A relative path in the settings is taken from here: the last test names just riri.db and
    // finds it in this folder.
    process.setWorkingDirectory(folder);
    // Messages are found whether the program prints them to standard output or standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(RIRI_DB_PROGRAM, arguments);
    // Waits without a time limit, so a child that hangs holds up the test; false also means that
    // it never started.
    EXPECT_TRUE(process.waitForFinished(-1));
    // After a crash the exit code means nothing, so a normal end is checked separately.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAll().toStdString()};
}

class RiriDb : public testing::Test {
protected:
    RiriDb() { db.ini_file(); }

    // The default password has a space and characters outside ASCII, so reading it back also
    // checks that it survives the environment and the encoding.
    Outcome run(const QStringList& arguments, const std::optional<QString>& password = "秘密 word") {
        return riri_db(db.folder(), arguments, password);
    }
    QStringList tables() { return db.connection().table_names().value(); }
    QString password_of(const QString& user) {
        return gf_cm_decode(
            db.value("SELECT suser_password FROM sg_user WHERE suser_id = :id", {{"id", user}}));
    }

    TestDatabase db{TestDatabase::Start::Bare};
};

TEST_F(RiriDb, CreatesADatabaseThatOnlyTheAdministratorCanEnterWithEveryRight) {
    const Outcome outcome = run({"create"});
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    // One line in the result means one user. The inner join would drop a user whose department
    // does not exist, so the line also proves that the unit was made.
    EXPECT_EQ(
        db.lines("SELECT suser_id, level_seq, level_num FROM sg_user JOIN cd_org_unit ON row_id = sdept_id"),
        QStringList{"admin|1|001"});
    EXPECT_EQ(password_of("admin"), "秘密 word");
    // In SQL || binds tighter than =, so the eight flags are joined and compared as one string; a
    // single missing or null right drops the row. DISTINCT counts an object once however many
    // groups grant it. No user is named, since the check above expects admin alone.
    EXPECT_EQ(db.value(R"(
        SELECT count(DISTINCT smodule_object)
        FROM sg_user JOIN sg_group_privilege USING (sgroup_id) JOIN sg_module USING (smodule_id)
        WHERE sapp_id = 'HM' AND spriv_use || spriv_entry || spriv_retrieve || spriv_update || spriv_delete
                                 || spriv_print || spriv_audit || spriv_other = 'YYYYYYYY')"),
              70);
    EXPECT_EQ(db.value("SELECT count(DISTINCT type_cd) FROM sys_lov"), 9);
    EXPECT_EQ(db.count("hr_emp"), 0);
}

TEST_F(RiriDb, ASecondCreateIsRefusedAndChangesNothing) {
    ASSERT_EQ(run({"create", "--sample", "--employees", "7"}).status, 0);
    const QStringList counters = db.lines("SELECT * FROM sc_sequence ORDER BY name");

    // Another password and no employee count, so that a create that did go through would show in
    // the checks below.
    const Outcome outcome = run({"create", "--sample"}, "another");

    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("already holds tables"));
    EXPECT_EQ(db.count("hr_emp"), 7);
    EXPECT_EQ(db.lines("SELECT * FROM sc_sequence ORDER BY name"), counters);
    EXPECT_EQ(password_of("admin"), "秘密 word");
    EXPECT_EQ(password_of("clerk"), "clerk");
}

TEST_F(RiriDb, SomebodyElsesDatabaseIsLeftAlone) {
    db.execute("CREATE TABLE invoices (id INTEGER)");

    EXPECT_EQ(create_database(db.connection(), {}).outcome, SetupResult::Outcome::NotEmpty);
    EXPECT_EQ(tables(), QStringList{"invoices"});
}

TEST_F(RiriDb, BadArgumentsAndUnusablePasswordsCreateNothing) {
    // In order: no command, an unknown command, a count that is no number, an unknown option, two
    // commands, and an option that recount does not take. The password is a usable one here, so
    // the arguments alone are at fault.
    for (const QStringList& arguments : std::vector<QStringList>{{},
                                                                 {"drop"},
                                                                 {"create", "--employees", "many"},
                                                                 {"create", "--force"},
                                                                 {"create", "recount"},
                                                                 {"recount", "--sample"}})
        EXPECT_NE(run(arguments).status, 0) << qPrintable(arguments.join(' '));
    for (const QString& password : {QString("-1"), QString(25, 'x')})
        EXPECT_NE(run({"create"}, password).status, 0) << qPrintable(password);
    EXPECT_EQ(tables(), QStringList());
}

TEST_F(RiriDb, OnlyOnSQLiteMayTheFirstPasswordBeEmpty) {
    const Outcome outcome = run({"create"}, std::nullopt);

    if (TestDatabase::dbms() == Dbms::SQLite) {
        EXPECT_EQ(password_of("admin"), "");
    } else {
        EXPECT_THAT(outcome.output, HasSubstr("RIRI_ADMIN_PASSWORD"));
        EXPECT_NE(run({"create"}, "").status, 0);
        EXPECT_EQ(tables(), QStringList());
    }
}

TEST_F(RiriDb, AFailureHalfwayLeavesTheDatabaseEmptyAndFitForAnotherTry) {
    if (TestDatabase::dbms() == Dbms::SQLite) {
        // SQLite does not enforce column lengths, so the long password would not stop it there; a
        // cap on the file's size does. The cap holds for this connection alone, which is why
        // create_database is called on it directly and why the later run is free of it.
        ASSERT_TRUE(db.connection().select_one("PRAGMA max_page_count = 250"));
    }
    const QString too_long_for_postgres(25, 'x');

    const SetupResult result = create_database(db.connection(), {too_long_for_postgres, test_sample});

    EXPECT_EQ(result.outcome, SetupResult::Outcome::Failed);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(tables(), QStringList());
    // Succeeds only if nothing was left behind, since create refuses a database that holds tables.
    EXPECT_EQ(run({"create"}).status, 0);
}

/// As a company brings in its earlier months: the runs of the sample's first month copied into a year of
/// their own and one later run taken out, and the daily records of a month copied ten years back and those of
/// another taken out, all by SQL.
TEST_F(RiriDb, ARecountBringsRowsWrittenOutsideTheProgramIntoTheFigures) {
    ASSERT_EQ(run({"create", "--sample", "--employees", "7"}).status, 0);
    // The month is read first, since a run of 2001 is brought in before its lines and amounts.
    const QString first_month = db.value("SELECT min(year * 100 + month) FROM hr_org_payroll").text();
    // Each copy swaps the first character of its row_id for L, so A17 would become L17. The same
    // swap on org_payroll_id ties the copied lines and amounts to the copied runs. Year and month
    // are compared as one number, 2026 and 3 giving 202603, so the copies of 2001 are never picked
    // up as sources.
    db.execute(R"(
        INSERT INTO hr_org_payroll (row_id, modification_num, payroll_cfg_id, org_unit_id, type_cd, year, month,
                                    quarter, closed_flg)
        SELECT 'L' || substr(row_id, 2), 0, payroll_cfg_id, org_unit_id, type_cd, 2001, month, quarter, closed_flg
        FROM hr_org_payroll WHERE year * 100 + month = )" +
               first_month + R"(;
        INSERT INTO hr_emp_payroll (row_id, modification_num, org_payroll_id, emp_id, attrib_01, attrib_02)
        SELECT 'L' || substr(payee.row_id, 2), 0, 'L' || substr(payee.org_payroll_id, 2), payee.emp_id,
               payee.attrib_01, payee.attrib_02
        FROM hr_emp_payroll payee JOIN hr_org_payroll run ON run.row_id = payee.org_payroll_id
        WHERE run.year * 100 + run.month = )" +
               first_month + R"(;
        INSERT INTO hr_emp_payroll_item (row_id, modification_num, org_payroll_id, emp_id, payroll_item_id,
                                         item_value)
        SELECT 'L' || substr(cell.row_id, 2), 0, 'L' || substr(cell.org_payroll_id, 2), cell.emp_id,
               cell.payroll_item_id, cell.item_value
        FROM hr_emp_payroll_item cell JOIN hr_org_payroll run ON run.row_id = cell.org_payroll_id
        WHERE run.year * 100 + run.month = )" +
               first_month + R"(;
        INSERT INTO aa_day_assess (row_id, modification_num, emp_id, assess_item_id, mark_dt, assess_sum)
        SELECT 'L' || substr(row_id, 2), 0, emp_id, assess_item_id, add_months(mark_dt, -120), assess_sum
        FROM aa_day_assess WHERE mark_dt < (SELECT add_months(min(mark_dt), 1) FROM aa_day_assess);
        DELETE FROM aa_day_assess WHERE mark_dt >= (SELECT max(month_dt) FROM aa_day_assess_month))");
    // Read once and kept, because the same query would name another run after the last delete.
    const Value taken_out = db.value("SELECT max(row_id) FROM hr_org_payroll");
    for (const char* table : {"hr_emp_payroll_item", "hr_emp_payroll"})
        db.execute(QString("DELETE FROM %1 WHERE org_payroll_id = :run").arg(table), {{"run", taken_out}});
    db.execute("DELETE FROM hr_org_payroll WHERE row_id = :run", {{"run", taken_out}});
    // Both pairs must differ beforehand, or the equalities after the recount would pass even if it
    // did nothing.
    ASSERT_NE(income_view_rows(db), income_recount(db));
    ASSERT_NE(summed_attendance(db), attendance_recount(db));

    const Outcome outcome = run({"recount"});

    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("worked out anew"));
    EXPECT_EQ(income_view_rows(db), income_recount(db));
    EXPECT_EQ(summed_attendance(db), attendance_recount(db));
    // The comparison alone would also hold if the year 2001 were missing from both sides.
    EXPECT_GT(db.count("hr_emp_payroll_year WHERE year = 2001"), 0);
}

/// Another version may sum otherwise, and an empty database has nothing to sum.
TEST_F(RiriDb, ARecountTouchesOnlyADatabaseOfThisVersion) {
    EXPECT_THAT(run({"recount"}).output, HasSubstr("no tables"));
    EXPECT_EQ(tables(), QStringList());
    db.execute("CREATE TABLE invoices (id INTEGER)");
    EXPECT_THAT(run({"recount"}).output, HasSubstr("another program"));
    EXPECT_EQ(tables(), QStringList{"invoices"});
    // The next create would otherwise be refused because of this table.
    db.execute("DROP TABLE invoices");

    ASSERT_EQ(run({"create", "--sample", "--employees", "2"}).status, 0);
    // The emptied sums serve as a tell-tale: a recount that ran in spite of its complaint would
    // fill them again from the daily records.
    db.execute("DELETE FROM aa_day_assess_month");
    for (const auto& [version, complaint] : {std::pair(current_schema_version() - 1, "earlier version"),
                                             std::pair(current_schema_version() + 1, "later version")}) {
        db.execute("UPDATE sys_schema_version SET version = :version", {{"version", version}});
        const Outcome outcome = run({"recount"});
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(db.count("aa_day_assess_month"), 0);
    }
}

TEST(RiriDbFile, AMissingSQLiteFileIsMadeAndKeptOnlyOnSuccess) {
    const QTemporaryDir folder;
    QFile ini(folder.filePath("dbconnect.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[database]\ndbms=sqlite\ndatabase=riri.db\n");
    // Closing writes out the buffered text before the child reads it.
    ini.close();

    // SQLite creates a missing file when it writes to it, so a refused password must leave none
    // behind.
    EXPECT_NE(riri_db(folder.path(), {"create"}, "-1").status, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("riri.db")));
    EXPECT_EQ(riri_db(folder.path(), {"create"}, std::nullopt).status, 0);
    // A missing file has size 0 too, so this checks both that the file exists and that it holds
    // something.
    EXPECT_GT(QFile(folder.filePath("riri.db")).size(), 0);
}

} // namespace
} // namespace riri
