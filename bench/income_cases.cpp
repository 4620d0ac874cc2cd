/*
 * Times the yearly and monthly income sheets for the whole group and checks their figures against
 * sums worked out here from the same employees, months and items. The constructor totals the pay
 * once, in cents, by unit and month; the expectations then add up subtrees from that table. Each
 * round opens both sheets, queries their tabs under the clock, and only then compares the rows and
 * closes the sheets. The floor is a bare read of the kept income, whose row count is checked too.
 */
#include "bare_driver.h"
#include "group_firm.h"

#include <set>

namespace riri {
namespace {

/// What the group's runs paid, worked out here: by unit and month, for the unit's own employees.
class GroupIncome : public GroupFirm {
protected:
    // Pay is booked only to the employee's own unit, so that a subtree's sum counts nobody twice.
    GroupIncome() {
        for (int employee = 1; employee <= employees; ++employee) {
            const int unit = unit_of(employee);
            for (int month = 1; month <= 12; ++month) {
                std::int64_t wages = 0;
                std::int64_t bonus = 0;
                // Items are numbered with the wages first: those up to `wage_items` are wages, the
                // rest up to `income_items` are bonus.
                for (int item = 1; item <= income_items; ++item)
                    (item <= wage_items ? wages : bonus) += amount_in_cents(employee, month, item);
                paid_in_cents[std::size_t(unit)][std::size_t(month - 1)] += wages + bonus;
                total_in_cents += wages + bonus;
                // January's wages are kept apart from its bonus because `expect_year` checks a
                // column that holds them alone.
                if (month == 1)
                    january_wages_in_cents += wages;
            }
        }
    }

    /// Of the unit's subtree, in the months from `first` to `last`.
    Decimal paid(int unit, int first = 1, int last = 12) const {
        // Adding whole cents keeps the sum exact; the scale of 2 is applied once at the end, so
        // 12345 cents become 123.45.
        std::int64_t cents = 0;
        for (std::size_t other = 0; other < units.size(); ++other)
            if (is_within(int(other), unit))
                for (int month = first; month <= last; ++month)
                    cents += paid_in_cents[other][std::size_t(month - 1)];
        return Decimal::scaled(cents, 2);
    }
    Decimal heads(int unit) const {
        int count = 0;
        for (std::size_t other = 0; other < units.size(); ++other)
            if (is_within(int(other), unit))
                count += units[other].employees;
        return Decimal(count);
    }
    /// The unit whose code, which is its id, the row of the report shows.
    int unit_in(const DataStore& rows, Row row) const {
        const QString code = rows.GetItem(row, "org_unit_cd").text();
        for (std::size_t unit = 0; unit < units.size(); ++unit)
            if (id_of(units[unit]) == code)
                return int(unit);
        // This fails the test but does not stop it: the row is then compared with the figures of
        // unit 0, the root, so further mismatches may follow from this one.
        ADD_FAILURE() << "no unit " << code.toStdString();
        return 0;
    }

    static Decimal sum_of(const DataStore& rows, const char* column) {
        Decimal::Result total = 0;
        for (Row row = 1; row <= rows.RowCount(); ++row)
            total = total + rows.GetItem(row, column).decimal();
        return total.value();
    }

    /// A row for every unit of the group, each with its subtree's figures.
    void expect_units(const DataStore& rows, const char* heads_column,
                      const std::vector<std::pair<const char*, std::pair<int, int>>>& sums) const {
        // A wrong row count leaves only this function; the caller goes on to its next grid.
        ASSERT_EQ(rows.RowCount(), int(units.size()));
        for (Row row = 1; row <= rows.RowCount(); ++row) {
            const int unit = unit_in(rows, row);
            EXPECT_EQ(rows.GetItem(row, heads_column).decimal(), heads(unit)) << row;
            // Each column comes with its first and last month: {12, 12} expects December alone,
            // {1, 12} the whole year.
            for (const auto& [column, months] : sums)
                EXPECT_EQ(rows.GetItem(row, column).decimal(), paid(unit, months.first, months.second))
                    << row << " " << column;
        }
    }

