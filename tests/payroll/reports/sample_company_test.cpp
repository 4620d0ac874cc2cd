// The four reports on a whole company's month. The pictures are in screenshots/reports/.

#include "driver/printout.h"
#include "payroll/reports/report_test.h"

#include <QFile>
#include <QRegularExpression>

namespace riri {
namespace {

using testing::Contains;

// Compares what the sheets show and print with sums taken straight from the tables. It uses the
// fixture's default company, where December2026 passes its own settings.
class February : public ReportTest {
protected:
    Screen open_group(const QString& entry) { return open_report(entry, "青禾集团", "2025年02月"); }

    // Adds up item P0170 over every unit, structure and run number of February 2025. A sheet can
    // match it only when it covers the whole group and leaves out no run that holds net pay.
    Decimal stored_net_pay() {
        return db
            .value(R"(SELECT sum(item_value) FROM hr_emp_payroll_item amount
                      JOIN hr_org_payroll run ON run.row_id = amount.org_payroll_id
                      JOIN cd_payroll_item item ON item.row_id = amount.payroll_item_id
                      WHERE item.item_cd = 'P0170' AND run.year = 2025 AND run.month = 2)")
            .decimal();
    }

    /// Of the rows that meet the condition.
    static Decimal net_pay_in(const Screen& sheet, const QString& condition = "true") {
        // The sum runs over all rows, and a row that fails the condition adds 0. With "getrow() =
        // 1" only the first row's p0170 is left, and the default "true" counts every row.
        return sheet.grid("dw_edit").control().evaluate("sum(if(" + condition + ", p0170, 0))", 1).decimal();
    }

    Printout print(Screen& sheet, const QString& name) {
        // The click opens the preview that the next line reads, so it has to come first.
        sheet.inspect("reports/" + name).click("pb_print");
        Printout printout = Printout::from_preview(clerk);
        printout.save_pictures("reports/" + name, 8);
        return printout;
    }
};

TEST_F(February, TheBankListPaysWhatTheRunsHold) {
    Screen sheet = open_group("银行报盘");
    query(sheet, "工资卡");
    EXPECT_EQ(net_pay_in(sheet), stored_net_pay());

    const Grid list = sheet.grid("dw_edit");
    // The account number picks out the first employee's line on page 1, and exactly one line may
    // carry it.
    const QStringList first = print(sheet, "bank_list").lines(1).filter(list.text(1, "accounts_num"));
    ASSERT_EQ(first.size(), 1);
    // The spaces on both sides keep the amount from matching the tail of a longer one, as 50.00
    // would inside 1150.00.
    EXPECT_TRUE(first[0].contains(' ' + list.text(1, "p0170") + ' '));
}

TEST_F(February, EveryEmployeeHasAWholeSlipOnPaper) {
    Screen sheet = open_group("工资条打印");
    query(sheet, "职工月工资");
    EXPECT_EQ(net_pay_in(sheet), stored_net_pay());

    const Printout slips = print(sheet, "slips");
    const Grid report = sheet.grid("dw_edit");
    // Lines of values start with the year and month, which sets them apart from headings and the
    // title. One such line per employee means that no slip is missing or printed twice.
    const QStringList values = slips.lines().filter(QRegularExpression("^2025 2 "));
    ASSERT_EQ(values.size(), report.row_count());
    for (Row row = 1; row <= report.row_count(); ++row) {
        // Rows count from 1 and the list from 0. The name at the start and the net pay at the end
        // of one line show that the slip was not broken across lines.
        EXPECT_TRUE(values[row - 1].startsWith("2025 2 " + report.text(row, "emp_name")));
        EXPECT_TRUE(values[row - 1].endsWith(' ' + report.text(row, "p0170")));
    }
    EXPECT_THAT(slips.lines(2), testing::IsSupersetOf({"2025年2月份职工月工资", "1"}));
    // The approval line is printed once for the whole printout, not on each slip or page.
    EXPECT_EQ(slips.lines().filter("审批：").size(), 1);
}

TEST_F(February, TheUnitSheetsEmployeesAddUpToItsFirstRow) {
    Screen sheet = open_group("工资单打印");
    query(sheet, "职工月工资");
    // Unit rows already contain their employees' pay, so a plain sum would count the same money
    // several times. The first row alone must equal the stored total, and so must the employee
    // rows alone, which are told by an emp_id that starts with B.
    EXPECT_EQ(net_pay_in(sheet, "getrow() = 1"), stored_net_pay());
    EXPECT_EQ(net_pay_in(sheet, "left(emp_id, 1) = 'B'"), stored_net_pay());

    const QStringList totals = print(sheet, "unit_sheet").lines(1).filter("青禾集团");
    ASSERT_EQ(totals.size(), 1);
    // The printed sheet shows one decimal, so the stored total is rounded before it is compared.
    EXPECT_TRUE(totals[0].endsWith(' ' + stored_net_pay().rounded(1).to_string()));
}

TEST_F(February, WithFortyItemsNoAmountIsPrintedApartFromItsName) {
    // Adds 26 items to the structure, with sequence numbers 1011 to 1036. Each amount repeats the
    // item's number, from 1111.5 to 3636.5, so the text 3636.5 finds the last item on paper. Every
    // fourth item has a longer name, which includes the last one. The new amounts' ids put the
    // item number in place of the first two characters of the employee row's id, which keeps them
    // apart between items.
    for (int item = 11; item <= 36; ++item)
        db.execute(QString(R"(
            INSERT INTO cd_payroll_item (row_id, item_cd, name) VALUES ('x%1', 'X%1', '%2');
            INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num, flg_1)
            SELECT 'x%1', row_id, 'x%1', 10%1, 'Y' FROM cd_payroll_cfg WHERE name = '职工月工资';
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT '%1' || substr(row_id, 3), org_payroll_id, emp_id, 'x%1', %1%1.5 FROM hr_emp_payroll)")
                       .arg(item)
                       .arg((item % 4 ? "补贴" : "专项扣除") + QString::number(item)));

