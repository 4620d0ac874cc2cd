#include "app/app_test.h"
#include "company/income_recount.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

/// The sample company's database as the program left it before the income reports read summed figures.
class OldDatabase : public AppTest {
protected:
    OldDatabase() : AppTest(sample_company(), nobody) {
        db.execute(
            "DROP VIEW hr_emp_payroll_year_stat_v; DROP VIEW hr_payroll_year_stat_v;"
            "DROP TABLE hr_payroll_month_stat; DROP TABLE hr_emp_payroll_month;"
            "DROP TABLE hr_emp_payroll_year; DROP TABLE hr_payroll_stat_year; DROP TABLE sys_schema_version");
        EXPECT_TRUE(db.connection().execute_script(income_views_before()));
    }
};

TEST_F(OldDatabase, GetsItsFiguresWhenTheProgramFirstConnectsAndIsLeftAloneAfterwards) {
    const std::vector<SqlRow> before = income_view_rows(db);
    ASSERT_GT(before.size(), 10u);

    clerk.start();
    log_in("admin");
    EXPECT_EQ(income_view_rows(db), before);
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());

    db.execute("DELETE FROM hr_payroll_month_stat");
    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(db.count("hr_payroll_month_stat"), 0);
    EXPECT_EQ(db.count("sys_schema_version"), 1);
}

/// PostgreSQL plans the saves of runs by what it has counted of the figures' columns, such as the years that
/// they have, which the upgrade has just filled.
TEST_F(OldDatabase, CountsTheFiguresThatItFills) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite plans by the indexes alone";
    ASSERT_TRUE(upgrade_schema(db.connection()));
    EXPECT_EQ(db.lines("SELECT DISTINCT tablename FROM pg_stats WHERE tablename IN "
                       "('hr_emp_payroll_month', 'hr_payroll_month_stat', 'hr_emp_payroll_year') ORDER BY 1"),
              QStringList({"hr_emp_payroll_month", "hr_emp_payroll_year", "hr_payroll_month_stat"}));
}

TEST_F(OldDatabase, SaysWhenItHasWorkToDo) {
    int told = 0;
    ASSERT_TRUE(upgrade_schema(db.connection(), [&] { ++told; }));
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(upgrade_schema(db.connection(), [&] { ++told; }));
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace riri
