/*
 * Works the sheet for payroll structures as a clerk would, and compares what it shows with what
 * the database holds. A structure has items in dw_dgrid1, some with a formula, and the departments
 * that use it in dw_dgrid2; both grids share the buttons for adding and deleting a line. Formulas
 * are typed with item names and stored with codes. Message boxes are announced before the click
 * that raises them, so the order of these calls matters.
 */
#include "app/app_test.h"

namespace riri {
namespace {

using testing::HasSubstr;

const QString workshop = "青禾集团 > 一厂 > 机加工车间";
const QString wrong_formula = "公式有误，请重新输入！";

class Structures : public AppTest {
protected:
    Screen open_sheet() { return clerk.open("工资保险", "薪资结构维护"); }

    Screen modify_wages() {
        Screen sheet = open_sheet();
        sheet.click_item("tv_org_unit", workshop).click("pb_modify");
        return sheet;
    }

    // The click on the grid comes first because pb_adddetail serves both grids and adds to the one
    // last clicked. Control keeps the earlier picks selected while further rows are clicked.
    void pick(Screen& sheet, const QString& grid, const QString& column, const QStringList& names) {
        sheet.click(grid).click("pb_adddetail");
        Screen picker = clerk.dialog();
        Grid list = picker.grid("dw_data");
        for (const QString& name : names)
            list.click_row(list.row_of(column, name), {.control = true});
        picker.click("pb_ok");
    }

    // The editor opens for the current item, so the row is clicked before the button.
    Screen edit_formula(Screen& sheet, const QString& item) {
        Grid items = sheet.grid("dw_dgrid1");
        items.click_row(items.row_of("payroll_item_name", item));
        sheet.click("pb_formula");
        return clerk.dialog();
    }

    void save(Screen& sheet) {
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }

