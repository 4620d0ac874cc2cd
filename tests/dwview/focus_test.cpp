/*
 * Follows the focus through the cells of the grid and the form, and checks when an entry is
 * stored, refused or dropped and in which order the events come. A bare call of events() empties
 * the log, so that the next expectation covers only the steps after it. Handlers added by the
 * tests scroll, show boxes, protect cells or close the window in the middle of an action.
 */
#include "dwview/staff_sheet.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Focus = StaffSheet;

TEST_F(Focus, AnEntryReachesItsRowOnlyWhenTheCellIsLeft) {
    grid.type(1, "name", "王小明");
    events();
    sheet.click("cb_save");
    // The button takes the focus from the grid, but the cell is not left: the entry stays on show
    // and the row keeps 王明.
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(staff.dw_grid.GetItem(1, "name"), "王明");
    EXPECT_EQ(grid.text(1, "name"), "王小明");

    grid.click(2, "wage");
    // The entry is stored before the click is reported, and the row and focus move only after
    // that.
    EXPECT_THAT(events(), ElementsAre("changed 1 name=王小明", "clicked 2 wage", "row 2", "focus 2 wage"));
    EXPECT_EQ(form.text(1, "name"), "王小明");
}

TEST_F(Focus, TabSkipsProtectedCellsGoesOnToTheNextRowAndLeavesAtTheEnd) {
    // The expression is worked out for each row and protects the name in row 2 alone; a
    // tabsequence of 0 takes code out of the Tab order.
    staff.dw_grid.Modify("name.protect='0~tif(getrow() = 2, 1, 0)' code.tabsequence=0");
    grid.click(1, "paid");
    sheet.press(Key::Escape).press(Key::Tab);
    events();
    sheet.press(Key::Tab).press(Key::Down).press(Key::Tab, {.shift = true});
    // Tab enters row 2 at nation_id because its name is protected, while Shift+Tab in row 3 does
    // reach the name.
    EXPECT_THAT(events(),
                ElementsAre("row 2", "focus 2 nation_id", "row 3", "focus 3 nation_id", "focus 3 name"));

    grid.click(3, "secret");
    sheet.press(Key::Tab);
    EXPECT_EQ(sheet.focused(), "dw_form");
}

TEST_F(Focus, AFormKeepsToItsRecord) {
    form.click("name");
    sheet.press(Key::Down).press(Key::PageDown);
    form.enter("comments", "x");
    EXPECT_EQ(form.current_row(), 1);
    EXPECT_EQ(sheet.focused(), "cb_save");
}

TEST_F(Focus, ARefusedEntryHoldsTheClerkWithOneMessageUntilEscape) {
    // Scrolling to the clicked row tries to leave the refused cell a second time. Only one box is
    // expected, so a second message would fail the test.
    staff.dw_grid.on_clicked.extend([&](Row row, const QString&) { staff.dw_grid.ScrollToRow(row); });
    grid.type(1, "wage", "12x");
    events();
    clerk.expect_box(HasSubstr("12x"));
    grid.click(3, "name");
    EXPECT_THAT(events(), ElementsAre("error 1 wage=12x"));
    EXPECT_EQ(grid.text(1, "wage"), "12x");

    // Escape brings back the stored wage, after which Down is free to leave the row.
    sheet.press(Key::Escape).press(Key::Down);
    EXPECT_EQ(grid.current_row(), 2);
    EXPECT_EQ(grid.text(1, "wage"), "1,500.26");
}

TEST_F(Focus, ARefusedRowIsAskedAboutOnce) {
    int asked = 0;
    staff.dw_grid.on_clicked.extend([&](Row row, const QString&) { staff.dw_grid.ScrollToRow(row); });
    // Counts the question and returns 1 to refuse it. Both the click and the scrolling handler
    // want row 2, yet asked must stay at 1.
    staff.dw_grid.on_rowfocuschanging.extend([&] { return ++asked, 1; });
    grid.click(2, "secret");
    EXPECT_EQ(asked, 1);
    // Row 2 keeps its N: the click that could not enter the row did not switch the check box
    // either.
    EXPECT_THAT(grid.texts("secret"), ElementsAre("Y", "N", "N"));
}

