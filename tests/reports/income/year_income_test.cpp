/*
 * Drives the yearly payroll sheet page by page and checks its grids, its nested reports and its
 * printouts. Expected figures come from paid(), from SQL over the payroll items or from amounts
 * written out in the tests. open_year brings the sheet to a queried page, pay adds a line to a run
 * before that, and TypeGroups reads the two cross-tabs, whose columns depend on the employee types
 * found. After any change of unit or page a test clicks pb_1 again, since that click is what fills
 * the grid.
 */
#include "reports/income/income_firm.h"

#include "base/payroll/payroll_figures.h"
#include "driver/grid.h"
#include "driver/printout.h"

#include <QRegularExpression>

namespace riri {
namespace {

class YearIncome : public IncomeFirm {
protected:
    // With an empty `unit` nothing is picked in the tree, for tests that go through several units
    // themselves. The year and the unit are set before the click on pb_1, which queries with what
    // the sheet then holds.
    Screen open_year(const QString& page, const QString& unit = "总厂") {
        Screen sheet = clerk.open("查询统计", "工资年报表").enter("em_1", "2011年");
        if (!unit.isEmpty())
            sheet.click_item("tv_1", unit);
        return sheet.select_page("tab_1", page).click("pb_1");
    }

    /// A line of the employee in a saved run, with one amount, and the sums kept anew.
    void pay(const QString& run, const QString& emp_id, const QString& item, const QString& amount) {
        // The id joins run and employee, as in "f3e6", and serves both the line and its item. A
        // second call for the same pair would use the same id again, so a pair is paid once in a
        // test.
        const SqlArguments amount_of{
            {"id", run + emp_id}, {"run", run}, {"emp", emp_id}, {"item", item}, {"amount", amount}};
        db.execute("INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) VALUES (:id, :run, :emp)",
                   amount_of);
        db.execute(R"(
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            VALUES (:id, :run, :emp, :item, :amount))",
                   amount_of);
        // The reports read sums kept apart from the items, so the new line would not show without
        // this refresh. A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(refresh_all_payroll_months(db.connection()));
    }

    static QStringList numbers(const DataStore& employees) {
        QStringList texts;
        for (Row row = 1; row <= employees.RowCount(); ++row)
            texts << employees.GetItem(row, "emp_num").text();
        return texts;
    }
};

TEST_F(YearIncome, EachUnitsHeadsAreAveragedOverItsMonthsPaidAndItsIncomePerHeadGrowsFromLastYears) {
    Screen sheet = open_year("部门工资收入汇总表").inspect("reports/income_of_units");
    const Grid report = sheet.grid("dw_2");
    EXPECT_EQ(report.text("t_title"), "总厂各单位2011年工资收入汇总表");
    ASSERT_EQ(report.texts("name"), (QStringList{"总厂", "  一车间", "  二车间", "  新车间"}));
    for (Row row = 1; row <= report.row_count(); ++row) {
        const QString unit = report.control().GetItem(row, "row_id").text();
        SCOPED_TRACE(unit.toStdString());
        const Paid year = paid(unit, 2011);
        EXPECT_EQ(report.control().GetItem(row, "emp_count").decimal(), year.average_heads());
        EXPECT_EQ(cell(report, row, "payroll"), year.amount.normalized().to_string());
    }
    // 3 and 4 paid in two months are 3.5 people; last year 2 earned 2700.00 in one.
    EXPECT_EQ(cell(report, 2, "emp_count"), "3.5");
    // The heads divide unrounded: 总厂 paid 10 times in three months, so 15025.14 / (10 / 3) =
    // 4507.54. 新车间 comes to 1700.99 / 2 = 850.495, shown as 850.50.
    EXPECT_EQ(report.texts("this_avg"), (QStringList{"4507.54", "2949.75", "3000.01", "850.50"}));
    // Growth is a whole percentage of last year's income per head: (2949.75 - 1350) / 1350 is
    // 118.5 %, shown as 119, and 4507.54 for 总厂 gives 234.
    EXPECT_EQ(cell(report, 2, "last_avg"), "1350");
    // The shops that paid nobody last year have nothing to grow from.
    EXPECT_EQ(report.texts("growth"), (QStringList{"234", "119", "", ""}));
}

TEST_F(YearIncome, TheLedgerListsTheSubtreesEmployeesWithTheirWagesAndBonusOfEachMonth) {
    Screen sheet = open_year("职工工资年汇总台帐", "总厂 > 一车间").inspect("reports/income_ledger");
    const Grid report = sheet.grid("dw_1");
    EXPECT_EQ(report.text(1, "name"), "一车间");
    EXPECT_EQ(report.text(1, "org_unit_cd"), "0201");
    EXPECT_EQ(report.text(1, "c_title"), "2011年职工工资总额汇总统计台帐");
    // The ledger is one row for the unit with the employees in a report nested in it, so they are
    // counted and read there and not in dw_1 itself.
    DataStore& employees = *report.control().nested_report("dw_emp", 1);
    ASSERT_EQ(employees.RowCount(), 4);
    // Sums the stored items directly, past the kept sums that the sheet reads. `condition` is
    // appended to the SQL after a final AND, so it must be a complete condition and not empty; the
    // employee's id is bound.
    const auto stored = [&](const QString& emp_id, const QString& condition) {
        return db.value(R"(
            SELECT sum(cell.item_value) FROM hr_emp_payroll_item cell
            JOIN hr_org_payroll run ON run.row_id = cell.org_payroll_id
            JOIN cd_payroll_item item ON item.row_id = cell.payroll_item_id
            WHERE cell.emp_id = :emp AND run.year = 2011 AND item.flg_4 = 'Y' AND )" +
                            condition,
                        {{"emp", emp_id}});
    };
    for (Row row = 1; row <= employees.RowCount(); ++row) {
        const QString emp_id = employees.GetItem(row, "row_id").text();
        SCOPED_TRACE(emp_id.toStdString());
        // The yearly sum takes types A1 and A2 together, while the month's columns keep them
        // apart: m2_a1 is February's A1 and m2_a2 its A2.
        EXPECT_EQ(employees.GetItem(row, "sum_value").decimal(),
                  stored(emp_id, "item.type_cd IN ('A1', 'A2')").decimal());
        EXPECT_EQ(employees.GetItem(row, "m2_a1").decimal(),
                  stored(emp_id, "item.type_cd = 'A1' AND run.month = 2").decimal());
    }
    EXPECT_EQ(employees.GetItem(1, "emp_num").text(), "001");
    EXPECT_EQ(employees.GetItem(1, "m2_a2").decimal().normalized().to_string(), "88.88");

