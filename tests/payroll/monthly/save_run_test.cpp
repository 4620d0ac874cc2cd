/*
 * Saves, deletes, audits and closes wage runs through the wage sheet and checks what the tables
 * hold afterwards. The tests open the sheet with the fixture's helpers, type into dw_edit, name
 * the box that must follow, and compare stored() or all_rows() with a known state. The last suite
 * adds a second connection that deletes rows which a save refers to, before or after that save,
 * and expects the later of the two to be refused.
 */
#include "payroll/monthly/small_firm.h"

#include <future>

namespace riri {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shown when the run's modification_num has moved on since the sheet read it; a save and an audit
// both answer with it.
const auto conflict = HasSubstr("已有其它用户更新");

class SavingARun : public SmallFirm {};

TEST_F(SavingARun, AStationWageOneCentOverItsLimitIsRefusedEvenIfHidden) {
    Screen sheet = open_march().click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    // Rows follow the employee number. 王五 in row 3 has no limit at all, so his 88888 passes.
    edit.type(1, "p0101", "1500.26").type(2, "p0101", "2000.01").enter(3, "p0101", "88888");
    // The filter leaves only 王五 in the grid, so both amounts over their limits are out of sight
    // when the save checks them.
    search(sheet, "王五");
    save(sheet, "员工(张三)的标准岗资1500.26 元不能大于 1500.25 元 ,请修改该员工的数据!");

    // Row 1 is 张三 again, since the refusal has brought the hidden rows back. One offender is named
    // at a time: 李四 is reported only once 张三's amount is right.
    edit.type(1, "p0101", "1500.25");
    save(sheet, "员工(李四)的标准岗资2000.01 元不能大于 2000.00 元 ,请修改该员工的数据!");
    EXPECT_THAT(edit.selected_rows(), ElementsAre(2));
    EXPECT_EQ(edit.current_row(), 2);
    EXPECT_THAT(all_rows(), IsEmpty());

    edit.enter(2, "p0101", "2000");
    search(sheet, "张三");
    save(sheet);
    EXPECT_THAT(stored("P0101"), ElementsAre("1500.25", "2000", "88888"));
    // One run, three employees, and four items for each of them.
    EXPECT_EQ(all_rows().size(), 1 + 3 + 12);

    // A station wage of 0 is a limit of its own, whereas the NULL before it fell back to the 2000
    // of her station.
    db.execute("UPDATE hr_emp SET station_wage = 0 WHERE row_id = 'li'");
    save(sheet.click("pb_modify"), HasSubstr("(李四)的标准岗资2000.00 元不能大于 0.00 元"));
}

TEST_F(SavingARun, ATotalOneCentOverTheBudgetIsRefusedButBlocksNoDeletion) {
    db.execute("UPDATE cd_org_unit SET month_station = 6000");
    Screen sheet = open_march().click("pb_add");
    Grid edit = sheet.grid("dw_edit");
    // The budget applies to the sum over the unit, with an empty amount adding nothing: 3000 +
    // 3000.01 = 6000.01, one cent over 6000.
    edit.type(1, "p0134", "3000").type(2, "p0134", "").enter(3, "p0134", "3000.01");
    search(sheet, "张三");
    save(sheet, "该部门月度基本工资总额6000.01 元不能大于 6000 元 ,请修改数据!");
    EXPECT_THAT(all_rows(), IsEmpty());

    // 3000 + 3000 is exactly the budget, which is allowed. The empty amount is stored as empty,
    // not as 0.
    edit.type(3, "p0134", "3000");
    save(sheet);
    EXPECT_THAT(stored("P0134"), ElementsAre("3000", "", "3000"));
    EXPECT_EQ(all_rows().size(), 1 + 3 + 12);

    save(sheet.click("pb_add"));
    // The stored run's 6000 is now far over the budget, yet the deletion does not ask about it.
    db.execute("UPDATE cd_org_unit SET month_station = 1");
    remove(sheet);
    EXPECT_EQ(edit.text(1, "p0134"), "3000.0");
}

TEST_F(SavingARun, WhateverFailsNothingIsStoredAndTheRunCanBeSavedAgain) {
    Screen sheet = open_saved_run().click("pb_add");
    // One run is stored and a second exists only in the sheet, so each failed save below must
    // leave just the first.
    const QStringList before = all_rows();
    // `spoil` makes one step of the save fail, `mend` undoes it, and `message` is part of the box
    // expected in between. Both unique indexes can be created while a single run is stored; the
    // second run breaks them by repeating the first one's employees and items, or its state.
    const struct {
        const char* spoil;
        const char* mend;
        const char* message;
    } cases[] = {
        {"ALTER TABLE hr_emp RENAME station_wage TO gone", "ALTER TABLE hr_emp RENAME gone TO station_wage",
         "station_wage"},
        {"ALTER TABLE cd_org_unit RENAME month_station TO gone",
         "ALTER TABLE cd_org_unit RENAME gone TO month_station", "month_station"},
        {"CREATE UNIQUE INDEX once ON hr_emp_payroll_item (emp_id, payroll_item_id)", "DROP INDEX once",
         "重复"},
        {"CREATE UNIQUE INDEX once ON hr_org_payroll (closed_flg)", "DROP INDEX once", "重复"},
        {"ALTER TABLE hr_payroll_month_stat RENAME emp_count TO gone",
         "ALTER TABLE hr_payroll_month_stat RENAME gone TO emp_count", "emp_count"},
    };
    // The schema is mended before the comparison so that the next case starts from an intact one.
    // The sheet keeps its unsaved run through all the failures.
    for (const auto& [spoil, mend, message] : cases) {
        db.execute(spoil);
        save(sheet, HasSubstr(message));
        db.execute(mend);
        EXPECT_EQ(all_rows(), before) << spoil;
    }

    sheet.grid("dw_edit").type(3, "p0101", "99999999999999999999");
    save(sheet, "金额有误，请重新输入。");
    // Unlike the amount before, this one can be read as a number, but it has more digits than the
    // 15 allowed.
    sheet.grid("dw_edit").type(3, "p0101", "99999999999999.99");
    save(sheet, HasSubstr("99999999999999.99 超过 15 位"));
    EXPECT_EQ(all_rows(), before);

    sheet.grid("dw_edit").type(3, "p0101", "9");
    save(sheet);
    // Sorted by employee, then by run: 王五 has 0 in the first run and 9 in the second.
    EXPECT_THAT(stored("P0101"), ElementsAre("1500.25", "1500.25", "2000", "2000", "0", "9"));
    // Exactly twice the rows, so the failed attempts have left nothing behind.
    EXPECT_EQ(all_rows().size(), 2 * before.size());
}

/// Another clerk removes what a new run names while it is being made: the database refuses its rows.
TEST_F(SavingARun, ARunOfAnEmployeeOrItemThatIsGoneMeanwhileIsRefused) {
    for (const char* remove : {"DELETE FROM hr_emp WHERE row_id = 'wang'",
                               "DELETE FROM cd_payroll_cfg_item WHERE payroll_item_id = 'P0170';"
                               "DELETE FROM cd_payroll_item WHERE row_id = 'P0170'"}) {
        SCOPED_TRACE(remove);
        // The run is added before the deletion, so the sheet still holds the row that is about to
        // go. The deletions add up: in the second round 'wang' is already gone, and only the item
        // can be what is refused.
        Screen sheet = open_march().click("pb_add");
        db.execute(remove);
        save(sheet, HasSubstr("该记录正在被其它数据使用，或者它引用的数据已不存在。"));
        EXPECT_THAT(all_rows(), IsEmpty());
        // The refused run is still unsaved, so closing asks about it; No drops it.
        clerk.expect_box(HasSubstr("关闭前是否保存"), No);
        sheet.close();
    }
}

TEST_F(SavingARun, OnlyChangedAmountsAreWrittenAndACellWithoutARowGetsOne) {
    Screen sheet = open_saved_run();
    db.execute(
        "DELETE FROM hr_emp_payroll_item WHERE emp_id = 'wang' AND payroll_item_id IN ('P0105', 'P0170')");
    // The typed 1 gives the restore something to discard. Restoring reads the run again, and the
    // sheet then knows that two of 王五's amounts have no row.
    sheet.click("pb_modify").grid("dw_edit").type(1, "p0170", "1");
    restore(sheet);
    Grid edit = sheet.grid("dw_edit");
    // (1500.25 + 200) * 0.9 = 1530.225, stored as 1530.23 and shown with one decimal. 王五's cell is
    // empty because its row is gone.
    EXPECT_THAT(edit.texts("p0170"), ElementsAre("1530.2", "1800.0", ""));

    sheet.click("pb_modify");
    // 李四's amount has a row, which is updated; 王五's has none, so one is inserted.
    edit.type(2, "p0105", "").type(3, "p0105", "5.55");
    save(sheet);
    EXPECT_THAT(stored("P0105"), ElementsAre("200", "", "5.55"));
    // 王五's P0170 was left alone, and an untouched cell without a row does not get one.
    EXPECT_THAT(stored("P0170"), ElementsAre("1530.23", "1800"));
    EXPECT_THAT(
        db.lines("SELECT emp_id, payroll_item_id FROM hr_emp_payroll_item WHERE modification_num <> 0"),
        ElementsAre("li|P0105"));
    // 12 amounts less the 2 deleted plus the 1 inserted. The run itself is at version 1 after its
    // second save.
    EXPECT_EQ(db.count("hr_emp_payroll_item WHERE created_by = 'admin' AND "
                       "org_payroll_id = (SELECT row_id FROM hr_org_payroll WHERE modification_num = 1)"),
              11);
}

// The amounts and employees of a run are read without their stamps, which a save still writes as it did.
TEST_F(SavingARun, ASaveStampsTheRowsThatItWritesAndNoOthers) {
    // Puts one condition to both tables: amounts first, employees second.
    const auto count = [&](const QString& condition) {
        return std::pair<int, int>(db.count("hr_emp_payroll_item WHERE " + condition),
                                   db.count("hr_emp_payroll WHERE " + condition));
    };
    Screen sheet = open_saved_run();
    EXPECT_EQ(count("created IS NOT NULL AND last_upd = created AND created_by = 'admin' AND "
                    "last_upd_by = 'admin' AND modification_num = 0"),
              std::pair(12, 3));

    // An old time and another user's name make a stamp of the next save recognisable, even if it
    // follows the first within the same second.
    const QString earlier = "'2010-01-02 03:04:05'";
    db.execute("UPDATE hr_emp_payroll_item SET created = " + earlier + ", last_upd = " + earlier +
               ", created_by = 'maker', last_upd_by = 'maker';"
               "UPDATE hr_emp_payroll SET created = " +
               earlier + ", last_upd = " + earlier + ", created_by = 'maker', last_upd_by = 'maker'");
    sheet.click("pb_modify").grid("dw_edit").type(3, "p0101", "9");
    save(sheet);
    const QString untouched = "created = " + earlier + " AND last_upd = " + earlier +
                              " AND created_by = 'maker' AND last_upd_by = 'maker'";
    // Only 王五's P0101 was changed, so 11 of the 12 amounts and all 3 employees keep their stamps.
    EXPECT_EQ(count(untouched + " AND modification_num = 0"), std::pair(11, 3));
    // The changed amount keeps who created it and when; only its last update and its version move
    // on.
    EXPECT_EQ(count("created = " + earlier + " AND created_by = 'maker' AND last_upd > " + earlier +
                    " AND last_upd_by = 'admin' AND modification_num = 1"),
              std::pair(1, 0));
}

TEST_F(SavingARun, AFailedDeletionLeavesNothingForALaterSave) {
    Screen sheet = open_saved_run();
    sheet.click("pb_add").grid("dw_edit").type(3, "p0101", "9");
    save(sheet);
    // The foreign key of `posting` holds both runs, so the database refuses to delete either.
    db.execute("CREATE TABLE posting (run VARCHAR(15) REFERENCES hr_org_payroll);"
               "INSERT INTO posting SELECT row_id FROM hr_org_payroll");
    remove(sheet, _);
    EXPECT_EQ(sheet.grid("dw_grid").current_row(), 2);
    EXPECT_EQ(sheet.grid("dw_edit").text(3, "p0101"), "9.0");

    db.execute("DROP TABLE posting");
    // If the failed deletion had left anything pending in the sheet, this save would carry it out
    // and fewer than two full runs would remain.
    save(sheet.click("pb_modify"));
    EXPECT_EQ(all_rows().size(), 2 * (1 + 3 + 12));
}

TEST_F(SavingARun, ARunThatAnotherClerkHasPassedOrChangedStaysAsTheyLeftIt) {
    Screen sheet = open_saved_run();
    // Changes the state and raises the version as another clerk's save would, then returns the
    // rows as that clerk left them.
    const auto meanwhile = [&](const QString& state) {
        db.execute("UPDATE hr_org_payroll SET closed_flg = :state, modification_num = modification_num + 1",
                   {{"state", state}});
        return all_rows();
    };

    sheet.click("pb_modify").grid("dw_edit").type(3, "p0101", "9");
    QStringList theirs = meanwhile("N");
    save(sheet, conflict);
    EXPECT_EQ(all_rows(), theirs);
    // Reads the run with its new version, so that the next conflict comes from the next change
    // alone.
    restore(sheet);

    theirs = meanwhile("N");
    audit(sheet, Yes, conflict);
    EXPECT_EQ(sheet.grid("dw_grid").text(1, "closed_flg"), "未审核");
    EXPECT_EQ(all_rows(), theirs);

    sheet.click("pb_modify").grid("dw_edit").type(3, "p0101", "9");
    // State and version have both changed here, and the box names the state: a passed run is
    // reported as passed, not as a conflict.
    theirs = meanwhile("Y");
    save(sheet, "本月工资已审核，不可修改。");
    EXPECT_EQ(all_rows(), theirs);

    // The sheet has to read the run as 'C' first; it then believes that it may delete, and the 'Y'
    // set behind its back must stop it.
    meanwhile("C");
    restore(sheet);
    theirs = meanwhile("Y");
    remove(sheet, "本月工资已审核，不可删除。");
    EXPECT_EQ(all_rows(), theirs);
    EXPECT_EQ(sheet.grid("dw_grid").text(1, "closed_flg"), "审核通过");
}

TEST_F(SavingARun, OnlyASavedRunIsAuditedAndOnlyAnAuditReopensIt) {
    // The state of the one run that this test stores.
    const auto state = [&] { return db.value("SELECT closed_flg FROM hr_org_payroll"); };
    Screen sheet = open_march().click("pb_add");
    clerk.expect_box(HasSubstr("请先保存"));
    sheet.click("pb_audit");
    EXPECT_THAT(all_rows(), IsEmpty());
    save(sheet);

    // No to the first question ends the audit before it asks for a verdict, and the state stays
    // 'N'.
    clerk.expect_box(HasSubstr("是否需要进行审核"), No);
    sheet.click("pb_audit");
    EXPECT_EQ(state(), "N");
    audit(sheet, Yes, "审核通过!");
    EXPECT_EQ(state(), "Y");
    // Auditing a passed run again with No is what takes it from 'Y' to 'C'; saving a modification
    // then takes it from 'C' to 'N'.
    audit(sheet, No);
    EXPECT_EQ(state(), "C");
    save(sheet.click("pb_modify"));
    EXPECT_EQ(state(), "N");
    audit(sheet, No);
    EXPECT_EQ(state(), "C");
    remove(sheet);
    EXPECT_THAT(all_rows(), IsEmpty());
    EXPECT_EQ(sheet.grid("dw_edit").row_count(), 0);
}

TEST_F(SavingARun, ClosingSavesItOrStaysOpen) {
    const auto question = HasSubstr("关闭前是否保存");
    Screen sheet = open_march().click("pb_add");
    // One cent over 张三's limit, so the save that the closing starts is refused and the window has
    // to stay.
    sheet.grid("dw_edit").type(1, "p0101", "1500.26");
    clerk.expect_box(question, Yes).expect_box(HasSubstr("不能大于"));
    sheet.close();
    EXPECT_THAT(all_rows(), IsEmpty());

    sheet.grid("dw_edit").type(1, "p0101", "1400");
    clerk.expect_box(question, Yes).expect_box("保存成功");
    sheet.click("pb_exit");
    EXPECT_FALSE(sheet.is_open());
    // The amounts not typed are the standards that adding the run filled in: 2000 for 李四, and 0
    // for 王五, who has none.
    EXPECT_THAT(stored("P0101"), ElementsAre("1400", "2000", "0"));
}

TEST_F(SavingARun, AClerkWithoutTheAuditRightCanNeverPassIt) {
    // The rights listed include neither auditing nor deleting, so both buttons must stay disabled,
    // even after a save.
    add_user("keyer", {{"m_pr_emp_payroll", "use retrieve entry update"}});
    log_in_again("keyer");
    Screen sheet = open_march();
    EXPECT_FALSE(sheet.is_enabled("pb_audit"));
    EXPECT_FALSE(sheet.click("pb_add").is_enabled("pb_audit"));
    save(sheet);
    EXPECT_FALSE(sheet.is_enabled("pb_audit"));
    EXPECT_FALSE(sheet.is_enabled("pb_delete"));
}

/// What another connection of the program removes while a run is saved, in each order.
struct Removal {
    // Becomes part of the test's name; the test also compares it with "line" to prepare that case.
    const char* what;
    // Run as a script, since it may hold two statements. The row that refers to another is deleted
    // first.
    const char* sql;
};
const Removal removals[] = {
    {"employee", "DELETE FROM hr_emp WHERE row_id = 'wang'"},
    {"item", "DELETE FROM cd_payroll_cfg_item WHERE payroll_item_id = 'P0170';"
             "DELETE FROM cd_payroll_item WHERE row_id = 'P0170'"},
    // With the amounts of his that it knows of.
    {"line", "DELETE FROM hr_emp_payroll_item WHERE emp_id = 'wang' AND payroll_item_id <> 'P0105';"
             "DELETE FROM hr_emp_payroll WHERE emp_id = 'wang'"},
};

/// On a database whose sessions would work at a higher level of isolation than the checks of a save are
/// written for; whether the removal comes first.
class SavingWhileAnotherRemoves : public SmallFirm,
                                  public testing::WithParamInterface<std::tuple<const char*, Removal, bool>> {
protected:
    // PostgreSQL applies a database's default to sessions that start later, so it is set before
    // the test connects its own.
    SavingWhileAnotherRemoves() {
        if (TestDatabase::dbms() == Dbms::PostgreSQL)
            db.execute(QString("ALTER DATABASE \"%1\" SET default_transaction_isolation = '%2'")
                           .arg(db.settings().database, std::get<0>(GetParam())));
    }
};

TEST_P(SavingWhileAnotherRemoves, WhoeverComesSecondIsRefusedAndNothingNamesWhatIsGone) {
    if (TestDatabase::dbms() != Dbms::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one writer in at a time";
    const auto& [level, removal, removed_first] = GetParam();
    Screen sheet = open_march();
    if (removal.what == std::string_view("line")) {
        // 王五's line stays without his performance pay, which the save then adds.
        save(sheet.click("pb_add").click("pb_calc"));
        db.execute("DELETE FROM hr_emp_payroll_item WHERE emp_id = 'wang' AND payroll_item_id = 'P0105'");
        // Typing and restoring makes the sheet read the run again, so it will insert the missing
        // amount rather than update it.
        sheet.click("pb_modify").grid("dw_edit").type(1, "p0170", "1");
        restore(sheet);
        sheet.click("pb_modify").grid("dw_edit").type(3, "p0105", "5.55");
    } else {
        sheet.click("pb_add");
    }
    const QStringList before = all_rows();

    // `watcher` has its own connection because a second thread polls with it while `other` holds
    // its transaction open.
    Transaction other, watcher;
    db.connect(other);
    db.connect(watcher);
    TransactionGuard removing(other);
    if (removed_first) {
        ASSERT_TRUE(other.execute_script(removal.sql));
        std::atomic<bool> saved = false;
        // The save blocks this thread until the removal commits, so another thread has to commit.
        // It waits until some session is seen waiting for a lock, or until `saved` shows that the
        // save ended without waiting.
        auto committed = std::async(std::launch::async, [&] {
            while (!saved && watcher.select_value("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                                  "current_database() AND wait_event_type = 'Lock'")
                                     .integer() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return removing.commit();
        });
        save(sheet,
             testing::AnyOf(HasSubstr("该记录正在被其它数据使用"), HasSubstr("其它用户正在使用这些数据")));
        // Set before get(), or the loop could run for ever if no session ever waited.
        saved = true;
        EXPECT_TRUE(committed.get());
        EXPECT_EQ(db.count("hr_emp_payroll_item WHERE item_value = 5.55"), 0);
        // Announced for the close at the end, which asks because the refused save is still
        // pending.
        clerk.expect_box(HasSubstr("关闭前是否保存"), No);
    } else {
        // Its snapshot, at a higher level, would be taken here.
        ASSERT_FALSE(other.select_value("SELECT count(*) FROM hr_emp_payroll_item").is_null());
        save(sheet);
        // The snapshot of `other` is older than the saved rows, yet the foreign key check finds
        // them and refuses the removal.
        EXPECT_FALSE(other.execute_script(removal.sql));
        EXPECT_EQ(other.error, SqlError::ForeignKey);
        EXPECT_NE(all_rows(), before);
    }
    EXPECT_EQ(run_rows_naming_nothing(db), 0);
    sheet.close();
}

// Spaces are replaced because a test name may not contain them: "repeatable read", "line" and true
// give repeatable_read_line_removed_first.
std::string race_name(const testing::TestParamInfo<SavingWhileAnotherRemoves::ParamType>& info) {
    const auto& [level, removal, removed_first] = info.param;
    return QString("%1_%2_%3")
        .arg(level, removal.what, removed_first ? "removed_first" : "saved_first")
        .replace(' ', '_')
        .toStdString();
}

// Two levels, three removals and both orders make 12 tests.
INSTANTIATE_TEST_SUITE_P(AtEachLevel, SavingWhileAnotherRemoves,
                         testing::Combine(testing::Values("repeatable read", "serializable"),
                                          testing::ValuesIn(removals), testing::Bool()),
                         race_name);

} // namespace
} // namespace riri
