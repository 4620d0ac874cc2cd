/*
 * Tests the sheet that keeps each employee's standard amount per pay item, and the query that
 * reads these amounts for a new run. A sheet is opened on a workshop, switched to modify and
 * edited, and a save then writes the changed amounts and adds the missing ones. Checks look at the
 * stored rows and at modification_num, which tells an updated row from an untouched or newly added
 * one. Further tests cover refused saves, the import of last year's average, the copy menu and the
 * plan SQLite chooses.
 */
#include "app/app_test.h"
#include "base/payroll/payroll_figures.h"
#include "payroll/standards/w_pr_emp_payroll_grade.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

using testing::HasSubstr;

const QString workshop = "青禾集团 > 一厂 > 机加工车间";

class Standards : public AppTest {
protected:
    Screen open_sheet() { return clerk.open("工资保险", "职工工资标准"); }
    // The unit has to be chosen before modify is clicked, so that the workshop's employees are on
    // the grid.
    Screen modify_workshop() { return open_sheet().click_item("tv_1", workshop).click("pb_modify"); }

    // Expects the confirmation first and, if given, a second box that contains the refusal. Both
    // are announced before the click that raises them.
    void save(Screen& sheet, const char* refusal = nullptr) {
        clerk.expect_box("是否保存数据？", Yes);
        if (refusal)
            clerk.expect_box(HasSubstr(refusal));
        sheet.click("pb_save");
    }

    // Returns a table name with its condition, so the same text fits behind SELECT ... FROM,
    // DELETE FROM and the row count. The row must still show the same employee when this is
    // called, as a filter changes which one it is.
    static QString standard_of(const Grid& grid, Row row, const QString& code) {
        return QString("hr_payroll_grade WHERE emp_id = '%1' AND payroll_item_id = "
                       "(SELECT row_id FROM cd_payroll_item WHERE item_cd = '%2')")
            .arg(grid.control().GetItem(row, "emp_id").text(), code);
    }
    Value stored(const Grid& grid, Row row, const QString& code) {
        return db.value("SELECT item_num FROM " + standard_of(grid, row, code));
    }
    // Counts updated rows only, since a newly added one starts with modification_num 0.
    std::int64_t stamped() { return db.count("hr_payroll_grade WHERE modification_num > 0"); }
};

TEST_F(Standards, ASaveStampsWhatChangedAndAddsWhatWasMissing) {
    Screen sheet = open_sheet();
    Grid grid = sheet.grid("dw_edit");
    EXPECT_EQ(grid.row_count(), 0);
    sheet.click_item("tv_1", workshop).inspect("standards_browse");
    EXPECT_EQ(grid.headings().mid(grid.headings().indexOf("姓名") + 1),
              (QStringList{"岗位工资", "级别工资", "工龄工资", "奖金基数"}));
    EXPECT_FALSE(grid.is_editable(1, "P0101"));
    const auto all = db.count("hr_payroll_grade");
    db.execute("DELETE FROM " + standard_of(grid, 3, "P0101"));
    db.execute("DELETE FROM " + standard_of(grid, 3, "P0102"));
    // Going to another unit and back reads the amounts again, now without the two deleted rows.
    sheet.click_item("tv_1", "青禾集团 > 一厂").click_item("tv_1", workshop).click("pb_modify");
    // An amount without a stored row is shown as zero, not as an empty cell.
    EXPECT_EQ(grid.text(3, "P0101"), "0.0");

    grid.enter(1, "P0101", "1234.56").enter(1, "P0102", "").enter(3, "P0102", "").click(1, "P0101");
    // Clicking another unit in the middle of an edit must not replace the rows. The values stored
    // further down show that the entries survived it.
    sheet.click_item("tv_1", "青禾集团 > 一厂").inspect("standards_modify");
    const Row employees = grid.row_count();
    sheet.form("uo_1.dw_editfilter").type("srm", grid.text(2, "emp_name"));
    ASSERT_LT(grid.row_count(), employees);
    // Under the filter, row 1 is the employee who was in row 2, so the 7 is looked up in row 2
    // once the save has cleared the filter.
    grid.type(1, "P0103", "7");
    save(sheet);

    EXPECT_EQ(grid.row_count(), employees);
    EXPECT_EQ(sheet.form("uo_1.dw_editfilter").text("srm"), "");
    EXPECT_EQ(stored(grid, 1, "P0101"), 1234.56_dec);
    EXPECT_EQ(stored(grid, 1, "P0102"), Value());
    EXPECT_EQ(stored(grid, 2, "P0103"), 7);
    // The missing amount that nobody touched is added as 0, and the one that was cleared is stored
    // without a value.
    EXPECT_EQ(stored(grid, 3, "P0101"), 0);
    EXPECT_EQ(stored(grid, 3, "P0102"), Value());

    save(sheet.click("pb_modify"));
    EXPECT_EQ(db.count("hr_payroll_grade"), all);
    // The three are P0101 and P0102 of the first employee and P0103 of the second. The two added
    // rows are not stamped, and the second save, with nothing changed, neither stamps nor adds
    // any.
    EXPECT_EQ(stamped(), 3);
}

