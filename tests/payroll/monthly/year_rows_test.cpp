#include "base/payroll/payroll_figures.h"
#include "company/company.h"

namespace riri {
namespace {

constexpr int employees = 300;

/// Runs of January 2027 of two units, each of which pays its employees a wage, in a database whose counts of
/// the summed income are those of a new database or of the year before.
class YearRows : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (TestDatabase::dbms() != Dbms::PostgreSQL)
            GTEST_SKIP() << "SQLite plans by the indexes alone";
        db.execute(QString(R"(
            INSERT INTO cd_org_unit (row_id, org_unit_cd, name) VALUES ('second', '02', 'second');
            INSERT INTO cd_payroll_item (row_id, item_cd, type_cd, flg_4) VALUES ('wage', 'P1', 'A1', 'Y');
            INSERT INTO hr_emp (row_id, emp_num) SELECT 'e' || n, 'e' || n FROM generate_series(1, 2 * %1) n;
            INSERT INTO hr_org_payroll (row_id, org_unit_id, year, month) SELECT row_id, row_id, 2027, 1 FROM cd_org_unit;
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id)
            SELECT 'l' || n, CASE WHEN n <= %1 THEN %2 ELSE 'second' END, 'e' || n FROM generate_series(1, 2 * %1) n;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT 'a' || line.row_id, line.org_payroll_id, line.emp_id, 'wage', 1 FROM hr_emp_payroll line)")
                       .arg(employees)
                       .arg("(SELECT row_id FROM cd_org_unit WHERE row_id <> 'second')"));
        if (QString(GetParam()) == "a new year")
            db.execute(QString("INSERT INTO hr_emp_payroll_year (emp_id, year, sum_value) "
                               "SELECT 'e' || n, 2026, n FROM generate_series(1, 2 * %1) n")
                           .arg(employees));
        db.execute("ANALYZE");
    }

    /// Rows and index entries that the open transaction has read of the summed income by month and year.
    static std::int64_t figures_read(Transaction& clerk) {
        const Lookup read = clerk.look_up(R"(
            SELECT sum(read.seq_tup_read + (SELECT sum(pg_stat_get_xact_tuples_returned(ix.indexrelid))
                                            FROM pg_index ix WHERE ix.indrelid = read.relid))
            FROM pg_stat_xact_user_tables read
            WHERE read.relname IN ('hr_emp_payroll_month', 'hr_emp_payroll_year'))");
        EXPECT_TRUE(read.found()) << clerk.SQLErrText.toStdString();
        return read.value.integer();
    }

    TestDatabase db{empty_company()};
};

/// A unit's first save of the month, its next one and another unit's first each read each employee's rows a
/// few times, once in each of their statements, and never the month's or the year's rows once for each
/// employee.
TEST_P(YearRows, AreFoundByTheirKeysWhateverTheCountsSay) {
    Transaction clerk;
    db.connect(clerk);
    TransactionGuard work(clerk);
    const QString first = db.value("SELECT row_id FROM cd_org_unit WHERE row_id <> 'second'").text();
    for (const auto& [save, unit] : {std::pair{"the first save", first}, std::pair{"the next save", first},
                                     std::pair{"another unit's first save", QString("second")}}) {
        SCOPED_TRACE(save);
        const std::int64_t before = figures_read(clerk);
        ASSERT_TRUE(refresh_payroll_months({{unit, 2027, 1}}, clerk)) << clerk.SQLErrText.toStdString();
        EXPECT_LT(figures_read(clerk) - before, 20 * employees);
    }
    EXPECT_EQ(clerk.look_up("SELECT count(*) FROM hr_emp_payroll_year WHERE year = 2027").value,
              2 * employees);
}

INSTANTIATE_TEST_SUITE_P(Counts, YearRows, testing::Values("a new database", "a new year"),
                         [](const auto& info) {
                             return QString(info.param).replace(' ', '_').toStdString();
                         });

} // namespace
} // namespace riri
