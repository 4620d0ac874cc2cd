#include "base/payroll/payroll_figures.h"
#include "company/company.h"

namespace riri {
namespace {

constexpr int employees = 300;

/// A run of January 2027 that pays each employee a wage, in a database whose counts of the summed income are
/// those of a new database or of the year before.
class YearRows : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (TestDatabase::dbms() != Dbms::PostgreSQL)
            GTEST_SKIP() << "SQLite plans by the indexes alone";
        db.execute(QString(R"(
            INSERT INTO cd_payroll_item (row_id, item_cd, type_cd, flg_4) VALUES ('wage', 'P1', 'A1', 'Y');
            INSERT INTO hr_emp (row_id, emp_num) SELECT 'e' || n, 'e' || n FROM generate_series(1, %1) n;
            INSERT INTO hr_org_payroll (row_id, org_unit_id, year, month) SELECT 'jan', row_id, 2027, 1 FROM cd_org_unit;
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) SELECT 'l' || n, 'jan', 'e' || n FROM generate_series(1, %1) n;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT 'a' || n, 'jan', 'e' || n, 'wage', n FROM generate_series(1, %1) n)")
                       .arg(employees));
        if (QString(GetParam()) == "a new year")
            db.execute(QString("INSERT INTO hr_emp_payroll_year (emp_id, year, sum_value) "
                               "SELECT 'e' || n, 2026, n FROM generate_series(1, %1) n")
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

/// The first save of the month and the one after it each read each employee's rows a few times, once in each
/// of their statements, and never the month's or the year's rows once for each employee.
TEST_P(YearRows, AreFoundByTheirKeysWhateverTheCountsSay) {
    Transaction clerk;
    db.connect(clerk);
    TransactionGuard work(clerk);
    const std::vector<PayrollMonth> january{{db.value("SELECT row_id FROM cd_org_unit").text(), 2027, 1}};
    for (const char* save : {"the first save", "the next save"}) {
        SCOPED_TRACE(save);
        const std::int64_t before = figures_read(clerk);
        ASSERT_TRUE(refresh_payroll_months(january, clerk)) << clerk.SQLErrText.toStdString();
        EXPECT_LT(figures_read(clerk) - before, 20 * employees);
    }
    EXPECT_EQ(clerk.look_up("SELECT count(*) FROM hr_emp_payroll_year WHERE year = 2027").value, employees);
}

INSTANTIATE_TEST_SUITE_P(Counts, YearRows, testing::Values("a new database", "a new year"),
                         [](const auto& info) {
                             return QString(info.param).replace(' ', '_').toStdString();
                         });

} // namespace
} // namespace riri