TEST_F(Standards, ARejectedEntryStopsTheSaveAndARestoreForgetsEverything) {
    Screen sheet = modify_workshop();
    Grid grid = sheet.grid("dw_edit");
    const QStringList before = grid.texts("P0101");
    grid.enter(1, "P0101", "1").type(2, "P0101", "1.2.3");
    // The message names the column, and the sheet stays in modify so that the entry can be
    // corrected.
    save(sheet, "《岗位工资》输入有误");
    EXPECT_TRUE(sheet.is_enabled("pb_save"));

    clerk.expect_box("确定要放弃所作的修改吗?", Yes);
    sheet.click("pb_restore");
    EXPECT_EQ(grid.texts("P0101"), before);
    save(sheet.click("pb_modify"));
    // Zero also shows that the refused save did not write the valid 1 in the first row.
    EXPECT_EQ(stamped(), 0);
}

TEST_F(Standards, AMissingOneThatAnotherClerkHasStoredMeanwhileGetsNoSecondRow) {
    // The sheet must read an empty table, so that it treats every standard as missing, and the
    // rows return only after that. Adding them again would double each one, and the equal counts
    // rule that out.
    db.execute("CREATE TABLE theirs AS SELECT * FROM hr_payroll_grade; DELETE FROM hr_payroll_grade");
    Screen sheet = modify_workshop();
    db.execute("INSERT INTO hr_payroll_grade SELECT * FROM theirs");
    save(sheet, "已有其它用户");
    EXPECT_EQ(db.count("hr_payroll_grade"), db.count("theirs"));
}

TEST_F(Standards, AUnitThatCannotBeShownCannotBeSaved) {
    const auto all = db.count("hr_payroll_grade");
    const auto expect_refusal = [&](const QString& fault, const char* reason) {
        Screen sheet = open_sheet();
        // The sheet is already open when the fault is made, so it first shows up when the unit is
        // read.
        db.execute(fault);
        clerk.expect_box(HasSubstr(reason));
        sheet.click_item("tv_1", workshop).click("pb_modify");
        EXPECT_EQ(sheet.grid("dw_edit").row_count(), 0);
        // The grid is empty at this point. The save has to be refused and not taken as a save with
        // nothing to do.
        save(sheet, "不能保存");
        clerk.expect_box(HasSubstr("关闭前是否保存"), No);
        sheet.close();
    };

    // A code with a hyphen cannot serve as a column name, and the message gives the item's name so
    // that the clerk can find it.
    expect_refusal("UPDATE cd_payroll_item SET item_cd = '1-2' WHERE item_cd = 'P0102'", "级别工资");
    // Here the read itself fails, and the box has to pass on which column was the cause.
    expect_refusal("ALTER TABLE hr_payroll_grade RENAME COLUMN comments TO remarks", "comments");
    EXPECT_EQ(db.count("hr_payroll_grade"), all);
}

TEST_F(Standards, LastYearsAverageIsImportedIntoTheClickedColumn) {
    const int year = QDate::currentDate().year() - 1;
    db.execute("UPDATE hr_org_payroll SET year = 1990");
    // The runs were changed directly in the table, so the payroll months are refreshed before the
    // sheet looks for last year's pay.
    ASSERT_TRUE(refresh_all_payroll_months(db.connection()));
    Screen sheet = modify_workshop();
    Grid grid = sheet.grid("dw_edit");
    clerk.expect_box("当前单位没有历史数据!");
    sheet.click("pb_import");

    const auto id = [&](Row row) { return grid.control().GetItem(row, "emp_id"); };
    db.execute("UPDATE hr_org_payroll SET year = :year WHERE month = 1", {{"year", year}});
    db.execute("UPDATE hr_emp_payroll_item SET item_value = 12000.06 WHERE emp_id = :id", {{"id", id(1)}});
    db.execute("DELETE FROM hr_emp_payroll_item WHERE emp_id = :id", {{"id", id(2)}});
    ASSERT_TRUE(refresh_all_payroll_months(db.connection()));
    // There is history now, but no column has been clicked, so the import does not know where to
    // put the amounts.
    clerk.expect_box("请在导入数据前选择对应的列!");
    sheet.click("pb_import");

    const Value kept = stored(grid, 2, "P0102");
    // Typing here makes P0102 the clicked column. The 5 is then overwritten by the import.
    grid.type(1, "P0102", "5");
    clerk.expect_box(QString("系统将导入%1年的工资数据到级别工资列!").arg(year), Yes)
        .expect_box(HasSubstr("第2行" + grid.text(2, "emp_name").toStdString() + "的工资数据未能成功导入"));
    // The argument is evaluated before save runs, so the import's two boxes come up ahead of the
    // save's confirmation.
    save(sheet.click("pb_import"));
    // A twelfth of 12000.06 is 1000.005, which is rounded up to 1000.01.
    EXPECT_EQ(stored(grid, 1, "P0102"), 1000.01_dec);
    // An employee without pay last year keeps the old standard and is named in the box, and no
    // zero is written.
    EXPECT_EQ(stored(grid, 2, "P0102"), kept);
}

