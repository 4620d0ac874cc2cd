/*
 * Checks the summary of pensions and subsidies over a range of months, in which a unit's row takes
 * in everything below it. The fixture stores runs for a small tree of units together with several
 * that must not count. A test opens the sheet on the top unit, queries it, and compares whole rows
 * as text. Further tests break one database column after another to see the report emptied, and
 * type depths beyond the permitted range.
 */
#include "app/app_test.h"
#include "driver/printout.h"

namespace riri {
namespace {

/// A works whose retirees were paid in the first quarter of 2011, run 1 of each month.
///
///     unit                 retiree   B0101 基本养老金           B0102 补贴   B0201 取暖费 (B2)
///     总厂                 004 老赵  800.33 in January
///       一车间             002 老李  2000.50 in February
///         一班             001 老张  1000.01 in each month      0.10 in February   100 in March
///       二车间             003 老王  1500.25 in March           20.02              300.30 in February
///       三车间             pays no retiree
///
/// None of these counts: 老张's April, 老李's second run and 2010, 老李's wages, and 外厂, which is not of
/// the works.
class PensionSummary : public AppTest {
protected:
    PensionSummary() : AppTest(empty_company()) {
        // The units are listed against the order of their codes, and 补贴 goes in ahead of 基本养老金
        // below. The expected rows and headings follow the codes, so a report in order of
        // insertion would fail.
        add_units(db, R"(
            works 02 总厂
              three 0203 三车间
              two 0202 二车间
              one 0201 一车间
                team 020101 一班
            other 03 外厂)");
        // Run 'team 3' is not closed and still counts towards the summary. The temporary table
        // supplies payees and amounts alike, so a run with two amounts for one retiree, such as
        // 'team 2', gets a single payee row.
        db.execute(R"(
            INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id) VALUES
                ('zhang', '001', '老张', 'team'), ('li', '002', '老李', 'one'), ('wang', '003', '老王', 'two'),
                ('zhao', '004', '老赵', 'works');
            INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name) VALUES
                ('extra', 'B1', 'B0102', '补贴'), ('base', 'B1', 'B0101', '基本养老金'),
                ('heat', 'B2', 'B0201', '取暖费'), ('post', 'A1', 'P0101', '岗位工资');
            INSERT INTO hr_org_payroll (row_id, org_unit_id, type_cd, year, month, quarter, closed_flg) VALUES
                ('team 1', 'team', 'B1', 2011, 1, 1, 'Y'), ('team 2', 'team', 'B1', 2011, 2, 1, 'Y'),
                ('team 3', 'team', 'B1', 2011, 3, 1, 'N'), ('team 4', 'team', 'B1', 2011, 4, 1, 'Y'),
                ('one 2', 'one', 'B1', 2011, 2, 1, 'Y'), ('one 2 again', 'one', 'B1', 2011, 2, 2, 'Y'),
                ('one last year', 'one', 'B1', 2010, 2, 1, 'Y'), ('one wages', 'one', 'A1', 2011, 2, 1, 'Y'),
                ('two 3', 'two', 'B1', 2011, 3, 1, 'Y'), ('works 1', 'works', 'B1', 2011, 1, 1, 'Y'),
                ('other 2', 'other', 'B1', 2011, 2, 1, 'Y'),
                ('team heat', 'team', 'B2', 2011, 3, 1, 'Y'), ('two heat', 'two', 'B2', 2011, 2, 1, 'Y');
            CREATE TEMPORARY TABLE paid AS
            SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item WHERE 1 = 0;
            INSERT INTO paid VALUES
                ('01', 'team 1', 'zhang', 'base', 1000.01), ('02', 'team 2', 'zhang', 'base', 1000.01),
                ('03', 'team 2', 'zhang', 'extra', 0.10), ('04', 'team 3', 'zhang', 'base', 1000.01),
                ('05', 'team 4', 'zhang', 'base', 9000), ('06', 'one 2', 'li', 'base', 2000.50),
                ('07', 'one 2 again', 'li', 'base', 7000), ('08', 'one last year', 'li', 'base', 5000),
                ('09', 'one wages', 'li', 'post', 3000), ('10', 'two 3', 'wang', 'base', 1500.25),
                ('11', 'two 3', 'wang', 'extra', 20.02), ('12', 'works 1', 'zhao', 'base', 800.33),
                ('13', 'other 2', 'zhao', 'base', 6000), ('14', 'team heat', 'zhang', 'heat', 100),
                ('15', 'two heat', 'wang', 'heat', 300.30);
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id)
            SELECT min(row_id), org_payroll_id, emp_id FROM paid GROUP BY org_payroll_id, emp_id;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM paid;
            DROP TABLE paid)");
    }

    /// The sheet on the works, run 1 of the months.
    Screen open_summary(const QString& first, const QString& last) {
        // The first and last month go into em_1 and em_3, the run number into em_2 between them.
        Screen sheet = clerk.open("离退休管理", "离退休人员养老金汇总");
        return sheet.enter("em_1", first).enter("em_3", last).enter("em_2", "1").click_item("tv_1", "总厂");
    }

    /// Each row of the report, its values parted by "|": to the cent, which the screen does not show.
    static QStringList lines(const Screen& sheet) {
        const Grid report = sheet.grid("dw_edit");
        const DataWindow& columns = report.control();
        QStringList shown;
        for (Row row = 1; row <= report.row_count(); ++row) {
            QStringList cells;
            // The item columns depend on the query, so the loop runs from the unit's name to
            // whatever column is last: four values a row for these pensions, three for the
            // subsidies.
            for (int column = columns.column_number("org_unit_name"); column <= columns.column_count();
                 ++column)
                cells << columns.GetItem(row, column).text();
            shown << cells.join('|');
        }
        return shown;
    }
};

