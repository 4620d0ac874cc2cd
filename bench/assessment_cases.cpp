/*
 * Measures the monthly attendance assessment as a clerk runs it on the screen, beside a floor in
 * which a bare connection reads the same sums and stores the same rows. The fixture writes daily
 * records by a formula in SQL, and the same formula in C++ gives the totals that both runs must
 * leave in the tables. The floor copies rows that an assessment has saved, so it needs one in the
 * tables when it starts, and it leaves one there when it ends.
 */
#include "bare_driver.h"
#include "firm.h"
#include "measure.h"

namespace riri {
namespace {

// Shared by the INSERT and the expected totals. Above 28 the records would run past the `ad_end`
// of the floor's query.
constexpr int days = 22;

/// Of an employee with that number on the day counted from the 1st, in halves of an hour and of a day.
int overtime_halves(int employee, int day) {
    // Must match the CASE in the fixture's INSERT: employee 5 on day 2 has 7 % 4 = 3 hours, which
    // is 6 halves.
    return (employee + day) % 4 * 2;
}
// Employee 5 on day 2 gives 17 % 2 = 1, the half day that the INSERT writes as 0.5.
int leave_halves(int employee, int day) {
    return (employee * 3 + day) % 2;
}

/// A unit whose employees each have a record of overtime and one of leave on each of the first 22 days of
/// February, which the assessment of March sums. An hour of overtime brings 37.50, a day of leave -180.
class AttendedMonth : public Firm {
protected:
    static inline const QString month = "2025年03月";

    AttendedMonth() {
        db.execute(R"(
            INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name, flg_1) VALUES
                ('P0104', 'A1', 'P0104', '加班工资', 'N'), ('P0106', 'A1', 'P0106', '事假扣款', 'N');
            INSERT INTO cd_assess_item (row_id, item_cd, name, measure_unit, assess_flag, payroll_item_id, rate)
            VALUES ('overtime', '01', '加班', '小时', '0', 'P0104', 37.5),
                   ('leave', '02', '事假', '天', '0', 'P0106', -180))");
        // The last two digits of an id hold d * 2 plus 0 or 1, at most 43 here, so no two records
        // of an employee collide: the leave of employee 5 on day 2 is number 505.
        db.execute(QString(R"(
            WITH RECURSIVE days(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM days WHERE d + 1 < %1)
            INSERT INTO aa_day_assess (row_id, emp_id, assess_item_id, mark_dt, assess_sum)
            SELECT %2, hr_emp.row_id, item.row_id, add_days(:first, d),
                   CASE item.row_id WHEN 'overtime' THEN (CAST(emp_num AS INTEGER) + d) % 4
                                    ELSE (CAST(emp_num AS INTEGER) * 3 + d) % 2 * 0.5 END
            FROM hr_emp, days, cd_assess_item item)")
                       .arg(days)
                       .arg(id_sql("CAST(emp_num AS INTEGER) * 100 + d * 2 + "
                                   "CASE item.row_id WHEN 'overtime' THEN 0 ELSE 1 END")),
                   {{"first", DateTime{QDate(2025, 2, 1)}}});
        let_database_settle();
    }

    void remove_assessments() {
        db.execute("DELETE FROM aa_review_item; DELETE FROM aa_review; DELETE FROM aa_org_assess");
    }

    /// Adds the month's assessment, then sums, converts and saves it.
    Milliseconds assess() {
        remove_assessments();
        Screen sheet =
            clerk.open("考勤考核", "职工月考核").click_item("tv_unit", unit.name).enter("em_month", month);
        sheet.click("pb_add");
        clerk.expect_box("是否保存数据？", Yes);
        // Opening the sheet, adding the assessment and checking the result stay outside the
        // measured time.
        const Milliseconds time =
            time_of([&] { sheet.click("pb_calc").click("pb_calc_payroll").click("pb_save"); });
        sheet.close();
        expect_stored_assessment();
        return time;
    }

    /// Each employee with his two results, and for each item the sum and the pay worked out here.
    void expect_stored_assessment() {
        EXPECT_EQ(db.count("aa_org_assess"), 1);
        EXPECT_EQ(db.count("aa_review"), unit.employees);
        EXPECT_EQ(db.count("aa_review_item"), unit.employees * 2);
        // Whole halves keep the expected totals exact. For 2,000 employees each day brings 3,000
        // hours and 500 days, so 22 days make 132,000 halves of overtime and 22,000 of leave.
        std::int64_t overtime = 0;
        std::int64_t leave = 0;
        for (int employee = unit.first; employee < unit.first + unit.employees; ++employee)
            for (int day = 0; day < days; ++day) {
                overtime += overtime_halves(employee, day);
                leave += leave_halves(employee, day);
            }
        // With two rows per employee in all, a distinct count equal to the number of employees for
        // both items means that each employee has exactly one row for each.
        const auto stored = [&](const char* item) {
            return db
                .lines("SELECT sum(assess_sum), sum(payroll_value), count(DISTINCT emp_id) "
                       "FROM aa_review_item WHERE assess_item_id = :item",
                       {{"item", item}})
                .value(0)
                .split('|');
        };
        // Half a unit is 5 tenths, hence `halves * 5` with one decimal place.
        const auto expect_item = [&](const char* item, std::int64_t halves, std::int64_t cents_a_half) {
            const QStringList figures = stored(item);
            // Leaves the lambda on a mismatch, before the indexing below could go out of range.
            ASSERT_EQ(figures.size(), 3) << item;
            EXPECT_EQ(Value(figures[0]).decimal(), Decimal::scaled(halves * 5, 1)) << item;
            EXPECT_EQ(Value(figures[1]).decimal(), Decimal::scaled(halves * cents_a_half, 2)) << item;
            EXPECT_EQ(figures[2].toInt(), unit.employees) << item;
        };
        // Half an hour at 37.50 is 1,875 cents and half a day at -180 is -9,000, so these change
        // together with the rates in the constructor.
        expect_item("overtime", overtime, 1875);
        expect_item("leave", leave, -9000);
    }

    // Initialised before the constructor's body runs, so the employees exist when its INSERT
    // selects from `hr_emp`.
    const Unit unit = add_unit("一厂", 2'000);
};

TEST_F(AttendedMonth, attendance) {
    const auto bare = BareDriver::connect(db.settings());
    const std::string sums = select_of("d_aa_day_assess_sum", {{"as_unit_id", id_of(unit)},
                                                               {"ad_start", DateTime{QDate(2025, 2, 1)}},
                                                               {"ad_end", DateTime{QDate(2025, 2, 28)}}});
    // The copy has to be taken before the removal, which empties the tables it reads. Neither step
    // is timed.
    const auto read_and_insert = [&] {
        bare->copy_for_loading({"aa_org_assess", "aa_review", "aa_review_item"}, BareDriver::Into::Tables);
        remove_assessments();
        const Milliseconds time = time_of([&] {
            EXPECT_EQ(bare->read(sums), unit.employees * 2);
            // One assessment, a review for each employee and two items for each: 6,001 rows.
            EXPECT_EQ(bare->load_copy(), 1 + unit.employees * 3);
        });
        expect_stored_assessment();
        return time;
    };
    compare({.work = [&] { return assess(); }, .floor = read_and_insert, .limit = 3});
}

} // namespace
} // namespace riri
