/*
 * Takes the employee sheet through hiring, correcting, searching and deleting, and compares the
 * form and list with what hr_emp holds. Most tests begin on the workshop that the fixture selects,
 * fill a form with start_hiring and save with the complaints they expect. Several change limits,
 * columns or rows directly in the database, so the sheet must cope with data that has altered
 * since it was read. Row counts and numbers taken beforehand show that refused actions left
 * nothing behind.
 */
#include "employee_sheet.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

using testing::HasSubstr;

class Employees : public EmployeeSheet {
protected:
    // An empty Value stores NULL, which stands for a unit without a limit being set.
    void set_head_count(const Value& limit) {
        db.execute("UPDATE cd_org_unit SET org_limited = :limit WHERE name = '装配车间'", {{"limit", limit}});
    }

    void expect_add_refused(const std::string& reason) {
        const Row rows = list().row_count();
        clerk.expect_box(HasSubstr(reason));
        // F5 asks for a new row. A refusal must leave the list as long as before and the sheet
        // with nothing to save.
        sheet.press(Key::F5);
        EXPECT_EQ(list().row_count(), rows);
        EXPECT_FALSE(sheet.is_enabled("pb_save"));
    }
};

TEST_F(Employees, SomebodyIsHiredCorrectedAndDeletedAgain) {
    sheet.inspect("w_hr_emp_information_list");
    start_hiring("900001", "王明")
        .pick("sex_flg", "男")
        .type("birth_dt", "19900307")
        .pick("nationality_id", "汉族")
        .type("idcard_num", "32010219900307123X")
        .type("contract_period", "3")
        .type("station_wage", "3200.55")
        .click("attrib_13")
        .enter("attrib_10", "6");
    // Another unit is clicked while the new employee is still unsaved; the employee must
    // nevertheless be stored in the workshop where the adding began.
    sheet.click_item("tv_1", "青禾集团 > 二厂").inspect("w_hr_emp_information_adding");
    save();
    EXPECT_EQ(stored("name, sex_flg, contract_period, station_wage, work_flg, attrib_13", "900001"),
              "王明|M|3|3200.55|Y|Y");
    EXPECT_EQ(stored("(SELECT name FROM cd_org_unit WHERE row_id = org_unit_id)", "900001"), "装配车间");
    const QString id = stored("row_id", "900001");

    sheet.click("pb_modify");
    form().type("emp_num", "900002").pick("nationality_id", "[ 空 ]");
    save();
    // The row id is unchanged although the number is new, so the save updated the same row rather
    // than replacing it, and it counted one modification.
    EXPECT_EQ(stored("row_id, nationality_id, modification_num", "900002"), id + "||1");

    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet.click("pb_delete");
    EXPECT_EQ(stored("name", "900002"), "");
}

TEST_F(Employees, TabVisitsEveryFieldAndAllAreInViewAtOnce) {
    sheet.click("pb_modify").inspect("w_hr_emp_information_modifying");
    const Window& frame = clerk.frame().window();
    EXPECT_LE(sheet.window().Width(), frame.WorkSpaceWidth());
    EXPECT_LE(sheet.window().Height(), frame.WorkSpaceHeight());
    const DataWindow& control = form().control();
    for (const dw::Object& object : control.definition().objects) {
        EXPECT_LT(object.x + object.width, control.Width());
        EXPECT_LT(object.y + object.height, control.Height());
    }

    QSet<QString> visited;
    // The bound of 100 ends the loop if Tab never leaves the form. Columns visited twice count
    // once in the set.
    for (int stop = 0; stop < 100 && sheet.focused() == "dw_form"; ++stop, sheet.press(Key::Tab))
        visited << form().current_column();
    EXPECT_EQ(visited.size(), 58);
    EXPECT_FALSE(visited.contains("org_unit_id"));
}