    // modification_num is among the columns, so a save that rewrites a row and counts it up shows
    // even if seq_num and the formula stay the same.
    QStringList stored_items() {
        return db.lines("SELECT row_id, modification_num, seq_num, calc_formula FROM cd_payroll_cfg_item "
                        "ORDER BY row_id");
    }
};

TEST_F(Structures, AStructureWithATaxFormulaIsKeyedSavedAndDeleted) {
    Screen sheet = open_sheet();
    clerk.expect_box("请选择单位. ");
    sheet.click("pb_add");
    sheet.click_item("tv_org_unit", workshop).inspect("structures_browse").click("pb_add");

    // The two boxes are expected in this order over the three clicks: there is neither an item to
    // write a formula for nor a category yet.
    clerk.expect_box("您尚未配置薪资结构！").expect_box("请选择薪资类别！");
    sheet.click("pb_formula").click("dw_dgrid1").click("pb_adddetail");
    sheet.form("dw_form").pick("type_cd", "工资").enter("name", "试用期工资");
    pick(sheet, "dw_dgrid2", "full_name", {"财务部", "装配车间"});
    // The clerk is asked first and the missing items are noticed after the Yes, so both boxes
    // appear. The structure stays open and can be completed.
    clerk.expect_box("是否保存数据？", Yes).expect_box("明细表中未输入记录 ,保存失败 !");
    sheet.click("pb_save");

    pick(sheet, "dw_dgrid1", "name", {"计税工资", "个人所得税"});
    sheet.grid("dw_dgrid1").click(1, "flg_1").enter(1, "seq_num", "1").enter(2, "seq_num", "2");
    Screen editor = edit_formula(sheet, "个人所得税");
    EXPECT_EQ(editor.text("gb_1"), "公式编辑：P0161 个人所得税 = ");
    // The item whose formula is being written is not offered, which leaves one of the two.
    EXPECT_EQ(editor.grid("dw_item").texts("name"), QStringList{"计税工资"});
    editor.type_keys("if(计税工资 > 3000, 计税工资 * 0.1 - 210,")
        .grid("dw_item")
        .click_heading("name")
        .click_row(1);
    // The click in the list puts in the name with a blank on either side, and these four buttons
    // add *0.0. With the typed 3) the end reads " 计税工资 *0.03)".
    for (const char* key : {"uo_edit.cb_3", "uo_edit.cb_16", "uo_edit.cb_15", "uo_edit.cb_16"})
        editor.click(key);
    editor.type_keys("3)").inspect().click("pb_ok");
    const QString written = "if(计税工资 > 3000, 计税工资 * 0.1 - 210, 计税工资 *0.03)";
    EXPECT_EQ(sheet.text("mle_formula"), written);
    sheet.inspect("structures_add");
    save(sheet);

    const QString of_it =
        " JOIN cd_payroll_cfg cfg ON cfg.row_id = payroll_cfg_id WHERE cfg.name = '试用期工资'";
    // calc_formula holds the codes, P0160 for 计税工资, while comments keeps the text as the clerk
    // wrote it. The first item has no formula, so both of its fields are empty.
    EXPECT_EQ(db.lines("SELECT seq_num, flg_1, calc_formula, item.comments FROM cd_payroll_cfg_item item" +
                       of_it + " ORDER BY seq_num"),
              (QStringList{"1|Y||", "2||if(P0160 > 3000, P0160 * 0.1 - 210, P0160 *0.03)|" + written}));
    EXPECT_EQ(db.count("hr_org_payroll_cfg" + of_it), 2);

    const auto uses = db.count("hr_org_payroll_cfg");
    // The structure is deleted from the other department that uses it. Its 2 rows of use must go
    // along with it, hence uses - 2.
    Grid list = sheet.click_item("tv_org_unit", "青禾集团 > 一厂 > 装配车间").grid("dw_grid");
    list.click_row(list.row_of("name", "试用期工资"));
    clerk.expect_box("确认删除本记录吗?", Yes);
    sheet.click("pb_delete");
    EXPECT_EQ(db.count("cd_payroll_cfg WHERE name = '试用期工资'"), 0);
    EXPECT_EQ(db.count("hr_org_payroll_cfg"), uses - 2);
}

TEST_F(Structures, AStructureThatNobodyUsesIsStillListedForItsOwnUnit) {
    Screen sheet = open_sheet();
    sheet.click_item("tv_org_unit", workshop).click("pb_add");
    sheet.form("dw_form").pick("type_cd", "奖金").enter("name", "备用");
    // No department is picked for dw_dgrid2, so the structure can be found through the unit it was
    // made for and nowhere else.
    pick(sheet, "dw_dgrid1", "name", {"奖金基数"});
    save(sheet);

    sheet.click_item("tv_org_unit", "青禾集团 > 一厂");
    EXPECT_FALSE(sheet.grid("dw_grid").texts("name").contains("备用"));
    sheet.click_item("tv_org_unit", workshop);
    EXPECT_EQ(sheet.grid("dw_grid").texts("name").count("备用"), 1);
}

TEST_F(Structures, TheEditorTakesOnlyWhatCanBeCalculated) {
    Screen sheet = modify_wages();
    // Kept for comparison after the refusals, none of which may reach the sheet.
    const QString before = sheet.grid("dw_dgrid1").text(7, "comments");
    Screen editor = edit_formula(sheet, "基本工资");
    // Refused in turn: a formula that breaks off, one that refers to its own item, a truth value,
    // texts in place of a number, a name run together with a digit, a stray quote, and a name that
    // is no item.
    for (const char* formula : {"岗位工资 +", "基本工资 * 2", "岗位工资 > 0", "if(岗位工资 > 0, '是', '否')",
                                "岗位工资5", "岗位工资', 1)", "emp_name"}) {
        clerk.expect_box(wrong_formula);
        editor.type("mle_formula", formula).click("pb_ok");
    }
    clerk.expect_box(HasSubstr("公式太长"));
    // Counting two for a Chinese character, this comes to 256 and is too long. The padded formula
    // that is accepted below comes to 4 * 2 + 247 = 255.
    editor.type("mle_formula", QString(128, u'资')).click("pb_ok").close();
    EXPECT_EQ(sheet.text("mle_formula"), before);

    edit_formula(sheet, "基本工资")
        .type("mle_formula", QString("岗位工资").leftJustified(251))
        .click("pb_ok");
    // An empty formula is accepted, which is how an item loses the one it had.
    edit_formula(sheet, "应发工资").press(Key('A'), {.control = true}).press(Key::Delete).click("pb_ok");
    save(sheet);
    // The count above 0 picks the two items just saved. trim takes off the 247 blanks, which were
    // stored with the code.
    EXPECT_EQ(db.lines("SELECT trim(calc_formula) FROM cd_payroll_cfg_item WHERE modification_num > 0 "
                       "ORDER BY seq_num"),
              (QStringList{"P0101", ""}));
}

TEST_F(Structures, ARestoreAndARefusedDeletionLeaveNothingForTheNextSave) {
    const QStringList items = stored_items();
    const auto uses = db.count("hr_org_payroll_cfg");
    Screen sheet = modify_wages();
    edit_formula(sheet, "基本工资").type("mle_formula", "1").click("pb_ok");
    sheet.grid("dw_dgrid1").click_row(1);
    // One line is deleted from either grid, so the restore has changes of both kinds to undo
    // besides the new formula.
    sheet.click("pb_deldetail").grid("dw_dgrid2").click_row(1);
    sheet.click("pb_deldetail");
    EXPECT_EQ(sheet.grid("dw_dgrid1").text(1, "payroll_item_name"), "级别工资");
    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet.click("pb_restore");

    clerk.expect_box("确认删除本记录吗?", Yes).expect_box(HasSubstr("已有发放记录"));
    // The deletion is refused because payments exist. Going on to modify and save then shows
    // whether a deletion is still pending from that attempt.
    sheet.click("pb_delete").click("pb_modify");
    save(sheet);

    EXPECT_TRUE(sheet.is_enabled("pb_modify"));
    EXPECT_EQ(stored_items(), items);
    EXPECT_EQ(db.count("hr_org_payroll_cfg"), uses);
}

TEST_F(Structures, ItemsAreNotSavedOverAnotherClerksChange) {
    const QStringList items = stored_items();
    Screen sheet = modify_wages();
    sheet.grid("dw_dgrid1").enter(1, "seq_num", "5");
    // Stands for another clerk's save: the number in the database moves on while the sheet still
    // holds the old one. The check is made on the structure's own row, and a mismatch must hold
    // back the items too.
    db.execute("UPDATE cd_payroll_cfg SET modification_num = modification_num + 1");
    clerk.expect_box("是否保存数据？", Yes).expect_box(HasSubstr("已有其它用户更新"));
    sheet.click("pb_save");
    EXPECT_EQ(stored_items(), items);
}

TEST_F(Structures, TheItemPickerAppendsEachMissingItemOnce) {
    Screen sheet = modify_wages();
    DataWindow* items = &sheet.control<DataWindow>("dw_dgrid1");
    const Row before = items->RowCount();
    // The picker gets the grid itself as its parameter and appends to it directly, so the pointer
    // has to stay valid until the dialog is closed.
    clerk.run([items] { OpenWithParm("w_pr_select_payroll_item", items); });
    Screen picker = clerk.dialog();
    Grid list = picker.grid("dw_data");
    for (const char* name : {"", "岗位工资", "奖金基数"})
        list.click_row(list.row_of("name", name), {.control = true});
    // OK leaves the picker open, so a second OK offers the same rows again. They count as present
    // by then, as 岗位工资 did from the start, and the nameless row is passed over.
    picker.inspect().click("pb_ok").click("pb_ok").click("pb_cancel");

    // Rows count from 1 and the list from 0, so mid(before) begins at the first appended row.
    EXPECT_EQ(sheet.grid("dw_dgrid1").texts("payroll_item_cd").mid(before), QStringList{"P0201"});
}

} // namespace
} // namespace riri
