#include "company/income_recount.h"
#include "driver/grid.h"
#include "payroll/monthly/small_firm.h"

#include <random>

namespace riri {
namespace {

using testing::_;
using testing::HasSubstr;

/// Wages P0101 and P0105 and bonus P0134 count as income, the net pay P0170 does not.
class IncomeFigures : public SmallFirm {
protected:
    IncomeFigures() {
        db.execute("UPDATE cd_payroll_item SET flg_4 = CASE WHEN item_cd = 'P0170' THEN 'N' ELSE 'Y' END;"
                   "UPDATE cd_payroll_item SET type_cd = 'A2' WHERE item_cd = 'P0134'");
    }

    void expect_recounted(const std::string& step) {
        const std::vector<SqlRow> rows = income_view_rows(db);
        EXPECT_EQ(rows, income_recount(db)) << "after " << step;
        EXPECT_EQ(rows.empty(), db.count("hr_org_payroll") == 0) << "after " << step;
    }

    /// A run that is not passed, chosen in the list, or 0 if there is none.
    Row choose_open_run(Screen& sheet) {
        Grid runs = sheet.grid("dw_grid");
        std::vector<Row> open;
        for (Row row = 1; row <= runs.row_count(); ++row)
            if (runs.text(row, "closed_flg") != "审核通过")
                open.push_back(row);
        if (open.empty())
            return 0;
        const Row run = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(dice)];
        runs.click_row(run);
        return run;
    }

    QString amount() {
        const int cents = std::uniform_int_distribution(0, 99999)(dice);
        return QString("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'));
    }
    int employee() { return std::uniform_int_distribution(1, 3)(dice); }

    /// One of the things that a clerk does to the month's runs, and its name.
    std::string step(Screen& sheet) {
        switch (std::uniform_int_distribution(0, 5)(dice)) {
        case 0:
            sheet.click("pb_add").click("pb_calc").grid("dw_edit").type(employee(), "p0105", amount());
            save(sheet);
            return "a new run";
        case 1:
            if (choose_open_run(sheet) == 0)
                return "nothing";
            sheet.click("pb_modify").grid("dw_edit").type(employee(), "p0105", amount());
            save(sheet);
            return "a changed run";
        case 2:
            if (choose_open_run(sheet) == 0)
                return "nothing";
            remove(sheet);
            return "a deletion";
        case 3:
            return audit_some_run(sheet);
        case 4:
            return failed_save(sheet);
        default:
            return refused_save(sheet);
        }
    }

    std::string audit_some_run(Screen& sheet) {
        Grid runs = sheet.grid("dw_grid");
        if (runs.row_count() == 0)
            return "nothing";
        runs.click_row(std::uniform_int_distribution<Row>(1, runs.row_count())(dice));
        if (std::bernoulli_distribution()(dice)) {
            audit(sheet, Yes, "审核通过!");
            return "an audit that passes";
        }
        audit(sheet, No);
        return "an audit that fails";
    }

    /// A cap refuses the save before anything is written.
    std::string refused_save(Screen& sheet) {
        if (choose_open_run(sheet) == 0)
            return "nothing";
        sheet.click("pb_modify").grid("dw_edit").type(1, "p0101", "1500.26");
        save(sheet, HasSubstr("不能大于"));
        restore(sheet);
        return "a refused save";
    }

    /// The figures cannot be written: the amounts and the runs stay as they were.
    std::string failed_save(Screen& sheet) {
        if (choose_open_run(sheet) == 0)
            return "nothing";
        const QStringList before = all_rows();
        db.execute("ALTER TABLE hr_payroll_month_stat RENAME COLUMN emp_count TO heads");
        sheet.click("pb_modify").grid("dw_edit").type(employee(), "p0105", amount());
        save(sheet, _);
        db.execute("ALTER TABLE hr_payroll_month_stat RENAME COLUMN heads TO emp_count");
        EXPECT_EQ(all_rows(), before);
        restore(sheet);
        return "a save whose figures fail";
    }

    /// Random steps in March, from a seed that a failure shows.
    void take_steps(Screen& sheet) {
        const auto seed = std::random_device()();
        SCOPED_TRACE("seed " + std::to_string(seed));
        dice.seed(seed);
        for (int done = 0; done < 24 && !HasFailure(); ++done)
            expect_recounted(step(sheet));
    }

    std::mt19937 dice;
};

TEST_F(IncomeFigures, AfterEveryStepOfAClerkTheViewsEqualARecountOfTheStoredAmounts) {
    Screen sheet = open_march();
    take_steps(sheet);
}

/// Those whom March no longer pays keep their February in their year.
TEST_F(IncomeFigures, AfterEveryStepInTheMonthAfterARunTheViewsEqualARecount) {
    Screen sheet = open_march().enter("em_month", "2011年02月");
    clerk.expect_box("本月尚未进行考核。");
    save(sheet.click("pb_add"));
    sheet.enter("em_month", "2011年03月");
    take_steps(sheet);
}

/// 张三 moves to another station before March's second run, which no longer pays 李四: each counts under the
/// station of the latest run that lists them.
TEST_F(IncomeFigures, AnEmployeeCountsUnderTheStationOfTheLatestRunOfTheMonthThatListsHim) {
    Screen sheet = open_saved_run();
    db.execute("UPDATE hr_emp SET station_id = 'decoy' WHERE row_id = 'zhang';"
               "UPDATE hr_emp SET work_flg = 'N' WHERE row_id = 'li'");
    save(sheet.click("pb_add").click("pb_calc"));

    EXPECT_EQ(db.rows("SELECT paid.emp_id, paid.station_id, run.quarter FROM hr_emp_payroll_month paid "
                      "JOIN hr_org_payroll run ON run.row_id = paid.org_payroll_id ORDER BY paid.emp_id"),
              (std::vector<SqlRow>{{"li", "fitter", 1}, {"wang", Value(), 2}, {"zhang", "decoy", 2}}));
    expect_recounted("a second run");
}

/// Deleting the only run of the year takes its employees' years with it, and a new run brings them back.
TEST_F(IncomeFigures, AYearLastsAsLongAsSomeRunOfItPaysTheEmployee) {
    Screen sheet = open_saved_run();
    ASSERT_GT(db.count("hr_emp_payroll_year"), 0);
    remove(sheet);
    EXPECT_EQ(db.count("hr_emp_payroll_year"), 0);
    expect_recounted("the deletion");
    save(sheet.click("pb_add").click("pb_calc"));
    expect_recounted("a new run");
}

} // namespace
} // namespace riri
