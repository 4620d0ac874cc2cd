#include "refusals.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

/// Run "r" lists 李 as a worker and fitter; 王 is in no run, and no line names the code "clerk".
class Lines : public Refusals {
protected:
    Lines() {
        db.execute(R"(
            INSERT INTO hr_emp (row_id, emp_num) VALUES ('li', '1'), ('wang', '2');
            INSERT INTO cd_emp_lov (row_id, item_cd) VALUES ('worker', 'T1'), ('fitter', 'S1'), ('clerk', 'S2');
            INSERT INTO hr_org_payroll (row_id) VALUES ('r');
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02)
            VALUES ('1', 'r', 'li', 'worker', 'fitter'))");
    }

    QStringList stored() {
        return db.lines(
            "SELECT 'line', row_id, org_payroll_id, emp_id, attrib_01, attrib_02 FROM hr_emp_payroll "
            "UNION ALL SELECT 'employee', row_id, '', '', '', '' FROM hr_emp "
            "UNION ALL SELECT 'code', row_id, '', '', '', '' FROM cd_emp_lov ORDER BY 1, 2");
    }

    /// Whatever the form of the lines table, the database refuses each of these as it would a foreign key,
    /// and on PostgreSQL says which line and what it names; the right order of the same changes goes through.
    void expect_lines_kept_to_what_they_name() {
        const bool postgresql = TestDatabase::dbms() == Dbms::PostgreSQL;
        const QString adding =
            "INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02) ";
        const QString copying = "COPY hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02) "
                                "FROM STDIN\n";
        std::vector<std::pair<QString, const char*>> refused{
            {adding + "VALUES ('2', 'r', 'gone', NULL, NULL)", "The line 2 of run r names employee gone,"},
            {adding + "VALUES ('2', 'r', 'wang', 'nobody', NULL)", "The line 2 of run r names type nobody,"},
            {adding + "VALUES ('2', 's', 'wang', 'worker', 'fitter'), ('3', 's', 'li', 'worker', 'nowhere')",
             "The line 3 of run s names station nowhere,"},
            {"UPDATE hr_emp_payroll SET emp_id = 'gone'", "The line 1 of run r names employee gone,"},
            {"UPDATE hr_emp_payroll SET attrib_02 = 'nowhere'", "The line 1 of run r names station nowhere,"},
            {"DELETE FROM hr_emp WHERE row_id = 'li'", "The line 1 of run r still names employee li."},
            {"DELETE FROM cd_emp_lov WHERE row_id IN ('clerk', 'fitter')",
             "The line 1 of run r still names code fitter."},
            {"DELETE FROM cd_emp_lov", "The line 1 of run r still names code"},
            {"UPDATE hr_emp SET row_id = 'lee' WHERE row_id = 'li'", "still names employee li."},
            {"UPDATE cd_emp_lov SET row_id = 'hand' WHERE row_id = 'worker'", "still names code worker."},
        };
        if (postgresql)
            refused.insert(
                refused.end(),
                {
                    {copying + "2\tr\twang\tworker\tfitter\n3\ts\tgone\t\\N\t\\N",
                     "The line 3 of run s names employee gone,"},
                    {copying + "2\tr\twang\tworker\tnowhere", "The line 2 of run r names station nowhere,"},
                    {"TRUNCATE hr_emp CASCADE", "The line 1 of run r still names the rows of hr_emp."},
                    {"TRUNCATE cd_emp_lov CASCADE", "The line 1 of run r still names the rows of"},
                });
        const QStringList before = stored();
        for (const auto& [sql, told_of_it] : refused) {
            SCOPED_TRACE(sql.toStdString());
            EXPECT_EQ(outcome(sql), SqlError::ForeignKey);
            if (postgresql) {
                EXPECT_THAT(told.toStdString(), testing::HasSubstr(told_of_it));
            }
            EXPECT_EQ(stored(), before);
        }

        std::vector<QString> allowed{
            adding + "VALUES ('2', 's', 'wang', NULL, 'clerk'), ('3', NULL, NULL, 'worker', 'fitter')",
            "UPDATE hr_emp_payroll SET comments = 'x', attrib_01 = 'worker' WHERE row_id = '2';"
            "UPDATE hr_emp SET name = 'x'; UPDATE cd_emp_lov SET name = 'x'",
            "DELETE FROM hr_emp_payroll WHERE emp_id = 'wang' OR emp_id IS NULL; DELETE FROM hr_emp WHERE row_id = 'wang';"
            "DELETE FROM cd_emp_lov WHERE row_id = 'clerk'",
        };
        if (postgresql)
            allowed.insert(allowed.end(),
                           {copying + "4\ts\tli\t\\N\tworker", "TRUNCATE hr_emp_payroll, hr_emp CASCADE"});
        allowed.push_back(
            "DELETE FROM hr_emp_payroll; DELETE FROM cd_emp_lov WHERE row_id IN ('worker', 'fitter')");
        for (const QString& sql : allowed)
            EXPECT_EQ(outcome(sql), SqlError::None) << sql.toStdString() << ' ' << told.toStdString();
    }
};

