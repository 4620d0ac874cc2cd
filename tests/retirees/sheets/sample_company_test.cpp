// The sample company's retirees, as the payroll clerk finds them.

#include "app/app_test.h"

namespace riri {
namespace {

const QString factory = "青禾集团 > 一厂";

// Works on the sample data instead of a firm of its own, so the expected figures are read from the
// database or the sheet and not written down here.
class SampleRetirees : public AppTest {
protected:
    // Adds up the payable item R0120 over the runs of the factory itself; units below it are not
    // included.
    Decimal stored_pensions(int month) {
        return db
            .value(R"(SELECT sum(item_value) FROM hr_emp_payroll_item amount
                      JOIN hr_org_payroll run ON run.row_id = amount.org_payroll_id
                      JOIN cd_org_unit unit ON unit.row_id = run.org_unit_id
                      JOIN cd_payroll_item item ON item.row_id = amount.payroll_item_id
                      WHERE item.item_cd = 'R0120' AND unit.name = '一厂' AND run.month = :month)",
                   {{"month", month}})
            .decimal();
    }
};

TEST_F(SampleRetirees, LastMonthsPensionsArePassedAndBankedAndThisMonthsLeaveOutTheStopped) {
    Screen sheet = clerk.open("离退休管理", "离退休人员月养老金");
    sheet.click_item("tv_1", factory).enter("em_month", "2025年02月");
    EXPECT_EQ(sheet.grid("dw_grid").texts("closed_flg"), QStringList{"审核通过"});
    // Taken now, because the same grid shows March later on.
    const Row paid_in_february = sheet.grid("dw_edit").row_count();

    Screen bank = clerk.open("离退休管理", "离退休人员银行报盘");
    bank.enter("em_1", "2025年02月").enter("em_2", "1").click_item("tv_1", factory);
    bank.form("dw_accounts_type").pick("accounts_type_id", "工资卡");
    Grid list = bank.click("pb_query").grid("dw_edit");
    EXPECT_EQ(list.row_count(), paid_in_february);
    // The report's own sum must equal the stored one to the last decimal, which a matching number
    // of rows alone would not show.
    EXPECT_EQ(list.control().evaluate("sum(r0120)", 1).decimal(), stored_pensions(2));
    bank.close();

    // Both boxes belong to the save at the end of the chain; adding and calculating raise none.
    clerk.expect_box("是否保存数据？", Yes).expect_box("保存成功");
    sheet.enter("em_month", "2025年03月").click("pb_add").click("pb_calc").click("pb_save");
    const auto stopped = db.count("hr_emp JOIN cd_org_unit unit ON unit.row_id = org_unit_id "
                                  "WHERE unit.name = '一厂' AND work_flg = 'N'");
    // With nobody stopped, the next check would hold even if the new run ignored the flag.
    EXPECT_GT(stopped, 0);
    // The difference holds as long as those now stopped were paid in February and no one else
    // joined or left.
    EXPECT_EQ(sheet.grid("dw_edit").row_count(), paid_in_february - stopped);
}

} // namespace
} // namespace riri