    Screen slips = open_group("工资条打印");
    query(slips, "职工月工资");
    const Printout strips = print(slips, "slips_40");
    EXPECT_EQ(strips.lines().filter("3636.5").size(), slips.grid("dw_edit").row_count());
    // A page must hold as many last amounts as name headings. A slip split over two pages would
    // leave one page with a heading too many and the next with an amount too many.
    for (int page = 1; page <= strips.page_count(); ++page)
        EXPECT_EQ(strips.lines(page).filter("3636.5").size(), strips.lines(page).filter("姓名").size());
    slips.close();

    Screen sheet = open_group("工资单打印");
    query(sheet, "职工月工资");
    const Grid report = sheet.grid("dw_edit");
    const QStringList last_item = print(sheet, "unit_sheet_40").lines().filter(" 3636.5");
    const Row last = report.row_count();
    ASSERT_FALSE(last_item.isEmpty());
    // The last employee's final amount has to share a line with the name, so the columns may not
    // run on to a line or page of their own.
    EXPECT_TRUE(last_item.last().contains(report.text(last, "emp_name")));
}

TEST_F(February, TheSummaryTotalsTheRuns) {
    Screen sheet = open_group("工资汇总");
    // The sheet was opened with February as its first month, so entering February as the last one
    // too makes the range a single month.
    sheet.enter("em_3", "2025年02月").enter("em_level", "2").click("pb_query");
    EXPECT_EQ(net_pay_in(sheet, "getrow() = 1"), stored_net_pay());

    // Longer figures make it wider than the paper.
    db.execute("UPDATE hr_emp_payroll_item SET item_value = item_value * 100");
    // The sheet still shows the amounts of the earlier query, so it has to query again before the
    // larger ones can be printed.
    const Printout summary = print(sheet.click("pb_query"), "summary");
    EXPECT_EQ(summary.page_count(), 1);
    EXPECT_THAT(summary.lines(), Contains("青禾集团2025年2月—2月工资报表"));
}

/// The sample once December 2026 has been paid.
class December2026 : public ReportTest {
protected:
    // With today in January 2027 and a single month of runs, December 2026 is the month that has
    // been paid.
    December2026()
        : ReportTest(sample_company({.today = QDate(2027, 1, 14), .employees = 100, .months_of_runs = 1})) {}
};

TEST_F(December2026, EachRunReportOffersAFileNamedForTheUnitMonthRunAndKindItWasMadeOf) {
    // An empty kind marks the two sheets on which no radio button is clicked, and their file names
    // have no kind in them. The four names all differ, so a file saved in one pass cannot satisfy
    // the check in another.
    const struct {
        QString menu, entry, kind, chooser, column, choice, name;
    } reports[]{
        {"工资保险", "银行报盘", "rb_1", "dw_accounts_type", "accounts_type_id", "工资卡",
         "银行报盘_一厂_2026年12月_第1次_工资_工资卡.TXT"},
        {"工资保险", "银行报盘", "rb_2", "dw_accounts_type", "accounts_type_id", "工资卡",
         "银行报盘_一厂_2026年12月_第1次_奖金_工资卡.TXT"},
        {"工资保险", "工资条打印", "", "dw_select", "payroll_cfg_id", "职工月工资",
         "工资条打印_一厂_2026年12月_第1次_职工月工资.TXT"},
        {"工资保险", "工资单打印", "", "dw_select", "payroll_cfg_id", "职工月工资",
         "工资单打印_一厂_2026年12月_第1次_职工月工资.TXT"},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name.toStdString());
        Screen sheet = clerk.open(report.menu, report.entry);
        sheet.enter("em_1", "2026年12月").enter("em_2", "1").click_item("tv_1", "青禾集团 > 一厂");
        if (!report.kind.isEmpty())
            sheet.click(report.kind);
        sheet.form(report.chooser).pick(report.column, report.choice);
        sheet.click("pb_query");
        // The file holds what was queried, not what has been chosen since.
        sheet.enter("em_1", "2026年11月").enter("em_2", "2");
        // The name must be the one offered by the dialog, since the clerk accepts it instead of
        // typing a path as the other export helper does.
        clerk.expect_box(testing::HasSubstr("需要导出标题"), No)
            .expect_offered_file(report.name, db.folder());
        sheet.click("pb_1");
        EXPECT_TRUE(QFile::exists(db.folder() + "/" + report.name));
        sheet.close();
    }
}

} // namespace
} // namespace riri