    // The node above the units names no unit, so the query must clear the ledger that 一车间 left in
    // the grid.
    sheet.click_item("tv_1", "组织机构").click("pb_1");
    EXPECT_EQ(report.row_count(), 0);
}

/// 赵四 has left 一车间, and 周六, whom 二车间 paid in February and 新车间 in March, waits for his
/// receiving unit; 王三 went to 二车间 after 一车间 had paid him.
TEST_F(YearIncome, TheLedgerListsOneWithoutAUnitNowUnderTheUnitThatPaidHimLastSoThatItSumsToTheUnitsPayroll) {
    // The payment makes 新车间 the last unit to have paid 周六, after 二车间 in February; without it he
    // would belong under 二车间.
    pay("f3", "e6", "wage", "500.00");
    db.execute("UPDATE hr_emp SET org_unit_id = NULL WHERE row_id IN ('e4', 'e6')");
    db.execute("UPDATE hr_emp SET org_unit_id = 'two' WHERE row_id = 'e3'");
    Screen sheet = open_year("职工工资年汇总台帐", "");
    const Grid report = sheet.grid("dw_1");
    // A present unit decides first, so 003 stands under 二车间 although 一车间 paid him. Only 004 and
    // 006, who have none, fall to their last payer. The shops list 3 + 1 + 3 employees and 总厂 the
    // same 7, so nobody is lost or listed twice. 总厂 must stay last here, because the sum below
    // reads the ledger that the last round leaves.
    for (const auto& [unit, listed] : std::vector<std::pair<QString, QStringList>>{
             {"总厂 > 一车间", {"001", "002", "004"}},
             {"总厂 > 二车间", {"003"}},
             {"总厂 > 新车间", {"006", "007", "008"}},
             {"总厂", {"001", "002", "003", "004", "006", "007", "008"}}}) {
        // One sheet serves all rounds; the nested report is fetched again after each query, so
        // that it is the one belonging to the unit just picked.
        sheet.click_item("tv_1", unit).click("pb_1");
        EXPECT_EQ(numbers(*report.control().nested_report("dw_emp", 1)), listed) << unit.toStdString();
    }

    const DataStore& employees = *report.control().nested_report("dw_emp", 1);
    Decimal::Result ledger = 0;
    // The ledger is added up before the sheet turns to the other page and queries again.
    for (Row row = 1; row <= employees.RowCount(); ++row)
        ledger = ledger + employees.GetItem(row, "sum_value").decimal();
    sheet.select_page("tab_1", "部门工资收入汇总表").click("pb_1");
    // Row 1 of the units' page is 总厂, the unit whose ledger was summed. The two pages must agree
    // with each other and, below, with the runs.
    EXPECT_EQ(ledger.value(), sheet.grid("dw_2").control().GetItem(1, "payroll").decimal());
    EXPECT_EQ(ledger.value(), paid("works", 2011).amount);
}