TEST_F(Lines, NameAnEmployeeTypeAndStationThatStayWhileTheyDo) {
    expect_lines_kept_to_what_they_name();
}

/// A run's many lines name few employees, types and stations over and over, and each is looked up once: here
/// one scan for each of the two employees and one of the codes, never one for each of the thousand lines. The
/// server's counts of this connection also hold what earlier statements did until it reports them, so only
/// the insert's own scans are counted.
TEST_F(Lines, ManyLinesLookUpEachEmployeeAndCodeOnce) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite's keys look up each line in the process";
    TransactionGuard work(db.connection());
    const auto scans = [&] {
        return db
            .value("SELECT sum(seq_scan + coalesce(idx_scan, 0)) FROM pg_stat_xact_user_tables "
                   "WHERE relname IN ('hr_emp', 'cd_emp_lov')")
            .integer();
    };
    const std::int64_t before = scans();
    db.execute("INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, attrib_02) "
               "SELECT 'n' || n, 'run ' || n, CASE n % 2 WHEN 0 THEN 'li' ELSE 'wang' END, 'worker', "
               "CASE n % 2 WHEN 0 THEN 'fitter' END FROM generate_series(1, 1000) n");
    EXPECT_LE(scans() - before, 4);
}

/// The version whose upgrade checks the lines by statement.
constexpr int version_before_line_checks = 6;

/// The lines as the program made them on PostgreSQL before they were checked by statement: with foreign keys,
/// which may have let a line through unchecked.
void make_lines_old(TestDatabase& db, const QString& unchecked_line) {
    db.execute(
        "DROP FUNCTION hr_emp_payroll_check_added, hr_emp_payroll_check_renamed, hr_emp_check_removed, "
        "cd_emp_lov_check_removed, hr_emp_payroll_check_emptied CASCADE;" +
        unchecked_line +
        ";ALTER TABLE hr_emp_payroll "
        "ADD CONSTRAINT hr_emp_payroll_emp_id_fkey FOREIGN KEY (emp_id) REFERENCES hr_emp NOT VALID, "
        "ADD CONSTRAINT hr_emp_payroll_attrib_01_fkey FOREIGN KEY (attrib_01) REFERENCES cd_emp_lov NOT VALID, "
        "ADD CONSTRAINT hr_emp_payroll_attrib_02_fkey FOREIGN KEY (attrib_02) REFERENCES cd_emp_lov NOT VALID;"
        "UPDATE sys_schema_version SET version = " +
        QString::number(version_before_line_checks));
}

TEST_F(Lines, AnOlderDatabaseIsUpgradedOnlyIfItsLinesNameWhatExistsAndKeepsThemSoThen) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite keeps the lines' foreign keys";
    db.execute("INSERT INTO cd_org_unit (row_id, org_unit_cd, name) VALUES ('u1', 'U1', '一厂');"
               "UPDATE hr_org_payroll SET org_unit_id = 'u1', year = 2026, month = 12, quarter = 1");
    const struct {
        const char* line;
        const char* told;
    } cases[] = {
        {"('2', 'r', 'gone', NULL, NULL)", "一厂 2026年12月 第1次：职工名单中1名职工的档案已被删除。"},
        {"('2', 'r', 'wang', 'worker', 'gone')",
         "一厂 2026年12月 第1次：职工名单中1名职工的类别或岗位已被删除。"},
    };
    for (const auto& [line, told] : cases) {
        SCOPED_TRACE(line);
        make_lines_old(db, QString("INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01, "
                                   "attrib_02) VALUES ") +
                               line);
        const QStringList before = stored();

        const UpgradeResult upgraded = upgrade_schema(db.connection());
        EXPECT_FALSE(upgraded);
        EXPECT_THAT(upgraded.refusal.toStdString(), testing::HasSubstr(told));
        EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), version_before_line_checks);
        EXPECT_EQ(stored(), before);

        db.execute("DELETE FROM hr_emp_payroll WHERE row_id = '2'");
        ASSERT_TRUE(upgrade_schema(db.connection()));
    }
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
    EXPECT_EQ(db.count("pg_constraint WHERE conrelid = 'hr_emp_payroll'::regclass AND contype = 'f'"), 0);
    expect_lines_kept_to_what_they_name();
}

} // namespace
} // namespace riri
