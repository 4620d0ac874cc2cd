// The retirees' bank list, slips and unit sheet, on stored pension and subsidy runs of one number.

#include "driver/printout.h"
#include "retirees/sheets/retired_firm.h"

namespace riri {
namespace {

using testing::ElementsAre;

// Expected when the subsidies are printed, because their run is stored with closed_flg C, while
// the other runs have Y.
const char* const not_passed = "该项薪资机构审批未通过,您可以继续打印!";

// Adds finished runs to the firm, so the reports read stored amounts and nothing has to be
// calculated first.
class RetireeReports : public RetiredFirm {
protected:
    RetireeReports() {
        // Joining the structures with the single unit gives one run for each structure, and the
        // run takes the structure's id, which is why the amounts can name their run as 'pension'
        // or 'subsidy'. The temporary table starts as an empty copy of the columns and feeds both
        // payee and item rows, so the two cannot disagree: 老李's three pension amounts, for
        // example, yield one payee row with id 1.
        db.execute(R"(
            INSERT INTO hr_org_payroll (row_id, org_unit_id, payroll_cfg_id, type_cd, year, month, quarter, closed_flg)
            SELECT cfg.row_id, unit.row_id, cfg.row_id, cfg.type_cd, 2011, 3, 1,
                   CASE cfg.type_cd WHEN 'B2' THEN 'C' ELSE 'Y' END
            FROM cd_payroll_cfg cfg, cd_org_unit unit;
            CREATE TEMPORARY TABLE paid AS
            SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM hr_emp_payroll_item WHERE 1 = 0;
            INSERT INTO paid VALUES
                ('1', 'pension', 'li', 'R0101', 800.10), ('2', 'pension', 'li', 'R0102', 60.05),
                ('3', 'pension', 'li', 'R0120', 860.15), ('4', 'pension', 'zhao', 'R0101', 700.01),
                ('5', 'pension', 'zhao', 'R0120', 700.01), ('6', 'subsidy', 'li', 'R0201', 500),
                ('7', 'subsidy', 'li', 'R0210', 500), ('8', 'subsidy', 'zhao', 'R0210', 250.55),
                ('9', 'wages', 'zhang', 'P0101', 1500);
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id)
            SELECT min(row_id), org_payroll_id, emp_id FROM paid GROUP BY org_payroll_id, emp_id;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM paid;
            DROP TABLE paid)");
    }

    // The month and the 1 in em_2 match the runs stored by the constructor.
    Screen open_report(const QString& entry) {
        return clerk.open("离退休管理", entry)
            .enter("em_1", "2011年03月")
            .enter("em_2", "1")
            .click_item("tv_1", "总部");
    }

    /// Those of the report's rows from `first` on, to the cent.
    static QStringList amounts(const Grid& report, const QString& column, Row first = 1) {
        // Reads the values from the control rather than the screen, since the display may show
        // fewer decimals. Rows count from 1, and a report that begins with a total is read from
        // row 2.
        QStringList all;
        for (Row row = first; row <= report.row_count(); ++row)
            all << report.control().GetItem(row, column).decimal().rounded(2).to_string();
        return all;
    }