TEST_F(Focus, AHandlerMayShowABoxAndProtectTheCellJustEntered) {
    staff.dw_form.on_itemfocuschanged.extend([&](Row, const QString& column) {
        if (column == "wage") {
            MessageBox("提示", "工资已锁定");
            staff.dw_form.Modify("wage.protect=1");
        }
    });
    clerk.expect_box("工资已锁定");
    form.click("wage");
    // The cell became protected while it was being entered, so the 9 is not taken and Tab goes on
    // to paid.
    sheet.type_keys("9").press(Key::Tab);
    EXPECT_EQ(form.text("wage"), "1,500.26");
    EXPECT_EQ(form.current_column(), "paid");
}

TEST_F(Focus, TheEntryFollowsItsRecordAndGivesWayToScripts) {
    grid.type(1, "name", "张");
    // Sorting moves the record from row 1 to row 3 while its entry is open; what is typed next
    // must still land in it.
    clerk.run([&] { staff.dw_grid.SetSort("code D"), staff.dw_grid.Sort(); });
    sheet.type_keys("三").press(Key::Tab);
    EXPECT_THAT(grid.texts("name"), ElementsAre("欧阳建国", "李红", "张三"));

    grid.type(2, "name", "错");
    clerk.run([&] { staff.dw_form.SetItem(2, "name", "对"); });
    // The script's value has replaced the entry 错, so the typing continues from 对.
    sheet.press(Key::End).type_keys("了");
    EXPECT_EQ(grid.text(2, "name"), "对了");

    clerk.run([&] { staff.dw_form.DeleteRow(2); });
    // The record of the open entry is gone, and Tab must not write 错 into the one that moved up to
    // row 2.
    sheet.press(Key::Tab);
    EXPECT_THAT(grid.texts("name"), ElementsAre("欧阳建国", "张三"));
}

TEST_F(Focus, AScriptTakesKeysFirstAndMayTurnEnterIntoTab) {
    QStringList typed;
    // Returning 1 keeps Enter from doing its usual work, and 0 lets any other key through.
    staff.dw_grid.on_key.extend(
        [&](Key key, KeyFlags) { return key == Key::Enter ? staff.dw_grid.tab_forward(), 1 : 0; });
    staff.dw_grid.on_editchanged.extend([&](Row, const QString&, const QString& data) { typed << data; });
    grid.type(1, "code", "b7\n林");
    // The letter arrives in upper case, and 林 comes alone instead of as "B7林", since Enter has
    // moved on to the next cell.
    EXPECT_THAT(typed, ElementsAre("B", "B7", "林"));
    EXPECT_EQ(staff.dw_grid.GetItem(1, "code"), "B7");
}

TEST_F(Focus, EnterStoresTheEntryBeforeTheDefaultButtonActs) {
    Value saved;
    staff.cb_save.SetDefault(true);
    staff.cb_save.on_clicked.extend([&] { saved = staff.dw_form.GetItem(1, "wage"); });
    clerk.expect_box(HasSubstr("x"));
    form.type("wage", "x\n");
    // The refused entry keeps the default button from acting, so its handler has stored nothing.
    EXPECT_TRUE(saved.is_null());
    form.type("wage", "25\n");
    EXPECT_EQ(saved, 25);
}

TEST_F(Focus, MouseEventsNameWhatLiesUnderThePointer) {
    grid.click(1, "name");
    events();
    grid.click_heading("wage").right_click(1, "name").double_click(1, "name").point_at(3, "born");
    // The column and the row, with a tab between them. Pointing alone leaves no event in the log
    // below.
    EXPECT_EQ(staff.dw_grid.GetObjectAtPointer(), "born\t3");
    form.click("b_pick");
    // The heading counts as row 0, and a double click reports a plain click first.
    EXPECT_THAT(events(), ElementsAre("clicked 0 wage_t", "rbuttondown 1 name", "clicked 1 name",
                                      "doubleclicked 1 name", "clicked 1 b_pick", "buttonclicked 1 b_pick"));
}

TEST_F(Focus, AScriptMayCloseTheWindowInTheMiddleOfAClick) {
    // Clicking row 2 leaves the edited name, so the window closes while that click is still being
    // handled.
    staff.dw_grid.on_itemchanged.extend([&] { staff.Close(); });
    grid.type(1, "name", "走").click(2, "secret");
    EXPECT_FALSE(sheet.is_open());
}

} // namespace
} // namespace riri
