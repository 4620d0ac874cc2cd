/*
 * Takes sheets through browsing, editing, saving, restoring, deleting, querying and closing, and
 * compares the screen with the rows in the database. The AnySheet tests run once for each entry of
 * kinds, so they may rely only on what those windows have in common; the tests after them cover
 * the behaviour of single windows. Boxes are announced with expect_box before the action that
 * raises them. w_course_extended notes the steps of its saves, which shows their order and whether
 * a transaction was open.
 */
#include "framework/frame/microhelp.h"
#include "sheets/courses.h"

namespace riri {
namespace {

struct Kind {
    const char* name;
    void (*open)();
    // The control that lists the courses and the one they are edited in. The grid sheet names
    // dw_mgrid for both, so there a check on list also sees what was typed into entry.
    const char* list;
    const char* entry;
};

// GoogleTest finds this function through the type's namespace, and PrintToStringParamName makes
// the test's name from what it writes. Names in kinds must therefore be unique and hold only
// letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

const Kind kinds[] = {
    {"Grid", [] { Open<w_course_grid>(); }, "dw_mgrid", "dw_mgrid"},
    {"Form", [] { Open<w_course_form>(); }, "dw_grid", "dw_form"},
    {"Detail", [] { Open<w_course_lessons>(); }, "dw_grid", "dw_form"},
    {"DetailPages", [] { Open<w_course_pages>(); }, "dw_grid", "dw_form"},
};

class AnySheet : public Courses, public testing::WithParamInterface<Kind> {
protected:
    Screen open_sheet() {
        db.execute("INSERT INTO test_pupil (row_id, course_id, name) VALUES ('p', 'a', '王明')");
        return clerk.run(GetParam().open).active_sheet();
    }