    // The warning has to be announced before the click. The preview is closed again so that the
    // sheet can go on being used.
    void print(Screen& sheet, const char* warning = nullptr) {
        if (warning)
            clerk.expect_box(warning);
        sheet.click("pb_print");
        clerk.window("w_cm_dw_print_preview").close();
    }
};

TEST_F(RetireeReports, TheBankListPaysPensionsAndAfterTheSecondButtonSubsidies) {
    Screen sheet = open_report("离退休人员银行报盘");
    EXPECT_EQ(sheet.text("rb_1"), "养老金");
    EXPECT_EQ(sheet.text("rb_2"), "其他补助");
    EXPECT_TRUE(sheet.is_checked("rb_1"));
    sheet.form("dw_accounts_type").pick("accounts_type_id", "工资卡");
    Grid list = sheet.click("pb_query").grid("dw_edit");
    // 老王 has neither an account nor a stored amount. 老赵 is listed although his pension is stopped,
    // because the run has an amount for him.
    EXPECT_EQ(list.texts("accounts_num"), (QStringList{"6222-102", "6222-103"}));
    EXPECT_EQ(amounts(list, "r0120"), stored("R0120"));
    // Column number 0 means that the report has no such column, so the list holds the pension's
    // payable amount without the subsidy's.
    EXPECT_EQ(list.control().column_number("r0210"), 0);
    sheet.inspect("retiree_bank_list");
    print(sheet);

    sheet.click("rb_2");
    EXPECT_EQ(amounts(list, "r0120"), stored("R0120")) << "the list stays until the next query";
    sheet.click("pb_query");
    // The query rebuilds the list with the other column: 500.00 for 老李 and 250.55 for 老赵.
    EXPECT_EQ(amounts(list, "r0210"), stored("R0210"));
    EXPECT_EQ(list.control().column_number("r0120"), 0);
    print(sheet, not_passed);
}

TEST_F(RetireeReports, TheSlipsOfferThePensionAndTheSubsidyStructure) {
    Screen sheet = open_report("离退休人员工资条打印");
    Grid report = sheet.grid("dw_edit");
    // The unit has the structure 月工资 as well, but it is for those in service and must not be
    // offered.
    EXPECT_EQ(sheet.form("dw_select").choices("payroll_cfg_id"), (QStringList{"月养老金", "节日补助"}));
    sheet.form("dw_select").pick("payroll_cfg_id", "节日补助");
    sheet.click("pb_query");
    EXPECT_EQ(report.texts("emp_name"), (QStringList{"老李", "老赵"}));
    EXPECT_EQ(amounts(report, "r0210"), stored("R0210"));
    EXPECT_EQ(report.text(1, "t_title"), "2011年3月份节日补助");
    print(sheet, not_passed);

    sheet.form("dw_select").pick("payroll_cfg_id", "月养老金");
    sheet.click("pb_query").inspect("retiree_slips");
    EXPECT_EQ(amounts(report, "r0120"), stored("R0120"));
    print(sheet);
}

TEST_F(RetireeReports, TheUnitSheetIsTitledForPensionsUntilAStructureIsChosenAndTotalsItsRetirees) {
    // No run exists in February, which leaves the list of structures empty and the report without
    // rows.
    Screen sheet = open_report("离退休人员工资单打印").enter("em_1", "2011年02月");
    Grid report = sheet.grid("dw_edit");
    EXPECT_THAT(sheet.form("dw_select").choices("payroll_cfg_id"), testing::IsEmpty());
    sheet.click("pb_query");
    EXPECT_EQ(report.row_count(), 0);
    // Row 0 is asked because there is no row 1 yet; the title falls back to the general word 养老金.
    EXPECT_EQ(report.text(0, "t_title"), "2011年2月份养老金");

    sheet.enter("em_1", "2011年03月").form("dw_select").pick("payroll_cfg_id", "月养老金");
    sheet.click("pb_query").inspect("retiree_unit_sheet");
    // The unit's own total stands in the first row, ahead of its retirees.
    EXPECT_EQ(report.texts("emp_name"), (QStringList{"总部", "老李", "老赵"}));
    EXPECT_EQ(amounts(report, "r0120", 2), stored("R0120"));
    // 860.15 for 老李 and 700.01 for 老赵 make 1560.16.
    EXPECT_EQ(amounts(report, "r0120").first(), "1560.16");
    EXPECT_EQ(report.text(1, "t_title"), "2011年3月份月养老金");

    sheet.click("pb_print");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("retiree_unit_sheet_paper", 1);
    // Paper shows one decimal, so 1560.16 prints as 1560.2 and 60.05 as 60.1. 老赵 has no 生活补贴, so
    // his line carries two amounts instead of three.
    EXPECT_THAT(paper.lines(), testing::IsSupersetOf({"2011年3月份月养老金", "总部 1500.1 60.1 1560.2",
                                                      "1 老李 800.1 60.1 860.2", "2 老赵 700.0 700.0"}));
}

} // namespace
} // namespace riri
