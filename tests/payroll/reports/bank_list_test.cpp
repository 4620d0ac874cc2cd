/*
 * Tests the bank list, which shows the wages of a month by account and exports them to a file. The
 * tests choose unit, month, account type and run, query, and compare the exported text with the
 * expected lines. They also check that a failed query leaves nothing to export, and which warning
 * comes before printing.
 */
#include "payroll/reports/report_test.h"

namespace riri {
namespace {

using BankList = TwoShops;

TEST_F(BankList, TheFilePaysEachEmployeeOnceAndToTheCent) {
    Screen sheet = open_march("银行报盘");
    query(sheet, "工资卡");
    // The grid shows one decimal, while the file below must carry the full 1800.44.
    EXPECT_EQ(sheet.grid("dw_edit").text(2, "p02"), "1800.4");

    const QByteArray headings = "\xD6\xB0\xB9\xA4\xB1\xE0\xBA\xC5\t\xD0\xD5\xC3\xFB\t\xD5\xCA\xBA\xC5\t"
                                "\xB8\xDA\xCE\xBB\xB9\xA4\xD7\xCA\t\xCA\xB5\xB7\xA2\xB9\xA4\xD7\xCA\t"
                                "\xB5\xA5\xCE\xBB\xBD\xC9\xB7\xD1\t\r\n";
    // Every field ends with a tab, the last one too, and a missing amount leaves its field empty.
    const QByteArray lines = "001\t\xD5\xC5\xC8\xFD\t6222000000000000001\t1000.35\t1000.25\t160.00\t\r\n"
                             "002\t\xC0\xEE\xCB\xC4\t0002\t2000.00\t1800.44\t\t\r\n"
                             "003\t\xCD\xF5\x95\x34\xB2\x35\t0003\t50.00\t\t\t\r\n";
    // The answer decides whether the headings come before the lines.
    EXPECT_EQ(exported_file(sheet, Yes), headings + lines);
    EXPECT_EQ(exported_file(sheet, No), lines);

    sheet.click("pb_2");
    Screen columns = clerk.dialog();
    // Only the two columns picked here are exported, in the order of picking.
    columns.double_click_item("lv_1", "帐号").double_click_item("lv_1", "实发工资").click("pb_ok");
    EXPECT_EQ(exported_lines(sheet),
              (QStringList{"6222000000000000001|1000.25|", "0002|1800.44|", "0003||"}));
}

TEST_F(BankList, AsksForWhatIsMissingAndFollowsEachChoiceAtTheNextQuery) {
    Screen sheet = clerk.open("工资保险", "银行报盘");
    // One missing choice is named at a time: the unit, then the month, then the account type.
    clerk.expect_box("请选择单位. ");
    sheet.click("pb_query").click_item("tv_1", "总厂");
    clerk.expect_box("请选择月份. ");
    sheet.click("pb_query").enter("em_1", "2011年03月");
    clerk.expect_box("请选择帐号类别. ");
    sheet.click("pb_query");
    query(sheet, "公积金");
    EXPECT_EQ(exported_file(sheet, Yes), "") << "no run has the number 0";

    // rb_2 is clicked after the query, so this export still has the rows of the earlier choice;
    // the next query takes it up.
    sheet.type("em_2", "1").click("pb_query").click("rb_2");
    EXPECT_EQ(exported_lines(sheet), QStringList{"004|赵六|0004|300.00|270.00||"});
    query(sheet, "工资卡");
    EXPECT_EQ(exported_lines(sheet), QStringList{"002|李四|0002|88.88|"});
    EXPECT_FALSE(sheet.grid("dw_edit").is_editable(1, "p10"));
    EXPECT_FALSE(sheet.grid("dw_edit").is_editable(1, "accounts_num"));

    sheet.click("rb_1").spin("em_2", 1).click("pb_query");
    EXPECT_EQ(exported_lines(sheet), QStringList{"002|李四|0002|5.00|"});
}

TEST_F(BankList, AFailedReadLeavesNothingToPayFrom) {
    Screen sheet = open_march("银行报盘");
    // Each is read by another of the three statements.
    for (const QString read :
         {"hr_emp_accounts.accounts_num", "cd_payroll_item.item_cd", "hr_emp_payroll_item.item_value"}) {
        const QStringList name = read.split('.');
        // Fills the grid first, so that there are three rows which the failed query has to clear.
        query(sheet, "工资卡");
        ASSERT_EQ(sheet.grid("dw_edit").row_count(), 3);

        db.execute(QString("ALTER TABLE %1 RENAME COLUMN %2 TO gone").arg(name[0], name[1]));
        clerk.expect_box(testing::HasSubstr(name[1].toStdString()));
        sheet.click("pb_query");
        // An export of the earlier rows here would pay from a list that no longer matches the
        // query.
        EXPECT_EQ(exported_file(sheet, Yes), "");
        db.execute(QString("ALTER TABLE %1 RENAME COLUMN gone TO %2").arg(name[0], name[1]));
    }
}

TEST_F(BankList, WarnsAboutTheApprovalOfTheChosenTypeAndPrintsAllTheSame) {
    Screen sheet = open_march("银行报盘", "总厂 > 一车间");
    // The preview must open with or without a warning; an empty text means that no box is
    // expected.
    const auto print = [&](const QString& warning) {
        if (!warning.isEmpty())
            clerk.expect_box(warning);
        sheet.click("pb_print");
        clerk.window("w_cm_dw_print_preview").close();
    };
    print("该项薪资机构审批未通过,您可以继续打印!");
    sheet.click("rb_2");
    print({});
    sheet.enter("em_2", "2");
    print("不存在该条件的审批标志,可以继续打印!");
    // All runs now share one type and number, so these no longer single out one run.
    db.execute("UPDATE hr_org_payroll SET type_cd = 'A2', quarter = 2");
    print("检索审批标志失败,可以继续打印!");
}

TEST_F(BankList, F8QueriesTheMonthThatIsStillBeingTyped) {
    Screen sheet = open_march("银行报盘");
    query(sheet, "工资卡");
    // The month is typed but not entered, so F8 itself has to take it over before it queries.
    sheet.type("em_1", "2011年02月").press(Key::F8);
    EXPECT_EQ(exported_lines(sheet), QStringList{"002|李四|0002|1000.00|"});
}

} // namespace
} // namespace riri