TEST_F(Standards, AnAmountIsPastedDownItsColumn) {
    Screen sheet = modify_workshop();
    Grid grid = sheet.grid("dw_edit");
    grid.type(1, "P0103", "88").right_click(1, "P0103");
    clerk.choose_popup("复制");
    grid.right_click(1, "P0103");
    clerk.choose_popup("粘贴（所有）");
    EXPECT_EQ(grid.texts("P0103").count("88.0"), grid.row_count());

    // From here on the menu, the row and the column to copy from are set on the window directly,
    // without a right click. Row 1 is the source and row 3 is selected with the control key, so
    // the paste has to reach row 3 and pass over row 2.
    auto& window = sheet.window<w_pr_emp_payroll_grade>();
    grid.enter(1, "P0101", "99").click_row(3, {.control = true});
    window.m_popmenu = std::make_unique<m_pop_copy_data>();
    window.m_popmenu->uf_init_dw(grid.control());
    window.il_currow = 1;
    window.is_copy_column = "P0101";
    // Each entry needs a popup of its own, and the copy must come first so that there is an amount
    // to paste.
    for (const char* entry : {"复制", "粘贴（任选）"})
        clerk.run([&] { window.m_popmenu->m_pop_copy.PopMenu(); }).choose_popup(entry);
    EXPECT_EQ(grid.text(3, "P0101"), "99.0");
    EXPECT_NE(grid.text(2, "P0101"), "99.0");
}

/// The version whose upgrade makes the standards' index by employee cover what a new run reads.
constexpr int version_before_covered_standards = 7;

/// A large unit's standards are as many rows as the amounts of its new run: a visit to each in its table, or
/// a sort of them all, would take longer than the rest of the reading.
TEST_F(Standards, SQLiteReadsThoseOfANewRunFromTheirIndexInOrderAlsoOnceUpgraded) {
    if (TestDatabase::dbms() != Dbms::SQLite)
        GTEST_SKIP() << "PostgreSQL plans by what the tables hold";
    // Takes the text from the DataStore itself, so a change to the real query is tested as well.
    const QString select = DataStore("d_pr_wages_grade_amounts_a").GetSQLSelect();
    const auto expect_read_from_index = [&] {
        QStringList steps;
        for (const SqlRow& step : db.rows("EXPLAIN QUERY PLAN " + select, {{"as_org_unit_id", "unit"}}))
            steps << step[3].text();
        const std::string plan = steps.join("; ").toStdString();
        // COVERING means that SQLite takes all the columns it needs from the index and does not
        // visit the table.
        EXPECT_THAT(plan,
                    HasSubstr("SEARCH hr_payroll_grade USING COVERING INDEX hr_payroll_grade_by_employee"));
        // SQLite reports a TEMP B-TREE when it has to sort, so its absence shows that the index
        // already gives the order.
        EXPECT_THAT(plan, testing::Not(HasSubstr("TEMP B-TREE")));
    };
    expect_read_from_index();

    // Takes the schema back to the state before the upgrade. The narrower index has the same name
    // as the covering one, so an upgrade that only checked whether the name exists would leave it
    // in place, and the second plan check would fail.
    db.execute("DROP INDEX hr_emp_ids_by_unit; DROP INDEX hr_payroll_grade_by_employee;"
               "CREATE INDEX hr_payroll_grade_by_employee ON hr_payroll_grade (emp_id, payroll_item_id);"
               "UPDATE sys_schema_version SET version = " +
               QString::number(version_before_covered_standards));
    ASSERT_TRUE(upgrade_schema(db.connection()));
    expect_read_from_index();
    EXPECT_EQ(db.value("SELECT version FROM sys_schema_version"), current_schema_version());
}

} // namespace
} // namespace riri