TEST_F(YearIncome, JanuarysBonusShowsItsCentsAsEveryOtherMonthsDoes) {
    // The January run is of type A2, so that its amount lands in the column m1_a2 beside the wages
    // of that month.
    db.execute("INSERT INTO hr_org_payroll (row_id, org_unit_id, type_cd, year, month, quarter, closed_flg) "
               "VALUES ('b1', 'one', 'A2', 2011, 1, 1, 'Y')");
    pay("b1", "e1", "prize", "1234.56");
    Screen sheet = open_year("职工工资年汇总台帐", "总厂 > 一车间");
    const DataStore& employees = *sheet.grid("dw_1").control().nested_report("dw_emp", 1);
    ASSERT_EQ(employees.GetItem(1, "emp_num").text(), "001");
    // The displayed text is compared, not the value, because only the text passes through the
    // column's format, and a format without decimals would hide the cents.
    EXPECT_EQ(employees.display_text(1, "m1_a2"), "1234.56");
    EXPECT_EQ(employees.display_text(1, "m2_a2"), "88.88");
}

/// The 24 months go on across a second sheet, which begins again with each employee's number and name.
TEST_F(YearIncome, ThePrintedLedgerNamesTheEmployeesAgainOnEverySheetAcross) {
    Screen sheet = open_year("职工工资年汇总台帐", "总厂 > 一车间");
    DataStore& employees = *sheet.grid("dw_1").control().nested_report("dw_emp", 1);
    sheet.click("pb_2");
    const Printout paper = Printout::from_preview(clerk);
    // The pictures are saved before the page count is asserted, so a wrong count still leaves them
    // to look at.
    paper.save_pictures("reports/income_ledger_across", 2);
    ASSERT_EQ(paper.page_count(), 2);
    for (int page = 1; page <= 2; ++page) {
        // The pattern is tied to the start of the line, and exactly one match is wanted: none
        // means that the sheet lacks the repeated columns, two that they are printed twice.
        EXPECT_EQ(paper.lines(page).filter(QRegularExpression("^编号 姓名( |$)")).size(), 1) << page;
        for (Row row = 1; row <= employees.RowCount(); ++row)
            EXPECT_EQ(
                paper.lines(page)
                    .filter(QRegularExpression(QString("^%1 %2 ").arg(
                        employees.GetItem(row, "emp_num").text(), employees.GetItem(row, "name").text())))
                    .size(),
                1)
                << page << ", " << row;
        EXPECT_EQ(paper.lines(page).filter("审批").size(), 1) << page;
        for (const QString heading :
             {"2011年职工工资总额汇总统计台帐", "单位名称:", "一车间", "单位代码:", "0201"})
            expect_where_on_first_page(paper, page, heading);
    }
    // The pattern asks for 一月 as a whole word, because a plain search would also find it inside
    // 十一月. 十二月 is part of no other month's name, so the plain filter below is enough.
    EXPECT_TRUE(paper.lines(2).filter(QRegularExpression("(^| )一月( |$)")).isEmpty());
    EXPECT_EQ(paper.lines(2).filter("十二月").size(), 1);
}

/// The cross-tab of a tab's composite: the total group first, then pay without a type, then each type.
struct TypeGroups {
    // Keeps a reference to the nested store, not to the Grid, which is a temporary where the tests
    // build this. The sheet that holds the store must therefore outlive it.
    explicit TypeGroups(const Grid& composite) : rows(*composite.control().nested_report("rep", 1)) {}

    QStringList headings() const {
        QStringList texts;
        for (int group = 1; group <= groups(); ++group)
            texts << rows.Describe(QString("val_g%1_t1.text").arg(group));
        return texts;
    }
    // Each group has three columns: heads (val), payroll (val_1) and income per head (val_2).
    // Taking off the key columns first leaves a multiple of three.
    int groups() const { return (rows.column_count() - keys()) / 3; }
    // The key columns are told from the remainder: four groups make 12 columns, so 13 in all means
    // one key, the month, and 15 means three keys, those of a unit. A change in the number of keys
    // breaks this rule.
    int keys() const { return rows.column_count() % 3 == 1 ? 1 : 3; }
    // The column's name is the figure's name and the group's number, so "val_1" of group 2 is read
    // from val_1_g2. Groups count from 1.
    Decimal value(Row row, const QString& name, int group) const {
        return rows.GetItem(row, QString("%1_g%2").arg(name).arg(group)).decimal();
    }
    /// The types' payroll in a row, which must be the total's.
    Decimal types_payroll(Row row) const {
        Decimal sum;
        // Begins at group 2, since group 1 is the total itself and would double the sum. Adding
        // two decimals gives a result that has to be unwrapped before it is added to again.
        for (int group = 2; group <= groups(); ++group)
            sum = *(sum + value(row, "val_1", group));
        return sum;
    }