TEST_F(Employees, AddingNeedsAUnitWithAVacancy) {
    const Row staff = list().row_count();
    sheet.click_item("tv_1", "组织机构");
    // Clicking the top of the tree leaves the list as it was, but adding there is refused.
    EXPECT_EQ(list().row_count(), staff);
    expect_add_refused("请选择好相应的组织后再添加职工档案!");

    sheet.click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    set_head_count({});
    expect_add_refused("没有设置本部门定岗定编人数");
    // Leaves a single vacancy: with 12 people the limit becomes 13, the first hire is accepted and
    // the next is refused.
    set_head_count(staff + 1);
    start_hiring("900001", "王明");
    save();
    expect_add_refused("本部门定岗定编人数已满");

    // When the limit cannot be read, adding is refused as well, with the database's message.
    db.execute("ALTER TABLE cd_org_unit RENAME COLUMN org_limited TO gone");
    expect_add_refused("org_limited");
}

TEST_F(Employees, ARefusedSaveStoresNothingAndCanBeCorrected) {
    const auto staff = db.count("hr_emp");
    // The number is already taken, the name is empty and the card number is wrong. Each save
    // reports one fault, and the taken number comes up after the other two are corrected, when the
    // row goes to the database.
    start_hiring(list().text(1, "emp_num"), "").type("idcard_num", " 3201021990030712");
    save({"{姓名}不能为空"});
    form().type("name", "王明");
    save({"身份证号( 3201021990030712)输入有误,请重新输入!"});
    // Fifteen digits are accepted with blanks around them, and the blanks are stored too.
    form().type("idcard_num", " 320102900307123 ");
    save({"emp_num"});
    form().type("emp_num", "900001").type("station_wage", "5400.01");
    save({"岗位工资(5400.01)不能大于该岗位的工资限额(5400.00),请修改数据!"});

    // The limit itself is allowed: 5400.01 was refused, while 5400 passes.
    form().type("station_wage", "5400");
    // A limit that cannot be read must stop the save instead of being skipped. The same input is
    // saved once the column is back.
    db.execute("ALTER TABLE cd_emp_lov RENAME COLUMN station_month_wage TO gone");
    save({"station_month_wage"});
    EXPECT_EQ(db.count("hr_emp"), staff);

    db.execute("ALTER TABLE cd_emp_lov RENAME COLUMN gone TO station_month_wage");
    save();
    EXPECT_EQ(stored("idcard_num, station_wage", "900001"), " 320102900307123 |5400.00");
}

TEST_F(Employees, OnlyItsOwnRecordsStandInTheWayOfADeletion) {
    // Gives everybody a card number and a wage that a save would refuse. Visiting another unit and
    // returning makes the list read them, so the deletions below run with such rows present.
    db.execute("UPDATE hr_emp SET idcard_num = '123', station_wage = 99999");
    sheet.click_item("tv_1", "青禾集团 > 一厂").click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    const QStringList numbers = list().texts("emp_num");
    clerk.expect_box("确认删除本记录吗?", Yes).expect_box(testing::_);
    sheet.click("pb_delete");
    EXPECT_EQ(list().texts("emp_num"), numbers);

    // The newcomer can be saved and deleted among those rows, so the checks do not extend to
    // people who were not changed.
    start_hiring("900001", "王明");
    save();
    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet.click("pb_delete");
    EXPECT_EQ(list().texts("emp_num"), numbers);
    EXPECT_EQ(stored("name", "900001"), "");
}

TEST_F(Employees, OneWhomARunListsIsNotDeleted) {
    start_hiring("900001", "王明");
    save();
    // A payroll line that refers to the employee is enough to block the deletion.
    db.execute("INSERT INTO hr_org_payroll (row_id) VALUES ('r');"
               "INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id) "
               "SELECT 'line', 'r', row_id FROM hr_emp WHERE emp_num = '900001'");

    clerk.expect_box("确认删除本记录吗?", Yes).expect_box(HasSubstr("该记录正在被其它数据使用"));
    sheet.click("pb_delete");
    EXPECT_EQ(stored("name", "900001"), "王明");
}