    // Reads all four tabs, so each must have been queried before.
    void expect_year(const Screen& sheet) const {
        const DataStore& people = *sheet.grid("dw_1").control().nested_report("dw_emp", 1);
        EXPECT_EQ(people.RowCount(), employees);
        EXPECT_EQ(sum_of(people, "sum_value"), Decimal::scaled(total_in_cents, 2));
        EXPECT_EQ(sum_of(people, "m1_a1"), Decimal::scaled(january_wages_in_cents, 2));
        expect_units(sheet.grid("dw_2").control(), "emp_count", {{"payroll", {1, 12}}});

        const DataStore& months = *sheet.grid("dw_3").control().nested_report("rep", 1);
        ASSERT_EQ(months.RowCount(), 12);
        // Row and month share a number: row 3 is checked against the root's pay from month 3 to
        // month 3, and against all employees as its heads.
        for (Row row = 1; row <= 12; ++row) {
            EXPECT_EQ(months.GetItem(row, "val_g1").decimal(), Decimal(employees)) << row;
            EXPECT_EQ(months.GetItem(row, "val_1_g1").decimal(), paid(0, int(row), int(row))) << row;
        }
        expect_units(*sheet.grid("dw_4").control().nested_report("rep", 1), "val_g1",
                     {{"val_1_g1", {1, 12}}});
    }

    // The first grid shows December beside the year up to it, the second the range from January to
    // December, so its sums must equal the first one's running total.
    void expect_month(const Screen& sheet) const {
        expect_units(sheet.grid("dw_1").control(), "emp_count",
                     {{"payroll", {12, 12}}, {"payroll_addup", {1, 12}}});
        expect_units(sheet.grid("dw_2").control(), "emp_count", {{"payroll", {1, 12}}});
    }

    /// The number of the pairs of employee type and station that each unit has, summed over the units: the
    /// rows that a month of the group's head counts has.
    std::int64_t kinds_in_units() const {
        // Only the unit's own employees count here, not its subtree's. A unit with two types at
        // one station and one type at another adds 3, however many employees share each pair.
        std::int64_t kinds = 0;
        for (const Unit& unit : units) {
            std::set<std::pair<QString, QString>> of_unit;
            for (int employee = unit.first; employee < unit.first + unit.employees; ++employee)
                of_unit.insert({type_of(employee), station_of(employee)});
            kinds += std::int64_t(of_unit.size());
        }
        return kinds;
    }

    // Indexed by unit and by month less one, without a bounds check, so the group may have at most
    // 60 units.
    std::array<std::array<std::int64_t, 12>, 60> paid_in_cents{};
    std::int64_t total_in_cents = 0;
    std::int64_t january_wages_in_cents = 0;
};

TEST_F(GroupIncome, income_20000) {
    const auto all_tabs = [&] {
        Screen year =
            clerk.open("查询统计", "工资年报表").enter("em_1", "2025年").click_item("tv_1", root().name);
        Screen month =
            clerk.open("查询统计", "工资月报表").enter("em_1", "2025年12月").click_item("tv_1", root().name);
        // Opening the sheets and entering their first conditions stays outside the clock, as do
        // the checks below.
        const Milliseconds time = time_of([&] {
            for (const QString page : {"职工工资年汇总台帐", "部门工资收入汇总表", "部门工资收入分类月统计表",
                                       "部门工资收入分类统计表"})
                year.select_page("tab_1", page).click("pb_1");
            month.click("pb_1").select_page("tab_1", "工资平均收入汇总表");
            month.enter("em_1", "2025年01月")
                .enter("em_3", "2025年12月")
                .enter("em_level", "4")
                .click("pb_1");
        });
        expect_year(year);
        expect_month(month);
        month.close();
        year.close();
        return time;
    };
    const auto bare = BareDriver::connect(db.settings());
    const auto read = [&] {
        // The kinds are counted once for each of the 12 months: 100 kinds would add 1,200 rows to
        // the number of employees. `year` here is not the screen above, which is local to
        // `all_tabs`.
        return time_of([&] { EXPECT_EQ(read_kept_income(*bare, year), employees + 12 * kinds_in_units()); });
    };
    compare({.work = all_tabs, .floor = read, .limit = 12, .rounds = 3});
}

} // namespace
} // namespace riri
