/*
 * Tests the sheet on which employees' bank accounts are added and edited for one unit and account
 * type. Employees are picked in a dialog, their rows are filled in on the grid, and a save asks
 * for confirmation before it writes or refuses. Stored rows are then read from the database, since
 * the grid alone would not show what was written. Some tests also change the tables while the
 * sheet is open, as another clerk might.
 */
#include "app/app_test.h"

namespace riri {
namespace {

using testing::HasSubstr;

class Accounts : public AppTest {};

TEST_F(Accounts, PickedEmployeesGetOneAccountOfTheChosenUnitAndType) {
    db.execute("INSERT INTO cd_accounts_type (row_id, item_cd, name) VALUES ('T9', '09', '公积金卡')");
    // The type was put straight into the table, so the shared lists are refreshed before the sheet
    // opens and offers it.
    refresh_shared_lists();
    Screen sheet = clerk.open("工资保险", "职工帐号维护");
    Grid type = sheet.form("dw_accounts_type");
    Grid accounts = sheet.grid("dw_mgrid");
    const auto add_first = [&](Row employees) {
        sheet.click("pb_add");
        Screen picker = clerk.dialog();
        // Without the control key a click would select its row alone and drop the ones before it.
        for (Row row = 1; row <= employees; ++row)
            picker.grid("dw_data").click_row(row, {.control = true});
        picker.click("pb_ok");
    };

    // The boxes come in this order: the first click has no unit, and the second has a unit but no
    // account type.
    clerk.expect_box("无职工可选!").expect_box("请选择帐号类别. ");
    sheet.click("pb_add").click_item("tv_unit", "青禾集团 > 一厂 > 机加工车间").click("pb_add");
    type.pick("accounts_type_id", "工资卡");
    EXPECT_GT(accounts.row_count(), 2);
    sheet.inspect("accounts_browse");

    type.pick("accounts_type_id", "公积金卡");
    add_first(1);
    // With an unsaved row on the grid the change of type is turned down, so the field goes back to
    // the type that the row belongs to.
    type.pick("accounts_type_id", "工资卡");
    EXPECT_EQ(type.text("accounts_type_id"), "公积金卡");
    // The added row has no account number yet, so the save is confirmed and then refused.
    clerk.expect_box("是否保存数据？", Yes).expect_box(HasSubstr("帐号"));
    sheet.click("pb_save");
    accounts.enter(1, "accounts_num", "6001").enter(1, "start_dt", "20250301").click(1, "current_flag");
    clerk.expect_box("是否保存数据？", Yes);
    sheet.click("pb_save");

    // The first of these two employees already has an account and gets no second row, which leaves
    // two rows and not three.
    add_first(2);
    ASSERT_EQ(accounts.row_count(), 2);
    accounts.type(2, "accounts_num", "6002");
    clerk.expect_box("是否保存数据？", Yes);
    sheet.inspect("accounts_add").click("pb_save");
    EXPECT_EQ(db.lines("SELECT accounts_num, current_flag, modification_num, unit.name FROM hr_emp_accounts "
                       "JOIN (SELECT row_id, name FROM cd_org_unit) unit ON unit.row_id = org_unit_id "
                       "WHERE accounts_type_id = 'T9' ORDER BY accounts_num"),
              (QStringList{"6001|Y|0|机加工车间", "6002||0|机加工车间"}));

    add_first(3);
    accounts.type(3, "accounts_num", "6003");
    // Another clerk stores an account for the third employee after the row was added here. The
    // save has to notice it, and the count of 3 is the two saved before plus 'theirs'.
    db.execute("INSERT INTO hr_emp_accounts (row_id, emp_id, org_unit_id, accounts_type_id) "
               "SELECT 'theirs', row_id, org_unit_id, 'T9' FROM hr_emp WHERE row_id = :id",
               {{"id", accounts.control().GetItem(3, "emp_id")}});
    clerk.expect_box("是否保存数据？", Yes).expect_box(HasSubstr("不能重复添加"));
    sheet.click("pb_save");
    EXPECT_EQ(db.count("hr_emp_accounts WHERE accounts_type_id = 'T9'"), 3);
}

TEST_F(Accounts, ANumberIsStoredWithoutTheSpacesTypedAroundIt) {
    Screen sheet =
        clerk.open("工资保险", "职工帐号维护").click_item("tv_unit", "青禾集团 > 一厂 > 机加工车间");
    sheet.form("dw_accounts_type").pick("accounts_type_id", "工资卡");
    Grid accounts = sheet.grid("dw_mgrid");
    const Value untouched = accounts.control().GetItem(2, "row_id");
    // Puts spaces into a stored number that the clerk never edits. Only the number typed in row 1
    // may be trimmed, and a save that rewrote every row would change this one too.
    db.execute("UPDATE hr_emp_accounts SET accounts_num = ' 0062 ' WHERE row_id = :id", {{"id", untouched}});
    sheet.click("pb_modify");
    accounts.enter(1, "accounts_num", " 0062220001 ");
    clerk.expect_box("是否保存数据？", Yes);
    sheet.click("pb_save");
    // The brackets make leading and trailing spaces visible in the result. The typed number also
    // keeps its leading zeros.
    EXPECT_EQ(db.lines("SELECT '[' || accounts_num || ']' FROM hr_emp_accounts WHERE row_id IN (:one, :two) "
                       "ORDER BY accounts_num",
                       {{"one", accounts.control().GetItem(1, "row_id")}, {"two", untouched}}),
              (QStringList{"[ 0062 ]", "[0062220001]"}));
}

} // namespace
} // namespace riri