// A movement may give an employee a new number, and the old one may go to a newcomer, while this sheet
// still lists the employee under the old one.
TEST_F(Employees, AnOldListChangesAndDeletesOnlyThePeopleItShows) {
    start_hiring("900001", "王明");
    save();
    const Row row = list().current_row();
    db.execute("UPDATE hr_emp SET emp_num = '900002' WHERE emp_num = '900001'");
    db.execute(
        "INSERT INTO hr_emp (row_id, emp_num, name, modification_num) VALUES ('newcomer', '900001', '李新', 0)");

    // The row still displays 900001, although its employee now has 900002 and the newcomer owns
    // the old number.
    list().click_row(row);
    sheet.click("pb_modify");
    form().type("alias_name", "小王");
    save();
    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet.click("pb_delete");
    // The newcomer has received neither the alias nor the deletion, so both went by the employee's
    // identity rather than the number shown.
    EXPECT_EQ(stored("name, alias_name", "900001"), "李新|");
    EXPECT_EQ(stored("name", "900002"), "");
}

TEST_F(Employees, TheStationsOnOfferAreThoseOfTheCategory) {
    sheet.click("pb_add");
    clerk.expect_box("请先选择{岗位分类}！");
    form().click("station_id");
    // The refusal also leads the cursor to the category that has to be filled first.
    EXPECT_EQ(form().current_column(), "emp_type_id");

    form().pick("emp_type_id", "技术人员").pick("station_id", "工艺员");
    EXPECT_EQ(form().choices("station_id"), (QStringList{"设计员", "工艺员"}));
    // A station of the former category is cleared when the category changes.
    form().pick("emp_type_id", "营销人员");
    EXPECT_EQ(form().text("station_id"), "");

    restore();
    list().click_row(1);
    sheet.select_page("tab_single", "编辑");
    EXPECT_EQ(form().text("station_id"), "单位负责人");
}

TEST_F(Employees, TheSearchBarFindsWhomToModify) {
    // Name and number are read before the search, since the third row becomes the first once the
    // list is narrowed to one person.
    const QString name = list().text(3, "name");
    const QString number = list().text(3, "emp_num");
    sheet.form("uo_1.dw_editfilter").control().SetFocus();
    sheet.type_keys(name);
    EXPECT_EQ(list().texts("name"), QStringList{name});
    sheet.click("pb_modify");
    form().type("alias_name", "阿涛");
    save();
    EXPECT_EQ(stored("alias_name", number), "阿涛");
}

TEST_F(Employees, ThePickerFillsTheColumnsThatAreConfiguredForIt) {
    sheet.select_page("tab_single", "编辑");
    // Outside modification a double click opens no picker; inside it, the one on name below opens
    // none either.
    form().double_click(1, "health_cd");

    sheet.click("pb_modify");
    form().double_click(1, "name").pick("health_cd", "健康");
    // Ctrl+A opens the picker for the current column; cancelling keeps both the value and the
    // cursor.
    sheet.press(Key('A'), {.control = true});
    clerk.dialog().click("pb_cancel");
    EXPECT_EQ(form().text("health_cd"), "健康");
    EXPECT_EQ(form().current_column(), "health_cd");

    form().double_click(1, "health_cd");
    Grid offered = clerk.dialog().grid("dw_1");
    offered.double_click(offered.row_of("name", "较弱"), "name");
    EXPECT_EQ(form().text("health_cd"), "较弱");
    // A pick moves the cursor on to the next field, unlike the cancelled one above.
    EXPECT_EQ(form().current_column(), "marital_cd");

    // With this other dataobject configured, the double click opens no dialog and the cursor stays
    // in the column.
    db.execute("UPDATE sys_list_cfg SET dataobject = 'd_not_shared' WHERE col_code = 'health_cd'");
    form().double_click(1, "health_cd");
    EXPECT_EQ(form().current_column(), "health_cd");
}

} // namespace
} // namespace riri