TEST_F(PensionSummary, EachUnitsRowHoldsItsSubtreeAndARetireeCountsOnce) {
    Screen sheet = open_summary("2011年01月", "2011年03月");
    const Grid report = sheet.grid("dw_edit");
    EXPECT_TRUE(sheet.is_checked("rb_1"));
    EXPECT_EQ(sheet.text("rb_2"), "其它费");

    sheet.click("pb_query");
    // Until a depth is entered there is one row, for the chosen unit. 800.33 + 2000.50 + 3 ×
    // 1000.01 + 1500.25 = 7301.11, and 0.10 + 20.02 = 20.12. 老张 was paid in three months but adds
    // one to the four heads.
    EXPECT_EQ(lines(sheet), QStringList{"总厂|4|7301.11|20.12"});
    EXPECT_EQ(report.headings(), (QStringList{"单位名称", "人数", "基本养老金", "补贴"}));
    EXPECT_EQ(report.text("t_title"), "总厂2011年1月—3月");
    EXPECT_FALSE(report.is_editable(1, "b0101"));

    sheet.enter("em_level", "2").click("pb_query");
    // 一车间 holds its own 2000.50 and 一班's 3000.03, together 5000.53, while 一班 has a row as well;
    // the rows therefore must not be added up. Two spaces mark each level, and 三车间 has no row
    // because it pays nobody.
    EXPECT_EQ(lines(sheet), (QStringList{"总厂|4|7301.11|20.12", "  一车间|2|5000.53|0.10",
                                         "    一班|1|3000.03|0.10", "  二车间|1|1500.25|20.02"}));
    sheet.click("pb_print");
    // Paper rounds to one decimal, 7301.11 to 7301.1 and 20.12 to 20.1.
    EXPECT_EQ(Printout::from_preview(clerk).lines(1).mid(0, 3),
              (QStringList{"总厂2011年1月—3月", "单位名称 人数 基本养老金 补贴", "总厂 4 7301.1 20.1"}));

    // The range would run from 2011 into 2012. The query is refused, the focus goes to the last
    // month, and the four rows of the former query stay.
    clerk.expect_box("请修改统计年份，汇总只能在同一年度内进行！");
    sheet.enter("em_3", "2012年03月").click("pb_query");
    EXPECT_EQ(sheet.focused(), "em_3");
    EXPECT_EQ(lines(sheet).size(), 4);

    // Choosing the other type leaves the title as it is until the next query.
    sheet.enter("em_3", "2011年03月").click("rb_2");
    EXPECT_EQ(report.text("t_title"), "总厂2011年1月—3月");
    sheet.enter("em_level", "1").click("pb_query");
    // At depth 1 一班 has no row, but its 100 still stands in that of 一车间; with 二车间's 300.30 the
    // works come to 400.30.
    EXPECT_EQ(lines(sheet), (QStringList{"总厂|2|400.30", "  一车间|1|100.00", "  二车间|1|300.30"}));
    EXPECT_EQ(report.text("t_title"), "总厂2011年1月—3月其它补助");
    // A typed word replaces the end of the title at once, without a query.
    sheet.enter("em_4", "补贴");
    EXPECT_EQ(report.text("t_title"), "总厂2011年1月—3月补贴");

    sheet.click("rb_1").enter("em_1", "2011年02月").enter("em_3", "2011年02月").click("pb_query");
    // February has 老李's 2000.50 and 老张's 1000.01, together 3000.51. 老李's second run is left out,
    // and 二车间 disappears because it paid a subsidy in that month and no pension.
    EXPECT_EQ(lines(sheet), (QStringList{"总厂|2|3000.51|0.10", "  一车间|2|3000.51|0.10"}));
    EXPECT_EQ(report.text("t_title"), "总厂2011年2月—2月养老金");
}

