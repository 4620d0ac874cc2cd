// The retirees' runs, standards and accounts, made with the sheets of those in service.

#include "retirees/sheets/retired_firm.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RetireeSheets : public RetiredFirm {
protected:
    // The outer join keeps a run without payees, which then counts 0. A run with no start date has
    // an empty field, so "B1|1|Y||2" is a passed pension run, number 1, with two payees.
    QStringList stored_runs() {
        return db.lines(
            "SELECT type_cd, quarter, closed_flg, start_dt, count(emp_id) FROM hr_org_payroll run "
            "LEFT JOIN hr_emp_payroll payee ON payee.org_payroll_id = run.row_id "
            "GROUP BY run.row_id, type_cd, quarter, closed_flg, start_dt ORDER BY quarter");
    }
};

TEST_F(RetireeSheets, EachHasItsOwnTitle) {
    const std::pair<const char*, const char*> titles[] = {
        {"离退休人员帐号维护", "离退休人员帐号"},         {"离退休人员养老金标准", "离退休职工月养老金标准"},
        {"离退休人员月养老金", "离退休人员月养老金"},     {"离退休人员其它费", "离退休人员其他补助"},
        {"离退休人员工资条打印", "离退休人员工资条打印"}, {"离退休人员工资单打印", "离退休人员工资单打印"},
        {"离退休人员银行报盘", "离退休人员工资银行报盘"},
    };
    // Each sheet is closed before the next entry is opened.
    for (const auto& [entry, title] : titles) {
        Screen sheet = clerk.open("离退休管理", entry);
        EXPECT_EQ(sheet.title(), title) << entry;
        sheet.close();
    }
}

TEST_F(RetireeSheets, ARetireeGivenAStandardAndAnAccountIsPaidUntilHisPensionIsStopped) {
    // Puts 基本养老金 into the subsidy's structure too; the headings checked below must still show it
    // once.
    db.execute("INSERT INTO cd_payroll_cfg_item (row_id, payroll_cfg_id, payroll_item_id, seq_num) "
               "VALUES ('twice', 'subsidy', 'R0101', 30)");
    Screen standards = open_sheet("离退休人员养老金标准");
    Grid cross_tab = standards.grid("dw_edit");
    // 老赵 has a standard but his pension is stopped, and 张三 is in service, so neither is offered.
    EXPECT_EQ(cross_tab.texts("emp_name"), (QStringList{"老王", "老李"}));
    // The calculated items R0120 and R0210 are no standards and have no column. What precedes the
    // name is not compared.
    EXPECT_EQ(cross_tab.headings().mid(cross_tab.headings().indexOf("姓名") + 1),
              (QStringList{"基本养老金", "生活补贴", "节日慰问金"}));
    standards.click("pb_modify");
    // Row 1 is 老王, who had no standard so far. His two amounts add up to the 1264.61 expected from
    // the run.
    cross_tab.enter(1, "r0101", "1234.56").enter(1, "r0102", "30.05");
    clerk.expect_box("是否保存数据？", Yes);
    standards.inspect("retiree_standards").click("pb_save").close();

    Screen accounts = open_sheet("离退休人员帐号维护");
    accounts.form("dw_accounts_type").pick("accounts_type_id", "工资卡");
    Grid list = accounts.grid("dw_mgrid");
    // The list of accounts is not confined to retirees: 张三 is in it as well.
    EXPECT_EQ(list.texts("hr_emp_name"), (QStringList{"张三", "老李", "老赵"}));
    accounts.click("pb_add");
    Screen picker = clerk.dialog();
    // The picker offers the retirees who are being paid, including 老李 who already has an account,
    // and not 老赵.
    EXPECT_EQ(picker.grid("dw_data").texts("name"), (QStringList{"老王", "老李"}));
    picker.grid("dw_data").click_row(1);
    picker.click("pb_ok");
    // The employee picked is added as the last row, where the number is still to be typed.
    list.type(list.row_count(), "accounts_num", "6222-101");
    clerk.expect_box("是否保存数据？", Yes);
    accounts.click("pb_save").close();

    Screen sheet = open_march();
    Grid edit = sheet.grid("dw_edit");
    save(sheet.click("pb_add").click("pb_calc"));
    EXPECT_EQ(edit.texts("emp_name"), (QStringList{"老王", "老李"}));
    // 1234.56 + 30.05 = 1264.61 for 老王, and 800.10 + 60.05 = 860.15 for 老李.
    EXPECT_THAT(stored("R0120"), ElementsAre("1264.61", "860.15"));
    EXPECT_TRUE(sheet.form("dw_form").is_shown("comments"));
    EXPECT_FALSE(sheet.form("dw_form").is_shown("start_dt"));
    audit(sheet);
    clerk.expect_box("本月养老金已审核，不可修改。");
    sheet.click("pb_modify");
    // Deleting asks for confirmation before it refuses, so two boxes are queued. The run checked
    // next is still there with both payees.
    clerk.expect_box("确认删除本记录吗?", Yes).expect_box("本月养老金已审核，不可删除。");
    sheet.inspect("retiree_pensions").click("pb_delete");
    EXPECT_THAT(stored_runs(), ElementsAre("B1|1|Y||2"));

    // The run belongs to the pension's type, so the sheets for subsidies and for wages must show
    // nothing in the same unit and month.
    for (const auto& [group, entry] :
         {std::pair{"离退休管理", "离退休人员其它费"}, {"工资保险", "职工月工资"}}) {
        Screen other = clerk.open(group, entry);
        other.click_item("tv_1", "总部").enter("em_month", "2011年03月");
        EXPECT_EQ(other.grid("dw_grid").row_count(), 0) << entry;
        other.close();
    }

    // A second run in the same month gets number 2 and leaves 老王 out, while the audited first run
    // keeps its two payees.
    db.execute("UPDATE hr_emp SET work_flg = 'N' WHERE row_id = 'wang'");
    save(sheet.click("pb_add"));
    EXPECT_EQ(edit.texts("emp_name"), QStringList{"老李"});
    EXPECT_THAT(stored_runs(), ElementsAre("B1|1|Y||2", "B1|2|N||1"));
}

