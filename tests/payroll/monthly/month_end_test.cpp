/*
 * Plays through a month's end as a clerk would: key in a wage structure, enter the amounts,
 * calculate, save and audit, then try to change the result. The structure goes in through the
 * maintenance sheet, so the formulas are typed with item names and take the same way as real
 * input. The stored amounts are compared with figures worked out by hand.
 */
#include "payroll/monthly/small_firm.h"

namespace riri {
namespace {

class MonthEnd : public SmallFirm {
protected:
    /// Sets up a wage structure for the unit with these items, in this order, each with its formula or none.
    void key_structure(const std::vector<std::pair<QString, QString>>& items) {
        Screen sheet = clerk.open("工资保险", "薪资结构维护");
        sheet.click_item("tv_org_unit", "总部").click("pb_add");
        sheet.form("dw_form").pick("type_cd", "工资").enter("name", "计税工资结构");
        pick(sheet, "dw_dgrid2", "full_name", "总部");
        // All lines are picked before any is filled in, and the loop below finds each of them
        // again by name, so it does not depend on where a picked line lands.
        for (const auto& [name, formula] : items)
            pick(sheet, "dw_dgrid1", "name", name);

        Grid lines = sheet.grid("dw_dgrid1");
        for (int place = 1; const auto& [name, formula] : items) {
            // Typing the number also makes this the current line, the one whose formula the dialog
            // then edits. Places count from 1 in the order of the list.
            lines.type(lines.row_of("payroll_item_name", name), "seq_num", QString::number(place++));
            sheet.click("pb_formula");
            clerk.dialog().type_keys(formula).click("pb_ok");
        }
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save").click("pb_exit");
    }

private:
    // Both grids share the button for adding a line, so the click on the grid comes first to say
    // which one is meant.
    void pick(Screen& sheet, const QString& grid, const QString& column, const QString& name) {
        sheet.click(grid).click("pb_adddetail");
        Screen picker = clerk.dialog();
        Grid list = picker.grid("dw_data");
        list.click_row(list.row_of(column, name), {.control = true});
        picker.click("pb_ok");
    }
};

TEST_F(MonthEnd, AProgressiveTaxIsKeyedCalculatedSavedAndPassedToTheCent) {
    // The firm's own structure is switched off so that only the keyed one applies. Three more
    // employees make six, one for each line of the table below.
    db.execute(R"(
        UPDATE cd_payroll_cfg SET current_flg = 'N';
        INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name) VALUES
            ('P0160', 'A1', 'P0160', '计税'), ('P0161', 'A1', 'P0161', '计税额');
        INSERT INTO hr_emp (row_id, emp_num, name, emp_status_id, work_flg) VALUES
            ('zhao', '006', '赵六', 'serving', 'Y'), ('qian', '007', '钱七', 'serving', 'Y'),
            ('sun', '008', '孙八', 'serving', 'Y');
        UPDATE hr_emp SET org_unit_id = (SELECT row_id FROM cd_org_unit))");
    // Each subtracted constant makes up for taxing the lower slices at the higher rate: 3000 *
    // 0.07 = 210, 210 + 12000 * 0.1 = 1410 and 1410 + 25000 * 0.05 = 2660. The tax therefore has
    // no jump at a boundary.
    key_structure({
        {"岗位工资", ""},
        {"绩效工资", ""},
        {"基本工资", "岗位工资 + 绩效工资"},
        {"计税", "if(基本工资 > 5000, 基本工资 - 5000, 0)"},
        {"计税额", "case(计税 when 0 to 3000 then 计税 * 0.03 when is <= 12000 then 计税 * 0.1 - 210 "
                   "when is <= 25000 then 计税 * 0.2 - 1410 else 计税 * 0.25 - 2660)"},
        {"实发工资", "基本工资 - 计税额"},
    });

    // Worked out by hand, slice by slice: 3% of the first 3000 above 5000, 10% of the next 9000, 20% of the
    // next 13000 and 25% of the rest. The first two employees also have a standard.
    const struct {
        const char* keyed;
        const char* gross;
        const char* tax;
        const char* net;
    } pay[] = {
        {"200", "1700.25", "0", "1700.25"},
        {"3016.5", "5016.5", "0.5", "5016"},             // 0.495
        {"8000", "8000", "90", "7910"},                  // the first slice, exactly
        {"8000.05", "8000.05", "90.01", "7910.04"},      // 90 + 0.005
        {"20000.07", "20000.07", "1590.01", "18410.06"}, // 90 + 900 + 600.014
        {"41234.58", "41234.58", "6398.65", "34835.93"}, // 90 + 900 + 2600 + 2808.645
    };
    Screen sheet = open_march().click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    for (Row row = 1; const auto& employee : pay)
        edit.type(row++, "p0105", employee.keyed);
    save(sheet.click("pb_calc"));
    audit(sheet, Yes, "审核通过!");

    // Once audited, the run refuses both a change and a deletion, and its cells and the
    // calculation stay locked.
    clerk.expect_box("本月工资已审核，不可修改。");
    sheet.click("pb_modify");
    EXPECT_FALSE(edit.is_editable(1, "p0105"));
    EXPECT_FALSE(sheet.is_enabled("pb_calc"));
    remove(sheet, "本月工资已审核，不可删除。");

    QStringList gross, tax, net;
    for (const auto& employee : pay) {
        gross << employee.gross;
        tax << employee.tax;
        net << employee.net;
    }
    // The amounts are compared as texts in the order of the table, so a difference of one cent
    // shows.
    EXPECT_EQ(stored("P0134"), gross);
    EXPECT_EQ(stored("P0161"), tax);
    EXPECT_EQ(stored("P0170"), net);
    EXPECT_EQ(db.value("SELECT closed_flg FROM hr_org_payroll"), "Y");
}

} // namespace
} // namespace riri