TEST_F(PensionSummary, AFailedReadLeavesTheSummaryWithoutRowsOrTitle) {
    Screen sheet = open_summary("2011年01月", "2011年03月").enter("em_4", "养老金");
    const Grid report = sheet.grid("dw_edit");
    // Each is read by another of the three statements.
    for (const QString read :
         {"cd_org_unit.org_unit_cd", "cd_payroll_item.item_cd", "hr_emp_payroll_item.item_value"}) {
        const QStringList name = read.split('.');
        // A query that works comes first, so that there is a row and the failure has something to
        // clear.
        sheet.click("pb_query");
        ASSERT_EQ(report.row_count(), 1);

        // With its column renamed the statement fails, and the box is expected to name the missing
        // column.
        db.execute(QString("ALTER TABLE %1 RENAME COLUMN %2 TO gone").arg(name[0], name[1]));
        clerk.expect_box(testing::HasSubstr(name[1].toStdString()));
        sheet.click("pb_query");
        EXPECT_EQ(report.row_count(), 0) << read.toStdString();
        EXPECT_EQ(report.text("t_title"), "") << read.toStdString();
        // The name is put back before the next round, whose first query has to succeed.
        db.execute(QString("ALTER TABLE %1 RENAME COLUMN gone TO %2").arg(name[0], name[1]));
    }
}

TEST_F(PensionSummary, ATypedDepthKeepsToItsRange) {
    Screen sheet = open_summary("2011年01月", "2011年03月");
    // Depths run from 1 to 5, and a number outside is moved to the nearer end: 9 becomes 5 and 0
    // becomes 1.
    for (const auto& [typed, kept] : {std::pair("9", "5"), std::pair("0", "1")}) {
        sheet.enter("em_level", typed);
        EXPECT_EQ(sheet.text("em_level"), kept);
    }
    sheet.click("pb_query");
    // The query uses the corrected depth of 1 and not the typed 0, so the workshops are listed and
    // 一班 is not.
    EXPECT_EQ(lines(sheet),
              (QStringList{"总厂|4|7301.11|20.12", "  一车间|2|5000.53|0.10", "  二车间|1|1500.25|20.02"}));
}

} // namespace
} // namespace riri