    DataStore& rows;
};

TEST_F(YearIncome, EachMonthsPayIsSplitByTypeBesideItsTotalWhichComesFirst) {
    Screen sheet = open_year("部门工资收入分类月统计表");
    const TypeGroups months(sheet.grid("dw_3"));
    ASSERT_EQ(months.rows.RowCount(), 3);
    // A type's heading is its code, a return and its name. The total has no code before the
    // return, and pay without a type is headed by a single space.
    EXPECT_EQ(months.headings(), (QStringList{"\r 合计 ", " ", "01\r工人", "02\r干部"}));
    for (Row row = 1; row <= 3; ++row) {
        const int month = static_cast<int>(months.rows.GetItem(row, "payroll_month").integer());
        EXPECT_EQ(month, row);
        const Paid in_month = paid("works", 2011, month, month);
        EXPECT_EQ(months.value(row, "val", 1), in_month.heads);
        EXPECT_EQ(months.value(row, "val_1", 1), in_month.amount);
        EXPECT_EQ(months.types_payroll(row), in_month.amount);
    }
    // February: 周六 of 二车间 has no type; 张一 and 王三 are 工人.
    EXPECT_EQ(months.value(2, "val_1", 2).normalized().to_string(), "3000.01");
    EXPECT_EQ(months.value(2, "val", 3).normalized().to_string(), "2");
    // 2589.13 over 2 heads; the value keeps its third decimal, and only the printout shortens it
    // to 1294.57.
    EXPECT_EQ(months.value(2, "val_2", 3).normalized().to_string(), "1294.565");
    // A type that nobody was paid under in a month leaves a null cell, not a 0.
    EXPECT_TRUE(months.rows.GetItem(1, "val_g2").is_null());
}

TEST_F(YearIncome, EachUnitsPayIsSplitByTypeWithHeadsAveragedOverTheMonthsPaid) {
    Screen sheet = open_year("部门工资收入分类统计表");
    const TypeGroups units(sheet.grid("dw_4"));
    ASSERT_EQ(units.rows.RowCount(), 4);
    const QStringList ids{"works", "one", "two", "fresh"};
    // The ids follow the order of the report's rows. Rows count from 1 and the list from 0, hence
    // the shift by one.
    for (Row row = 1; row <= 4; ++row) {
        SCOPED_TRACE(ids[row - 1].toStdString());
        const Paid year = paid(ids[row - 1], 2011);
        EXPECT_EQ(units.value(row, "val", 1), year.average_heads());
        EXPECT_EQ(units.value(row, "val_1", 1), year.amount);
        EXPECT_EQ(units.types_payroll(row), year.amount);
    }
    EXPECT_EQ(units.rows.GetItem(2, "name").text(), "  一车间");
    EXPECT_EQ(units.value(2, "val", 1).normalized().to_string(), "3.5");
}

TEST_F(YearIncome, TheMonthlyCrossTabIsPrintedUnderItsUnitWithEachTypeSpanningItsThreeFigures) {
    Screen sheet = open_year("部门工资收入分类月统计表");
    sheet.click("pb_2");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("reports/income_by_type");
    const QStringList lines = paper.lines(1);
    // Stops the test here if the page is too short, since the lines below are taken by index.
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], "2011年职工工资收入分类统计表");
    EXPECT_TRUE(lines[1].startsWith("单位名称: 总厂 单位代码: 02 "));
    // The codes and names of the types on two lines, the total first and the pay without a type next.
    EXPECT_EQ(lines.mid(2, 3),
              (QStringList{"01 02", "类别 合计 工人 干部",
                           "人数 工资总额 人均工资 人数 工资总额 人均工资 人数 工资总额 人均工资 "
                           "人数 工资总额 人均工资"}));
    // The groups add up to the total: 1 + 2 + 2 = 5 heads and 3000.01 + 2589.13 + 3234.66 =
    // 8823.80. In the year's line the heads are rounded only for print: 工人 average 5 / 3, shown as
    // 2, yet 5889.88 is divided by 5 / 3 to give 3533.93.
    EXPECT_EQ(lines[6], "二月 5 8823.80 1764.76 1 3000.01 3000.01 2 2589.13 1294.57 2 3234.66 1617.33");
    // The year's heads are the months' average: 工人 were 2, 2 and 1.
    EXPECT_EQ(lines[8], "合计 3 15025.14 4507.54 1 3000.01 3000.01 2 5889.88 3533.93 1 6135.25 4601.44");
}
} // namespace
} // namespace riri
