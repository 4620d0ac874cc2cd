/*
 * Types, picks and clicks in the cells of a grid and a form that show the same staff records, to
 * pin down how an entry becomes a stored value. The tests act through the clerk's sheet, grid and
 * form, and then compare what GetItem holds, what the cell shows and which events were logged.
 */
#include "dwview/staff_sheet.h"

#include "runtime/ui/dwview/view.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QRegularExpression>

namespace riri {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Editors = StaffSheet;

TEST_F(Editors, WhatIsTypedIsMadeToFitItsColumn) {
    // The name keeps 5 of its 7 characters and the comments lose their last one, their line break
    // stored as CR LF; with a Chinese character counted as two, the kept texts come to 9 and 20.
    // Full-width digits are read as the number 12.5, and an empty date is stored as no value.
    const struct {
        QString column, typed;
        Value stored;
    } cases[] = {
        {"name", "a爱新觉罗溥仪", "a爱新觉罗"},
        {"wage", "１２。５", Value(125) / 10},
        {"born", "20110305", QDate(2011, 3, 5)},
        {"born", "", Value()},
        {"comments", "一二三四\n五六七八九十", "一二三四\r\n五六七八九"},
    };
    for (const auto& [column, typed, stored] : cases) {
        form.enter(column, typed);
        EXPECT_EQ(staff.dw_form.GetItem(1, column), stored) << column.toStdString();
    }
}

TEST_F(Editors, PassingThroughCellsChangesNothing) {
    const Value born = staff.dw_grid.GetItem(1, "born");
    // Clears the marks first, so that the count of 0 below speaks of the Tabs alone.
    staff.dw_grid.ResetUpdate();
    grid.click(1, "code");
    for (int cell = 0; cell < 8; ++cell)
        sheet.press(Key::Tab);
    EXPECT_EQ(staff.dw_grid.GetItem(1, "born"), born);
    EXPECT_EQ(staff.dw_grid.ModifiedCount(), 0);
}

TEST_F(Editors, AnImpossibleOrUnfinishedDateIsRefused) {
    // The first is complete but no day of the calendar, the second lacks month and day. Both
    // contain "2011", so one expectation fits either message.
    for (const char* typed : {"20110230", "2011"}) {
        clerk.expect_box(HasSubstr("2011"));
        form.enter("born", typed);
        EXPECT_EQ(form.current_column(), "born");
        // Drops the refused entry, which would otherwise hold the cell, so the next round starts
        // from the stored date.
        sheet.press(Key::Escape);
    }
    EXPECT_EQ(form.text("born"), "1980.03.09");
}

TEST_F(Editors, AChoiceIsStoredAtOnceUnlessAScriptRefusesIt) {
    grid.pick(2, "nation_id", "藏族").pick(2, "paid", "停止发放").click(2, "secret");
    form.pick("sex", "女");
    // The events carry the stored codes, not the texts picked: 藏族 is 4 and 女 is F. The filter
    // leaves out the clicks and focus moves logged between them.
    EXPECT_THAT(
        events().filter(QRegularExpression("^changed")),
        ElementsAre("changed 2 nation_id=4", "changed 2 paid=N", "changed 2 secret=Y", "changed 1 sex=F"));

    // A handler that returns 1 refuses the change, so the cells below keep 藏族 and Y.
    staff.dw_grid.on_itemchanged.replace([] { return 1; });
    grid.pick(2, "nation_id", "苗族").click(2, "secret");
    EXPECT_EQ(grid.text(2, "nation_id"), "藏族");
    EXPECT_EQ(grid.text(2, "secret"), "Y");
}

TEST_F(Editors, ADropDownIsSearchedByTypingAndAWholeCodeComesFirst) {
    form.click("name");
    sheet.press(Key::Tab).press(Key::Tab);
    // The first is found by its code, the others by part of the name; the line break is the Enter
    // that takes the entry.
    const std::pair<const char*, const char*> cases[] = {
        {"05\n", "彝族"}, {"吾尔\n", "维吾尔族"}, {"回\n", "回族"}};
    for (const auto& [typed, shown] : cases) {
        sheet.type_keys(typed);
        EXPECT_EQ(form.text("nation_id"), shown);
    }
    // Nothing matches 没有, so the cell stays at 回族 and Down goes on from there to the next entry,
    // 藏族.
    sheet.type_keys("没有\n").press(Key::Escape).press(Key::Down);
    EXPECT_EQ(form.text("nation_id"), "藏族");

    sheet.press(Key::F4).press(Key::Up).press(Key::Tab);
    EXPECT_EQ(form.text("nation_id"), "回族");
    EXPECT_EQ(form.current_column(), "born");
}

TEST_F(Editors, AListOffersItsFilteredRowsAndItsEmptyEntryClearsTheCell) {
    DataStore& list = *staff.dw_form.GetChild("nation_id");
    list.SetItem(list.InsertRow(), "item_cd", "[ 空 ]");
    // The new row has no name and stays through isnull. 维吾尔族 has four characters and yet passes
    // len(name) > 4, so len counts a Chinese character as more than one.
    list.SetFilter("item_cd <> '01' and (isnull(name) or len(name) > 4)");
    list.Filter();
    EXPECT_THAT(form.choices("nation_id"), Contains("维吾尔族"));
    EXPECT_THAT(form.choices("nation_id"), testing::Not(Contains("汉族")));
    // The cell still shows its text although the filter has taken that row out of the list.
    EXPECT_EQ(form.text("nation_id"), "汉族");

    form.pick("nation_id", "[ 空 ]");
    EXPECT_TRUE(staff.dw_form.GetItem(1, "nation_id").is_null());
}

TEST_F(Editors, TheInputMethodIsToldWhatTheCellTakes) {
    const auto ask = [&](Qt::InputMethodQuery query) {
        QInputMethodQueryEvent question(query);
        QCoreApplication::sendEvent(staff.dw_form.widget(), &question);
        return question.value(query);
    };
    const auto prefers_latin = [&] { return (ask(Qt::ImHints).toInt() & Qt::ImhPreferLatin) != 0; };
    form.click("wage");
    EXPECT_TRUE(prefers_latin());
    form.click("name");
    EXPECT_TRUE(ask(Qt::ImEnabled).toBool());
    EXPECT_FALSE(prefers_latin());
    // An input method places its window by this rectangle, so its centre must lie within the cell
    // being edited.
    EXPECT_TRUE(
        staff.dw_form.view().reveal(1, "name")->contains(ask(Qt::ImCursorRectangle).toRect().center()));

    clerk.run([&] { staff.dw_form.set_chinese_input(false); });
    EXPECT_TRUE(prefers_latin());
}

TEST_F(Editors, ReadOnlyCellsTakeNothing) {
    staff.dw_grid.ResetUpdate();
    staff.dw_grid.Modify("datawindow.readonly=yes");
    for (const char* column : {"name", "nation_id", "secret"}) {
        // The second click falls on a cell that is already current, where it could open an editor
        // or switch a check box.
        grid.click(2, column).click(2, column);
        sheet.type_keys("1 \n");
    }
    form.click("code");
    sheet.type_keys("1").press(Key::Tab);
    EXPECT_EQ(staff.dw_grid.ModifiedCount(), 0);
    // Read-only cells can still be visited: the clicks have moved the grid to row 2.
    EXPECT_EQ(grid.current_row(), 2);
}

} // namespace
} // namespace riri