// Every case spoils one condition, expects the refusal and mends the data again, so that the next
// one starts from the firm as it was built.
TEST_F(RetireeSheets, ARunIsAddedOnlyWithAStructureOfItsTypeAndPaidRetirees) {
    const struct {
        const char* entry;
        const char* spoil;
        const char* mend;
        const char* refusal;
    } cases[] = {
        {"离退休人员月养老金", "UPDATE cd_payroll_cfg SET type_cd = 'X' WHERE type_cd = 'B1'",
         "UPDATE cd_payroll_cfg SET type_cd = 'B1' WHERE type_cd = 'X'", "尚未配置薪资结构. "},
        {"离退休人员其它费", "UPDATE cd_payroll_cfg SET current_flg = 'N' WHERE type_cd = 'B2'",
         "UPDATE cd_payroll_cfg SET current_flg = 'Y'", "尚未配置薪资结构. "},
        {"离退休人员其它费",
         "UPDATE hr_emp SET work_flg = 'X' WHERE work_flg = 'Y' AND emp_status_id = 'retired'",
         "UPDATE hr_emp SET work_flg = 'Y' WHERE work_flg = 'X'", "本单位无职工. "},
    };
    // The flags of the paid retirees are parked as X rather than N in the last case; otherwise
    // mending would also start 老赵's stopped pension. 张三 keeps his Y throughout, so the refusal
    // shows that someone in service does not count.
    for (const auto& [entry, spoil, mend, refusal] : cases) {
        db.execute(spoil);
        Screen sheet = open_march(entry);
        clerk.expect_box(refusal);
        sheet.click("pb_add").close();
        db.execute(mend);
    }
    // None of the refused additions may leave a run behind.
    EXPECT_THAT(stored_runs(), IsEmpty());
}

TEST_F(RetireeSheets, TheOtherSubsidyPaysItsOwnItemsAndRefusesChangesOnceAudited) {
    Screen sheet = open_march("离退休人员其它费");
    save(sheet.click("pb_add").click("pb_calc"));
    // R0210 equals R0201, for which 老王 has no standard: he is in the run with 0.0 beside 老李's
    // 500.0.
    EXPECT_EQ(sheet.grid("dw_edit").texts("r0210"), (QStringList{"0.0", "500.0"}));
    audit(sheet);
    clerk.expect_box("本月其他补助已审核，不可修改。");
    sheet.click("pb_modify");
    EXPECT_THAT(stored_runs(), ElementsAre("B2|1|Y||2"));

    // The audited subsidy run must not appear among the pensions of the same month.
    Screen pensions = open_march();
    EXPECT_EQ(pensions.grid("dw_grid").row_count(), 0);
}

} // namespace
} // namespace riri
