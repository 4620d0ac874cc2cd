#include "bare_driver.h"
#include "group_firm.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

/// The group's database as a program made it before income and attendance were kept summed.
class OldGroup : public GroupFirm {
protected:
    OldGroup() {
        for (int employee = 1; employee <= employees; ++employee)
            for (int month = 1; month <= 12; ++month)
                for (int item = 1; item <= income_items; ++item)
                    paid_in_cents += amount_in_cents(employee, month, item);
    }

    /// Takes the summed tables and the version away again. The upgrade only drops the old views, so any
    /// views of their names stand in for them.
    void make_old() {
        db.execute("DROP VIEW hr_emp_payroll_year_stat_v; DROP VIEW hr_payroll_year_stat_v;"
                   "DROP TABLE hr_payroll_month_stat; DROP TABLE hr_emp_payroll_month;"
                   "DROP TABLE hr_emp_payroll_year; DROP TABLE hr_payroll_stat_year;"
                   "DROP TABLE aa_day_assess_month; DROP TABLE aa_day_assess_stat_month;"
                   "DROP TABLE sys_schema_version;"
                   "CREATE VIEW hr_emp_payroll_year_stat_v AS SELECT row_id AS emp_id FROM hr_emp;"
                   "CREATE VIEW hr_payroll_year_stat_v AS SELECT row_id AS org_unit_id FROM cd_org_unit");
        let_database_settle();
    }

    void expect_upgraded() {
        EXPECT_EQ(db.value("SELECT sum(payroll_sum) FROM hr_payroll_year_stat_v"),
                  Decimal::scaled(paid_in_cents, 2));
        EXPECT_EQ(db.count("hr_emp_payroll_year_stat_v WHERE year = :year", {{"year", year}}), employees);
        EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
    }

    std::int64_t paid_in_cents = 0;
};

TEST_F(OldGroup, upgrade_20000) {
    const auto first_start = [&] {
        make_old();
        const Milliseconds time = time_of([&] { EXPECT_TRUE(upgrade_schema(db.connection())); });
        expect_upgraded();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    const auto read = [&] {
        return time_of([&] { EXPECT_EQ(bare->read("SELECT sum(item_value) FROM hr_emp_payroll_item"), 1); });
    };
    compare({.work = first_start, .floor = read, .limit = 20, .rounds = 3});
}

} // namespace
} // namespace riri