    // Members are initialised in the order of their declaration, so sheet must stay ahead of list
    // and entry, which are looked up in it.
    Screen sheet = open_sheet();
    Grid list = sheet.grid(GetParam().list);
    Grid entry = sheet.grid(GetParam().entry);
};

INSTANTIATE_TEST_SUITE_P(Sheets, AnySheet, testing::ValuesIn(kinds), testing::PrintToStringParamName());

TEST_P(AnySheet, ARestoreAndARefusedDeletionLeaveNothingForALaterSave) {
    EXPECT_EQ(usable_buttons(sheet), browsing);
    EXPECT_FALSE(list.is_editable(1, "name"));
    sheet.inspect();

    sheet.click("pb_add");
    EXPECT_EQ(usable_buttons(sheet), editing);
    EXPECT_EQ(sheet.focused(), GetParam().entry);
    sheet.type_keys("D");
    save_refused(sheet, "{名称}不能为空");
    // No keeps the edit, so the typed D must still stand in the entry; the restore after it brings
    // the sheet back to browsing.
    clerk.expect_box("确定要放弃所作的修改吗?", No);
    sheet.click("pb_restore");
    EXPECT_EQ(entry.text("code"), "D");
    restore(sheet);
    EXPECT_EQ(usable_buttons(sheet), browsing);

    list.click_row(2);
    remove_refused(sheet, "");
    // A refused deletion must leave the row in its old place, current and selected, and not merely
    // in the database.
    EXPECT_EQ(list.texts("code"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(list.current_row(), 2);
    EXPECT_EQ(list.selected_rows(), std::vector{2});

    list.click_row(1);
    sheet.click("pb_modify");
    entry.type("name", "消防");
    sheet.inspect(sheet.window().ClassName() + "_editing");
    // This save is where leftovers would show: neither the abandoned D nor the refused deletion of
    // B may go out with the new name of A.
    save(sheet);
    EXPECT_EQ(usable_buttons(sheet), browsing);
    EXPECT_EQ(courses(), "A|消防 B|焊接 C|会计");
    EXPECT_EQ(details(), first_lessons);

    db.execute("DELETE FROM test_lesson");
    list.click_row(3);
    clerk.expect_box("确认删除本记录吗?", No);
    sheet.click("pb_delete");
    remove(sheet);
    EXPECT_EQ(courses(), "A|消防 B|焊接");
    EXPECT_EQ(list.texts("code"), QStringList({"A", "B"}));
}

TEST_P(AnySheet, TheSecondOfTwoClerksOverwritesNothingAndIsAskedOnClosing) {
    const QString closing = "窗口将被关闭，关闭前是否保存数据？";
    sheet.click("pb_modify");
    entry.type("name", "消防");
    // Changes the row underneath the open sheet, as a second clerk would. The sheet still holds
    // the row as it was read, so its save must be refused instead of replacing 急救.
    db.execute("UPDATE test_course SET name = '急救', modification_num = 1 WHERE code = 'A'");
    save_refused(sheet, "已有其它用户更新");

    // The three answers in turn: Cancel keeps the sheet open, Yes tries to save, meets the same
    // conflict and keeps it open with the edit, and No closes it and drops the edit.
    clerk.expect_box(closing, Cancel);
    sheet.click("pb_exit");
    clerk.expect_box(closing, Yes).expect_box(testing::HasSubstr("已有其它用户更新"));
    sheet.close();
    EXPECT_EQ(entry.text("name"), "消防");
    clerk.expect_box(closing, No);
    sheet.close();
    EXPECT_FALSE(sheet.is_open());
    EXPECT_EQ(courses(), "A|急救 B|焊接 C|会计");

    // list and entry belong to the sheet that has just closed, so the edit looks up its grid in
    // the reopened one. That one has read the row afresh, and its save goes through.
    sheet = clerk.run(GetParam().open).active_sheet();
    sheet.click("pb_modify").grid(GetParam().entry).type("name", "消防");
    clerk.expect_box(closing, Yes);
    sheet.click("pb_exit");
    EXPECT_FALSE(sheet.is_open());
    EXPECT_EQ(courses(), "A|消防 B|焊接 C|会计");
}

TEST_P(AnySheet, TheQueriedAndSortedListIsWhatIsPrintedAndEdited) {
    shortcut(sheet, "f8");
    // Each double click adds a condition on the code. Joined by 或 they read C or A, which two of
    // the three courses meet, hence the 2 in the box.
    clerk.dialog().double_click_item("lv_1", "代码").double_click_item("lv_1", "代码");
    Grid conditions = clerk.dialog().grid("dw_filter");
    conditions.type(1, "colvalue1", "C").pick(1, "and_or", "或").type(2, "colvalue1", "A");
    clerk.expect_box("共有2条记录满足条件，是否继续查询？", Yes);
    clerk.dialog().click("pb_ok");
    EXPECT_EQ(list.texts("code"), QStringList({"A", "C"}));
    EXPECT_EQ(usable_buttons(sheet), browsing);

    clerk.run([&] { sheet.window().TriggerEvent("ue_sort"); });
    clerk.dialog().double_click_item("lv_1", "代码").grid("dw_filter").pick("asc_desc", "降");
    clerk.dialog().click("pb_ok");
    EXPECT_EQ(list.texts("code"), QStringList({"C", "A"}));

    sheet.click("pb_print");
    EXPECT_EQ(clerk.dialog().grid("dw_print").texts("code"), QStringList({"C", "A"}));
    clerk.dialog().click("pb_exit");

    shortcut(sheet, "f6");
    // The edit lands on A, which the descending sort has put second, and the save must reach that
    // record and not C in the first row.
    entry.type("name", "消防");
    clerk.expect_box("是否保存数据？", Yes);
    shortcut(sheet, "f2");
    EXPECT_EQ(courses(), "A|消防 B|焊接 C|会计");
    EXPECT_EQ(details(), first_lessons);
}

TEST_F(Courses, AGridIsLockedWhileBrowsingAndKeepsItsOwnProtectionWhileEditing) {
    auto sheet = open<w_course_grid>();
    auto list = sheet.grid("dw_mgrid");
    // The expression after the tab gives 0 where row_id is null and 1 elsewhere: code is open in
    // the new fourth row and protected in the first. The name stays closed even in the new row.
    // Modify answers with an empty string when it succeeds.
    ASSERT_EQ(list.control().Modify("code.protect='0~tif(isnull(row_id), 0, 1)' name.edit.displayonly=yes"),
              "");
    sheet.click("pb_add");
    EXPECT_TRUE(list.is_editable(4, "code"));
    EXPECT_FALSE(list.is_editable(1, "code"));
    EXPECT_FALSE(list.is_editable(4, "name"));
    restore(sheet);
    EXPECT_EQ(list.control().Describe("datawindow.readonly"), "yes");
}

TEST_F(Courses, ShortcutsWorkOnlyTheButtonsThatTheClerkCouldClick) {
    auto sheet = open<w_course_grid>();
    auto list = sheet.grid("dw_mgrid");
    // F2 and F3 stand for saving and restoring, which a browsing sheet does not offer, and
    // pb_modify is hidden before F6, so none of the three may change the status.
    shortcut(sheet, "f2");
    shortcut(sheet, "f3");
    sheet.control("pb_modify").Hide();
    shortcut(sheet, "f6");
    // Neither do the hooks that no sheet has taken up.
    const Row rows = list.row_count();
    for (const char* hook : {"ue_query_detail", "ue_paste"})
        clerk.run([&] { EXPECT_TRUE(sheet.window().TriggerEvent(hook)) << hook; });
    EXPECT_EQ(usable_buttons(sheet), browsing);
    EXPECT_EQ(list.row_count(), rows);

    // Both events are queued before either runs. The first adds a row and starts editing, so the
    // second must find adding closed: 4 rows, not 5.
    clerk.run([&] {
        sheet.window().PostEvent("ue_cm_shortcut_f5");
        sheet.window().PostEvent("ue_cm_shortcut_f5");
    });
    EXPECT_EQ(list.row_count(), 4);
    shortcut(sheet, "f8");
    list.type("code", "D").type("name", "电工");
    clerk.expect_box("是否保存数据？", Yes);
    shortcut(sheet, "f2");
    // The clerk typed only the code and the name; the other two values are filled in without being
    // typed.
    EXPECT_EQ(db.lines("SELECT name, created_by, modification_num FROM test_course WHERE code = 'D'"),
              QStringList{"电工|admin|0"});

    // A reference rather than a copy, so that each check below sees the text as it then stands.
    const QString& microhelp = clerk.frame().window<w_bare_frame>().microhelp;
    clerk.run([] { setmicrohelp("计算完毕。"); });
    EXPECT_EQ(microhelp, "计算完毕。");
    sheet.control("pb_exit").SetFocus();
    sheet.press(Key::Enter);
    EXPECT_FALSE(sheet.is_open());
    EXPECT_EQ(microhelp, "");
}

TEST_F(Courses, TheFormFollowsTheListAndKeepsItsRowWhileEditing) {
    auto sheet = open<w_course_form>();
    auto list = sheet.grid("dw_grid");
    auto form = sheet.form("dw_form");
    list.click_row(2);
    sheet.select_page("tab_single", "编辑");
    EXPECT_EQ(form.text("code"), "B");
    EXPECT_FALSE(form.is_editable("name"));
    // Scrolling the form must move the list as well, from row 2 to row 3: the two follow each
    // other in both directions.
    clerk.run([&] { form.control().ScrollNextRow(); });
    EXPECT_EQ(list.current_row(), 3);

    // While editing, neither PageUp nor the tab of the list may leave the row, so the form stays
    // on C and the page on 编辑.
    sheet.click("pb_modify").press(Key::PageUp).select_page("tab_single", "浏览");
    EXPECT_EQ(form.text("code"), "C");
    EXPECT_EQ(sheet.text("tab_single"), "编辑");
    restore(sheet);

    // No course has the code Z, so the list is empty. Deleting must then end on the browsing page
    // without touching the database.
    filter(list, "code = 'Z'");
    sheet.select_page("tab_single", "编辑").click("pb_modify");
    remove(sheet);
    EXPECT_EQ(sheet.text("tab_single"), "浏览");
    EXPECT_EQ(usable_buttons(sheet), browsing);
    EXPECT_EQ(courses(), first_courses);
}

struct w_course_apart : w_course_form {
    // The form gets rows of its own instead of the list's, so the course saved below does not
    // appear in the list, whose count stays 0.
    w_course_apart() { ib_sharedata = false; }
};

TEST_F(Courses, AFormWithRowsOfItsOwnAddsToAnEmptyListAndHearsF11) {
    db.execute("DELETE FROM test_exam; DELETE FROM test_lesson; DELETE FROM test_course");
    auto sheet = open<w_course_apart>();
    auto form = sheet.form("dw_form");
    // The clerk types only the code. The name comes from this handler, so the saved "D|电工" proves
    // that F11 arrived as a click on a button of the form.
    form.control().on_buttonclicked.extend([&] { form.control().SetItem(1, "name", "电工"); });
    sheet.click("pb_add").type_keys("D");
    shortcut(sheet, "f11");
    save(sheet);
    EXPECT_EQ(courses(), "D|电工");
    EXPECT_EQ(sheet.grid("dw_grid").row_count(), 0);
}

/// Uses every step of a save, and writes each course that it saves into a second store.
struct w_course_extended : w_course_form {
    w_course_extended() {
        ib_allowlineedit = true;
        join_save(lessons);
    }

    [[nodiscard]] int ue_preadd() override { return step("preadd"); }
    void fill_new_row(Row row) override { dw_grid.SetItem(row, "name", "新课程"); }
    [[nodiscard]] int check_before_save() override { return step("check"); }
    [[nodiscard]] int before_updates() override { return step("before"); }
    // Adds a lesson only while the store is empty, so a save repeated after a refusal does not add
    // a second one. The lesson takes its course_id from the form's current row, which must have
    // its row_id by then.
    [[nodiscard]] int ue_detail_save() override {
        if (!is_deleting() && lessons.RowCount() == 0) {
            lessons.InsertRow();
            lessons.SetItem(1, "row_id", "first");
            lessons.SetItem(1, "course_id", dw_form.GetItem(dw_form.GetRow(), "row_id"));
            lessons.SetItem(1, "name", "导论");
        }
        return 1;
    }
    // Runs on the sheet's own connection, so what it changes is committed or rolled back with the
    // save. If the statement fails, the result is -1 and "after" is not noted.
    [[nodiscard]] int after_updates() override { return sqlca.execute(last_statement) ? step("after") : -1; }
    void after_commit(Change change) override { note(change == Change::Delete ? "deleted" : "saved"); }
    void after_failure() override { note("failed"); }
    void dw_grid_rowfocuschanged(Row) override { EXPECT_FALSE(sqlca.in_transaction()); }

    // Brackets mark a step noted while a transaction is open. "check [before] [after] saved" thus
    // says that the check came before the transaction and the last note after its end.
    void note(const QString& name) { steps << (sqlca.in_transaction() ? "[" + name + "]" : name); }
    int step(const QString& name) {
        note(name);
        return name == refusing ? refuse("不行") : 1;
    }
    // Empties the list as it hands it over; the tests also call it just to drop old notes.
    QString noted() { return std::exchange(steps, {}).join(' '); }

    DataStore lessons{"d_test_lesson"};
    QString last_statement = "DELETE FROM test_pupil";
    QString refusing;
    QStringList steps;
};

TEST_F(Courses, ADescendantsStepsAreAPartOfTheOneTransaction) {
    auto sheet = open<w_course_extended>();
    auto& window = sheet.window<w_course_extended>();
    window.refusing = "preadd";
    clerk.expect_box("不行");
    sheet.click("pb_add");
    EXPECT_EQ(usable_buttons(sheet), browsing);

    window.refusing = "check";
    sheet.click("pb_add").type_keys("D");
    EXPECT_EQ(sheet.focused(), "dw_grid");
    save_refused(sheet, "不行");
    // The first preadd is left from the refused add above, since the notes have not been taken in
    // between.
    EXPECT_EQ(window.noted(), "preadd preadd check failed");
    window.refusing = "after";
    save_refused(sheet, "不行");
    EXPECT_EQ(window.noted(), "check [before] [after] failed");
    window.refusing = "";
    window.last_statement = "DELETE FROM no_such_table";
    save_refused(sheet, "no_such_table");
    EXPECT_EQ(courses(), first_courses);
    EXPECT_EQ(details(), first_lessons);

    window.last_statement = "DELETE FROM test_pupil";
    window.noted();
    // After the refused saves the lesson must still count as new, or this save would not insert
    // it. Only now may its ModifiedCount fall to 0.
    save(sheet);
    EXPECT_EQ(window.noted(), "check [before] [after] saved");
    EXPECT_EQ(details(), first_lessons + " D|导论");
    EXPECT_EQ(window.lessons.ModifiedCount(), 0);

    // With the lesson gone from the database, the change to 绪论 finds no row to update. The whole
    // save is refused, and restoring must reset the joined store too.
    db.execute("DELETE FROM test_lesson");
    sheet.click("pb_modify");
    window.lessons.SetItem(1, "name", "绪论");
    save_refused(sheet, "已被修改或删除");
    restore(sheet);
    EXPECT_EQ(window.lessons.ModifiedCount(), 0);

    window.noted();
    window.refusing = "after";
    remove_refused(sheet, "不行");
    EXPECT_EQ(courses(), first_courses + " D|新课程");
    // Deleting does not go through check_before_save: the refusal set here has no effect, and
    // neither attempt notes a "check".
    window.refusing = "check";
    remove(sheet);
    EXPECT_EQ(window.noted(), "[before] [after] failed [before] [after] deleted");
    EXPECT_EQ(courses(), first_courses);
}

TEST_F(Courses, AFailedCommitIsAFailedSave) {
    // A deferred foreign key is checked only at the commit. The insert of 'none' therefore
    // succeeds and "[after]" is noted, and it is the commit itself that fails.
    db.execute(
        "CREATE TABLE test_late (id VARCHAR(15) REFERENCES test_course DEFERRABLE INITIALLY DEFERRED)");
    auto sheet = open<w_course_extended>();
    auto& window = sheet.window<w_course_extended>();
    sheet.click("pb_modify").grid("dw_grid").type("name", "消防");
    window.last_statement = "INSERT INTO test_late VALUES ('none')";
    save_refused(sheet, "");
    EXPECT_EQ(window.noted(), "check [before] [after] failed");
    EXPECT_EQ(courses(), first_courses);

    // The edit must have survived the failed commit, as it is saved here without being typed
    // again.
    window.last_statement = "DELETE FROM test_late";
    save(sheet);
    EXPECT_EQ(courses(), "A|消防 B|焊接 C|会计");
}

} // namespace
} // namespace riri
