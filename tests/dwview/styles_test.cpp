/*
 * Drives one window, holding a DataWindow beside plain edit controls, through simulated clicks,
 * keys and input-method events. The fixture opens the window through Clerk and keeps references to
 * the window, its DataWindow and a Grid. The tests compare two views of the same cell: GetItem
 * gives the stored value and grid.text the displayed one. Where neither tells enough, as with a
 * half-spelt character or a hidden password, they compare pictures of the widget.
 */
#include "driver/clerk.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/dwview/view.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

namespace riri {
namespace {

struct w_test_styles : Window {
    w_test_styles() : Window(WindowKind::Sheet) {
        Resize(3600, 1200);
        ddlb.SetAllowEdit(true);
    }

    Placed<DataWindow> dw{this, "dw", {20, 20, 3500, 800}, "d_test_styles"};
    Placed<SingleLineEdit> sle{this, "sle", {20, 860}};
    Placed<MultiLineEdit> mle{this, "mle", {460, 860, 600, 200}};
    Placed<EditMask> em_text{this, "em_text", {1100, 860}, "xxxx"};
    Placed<EditMask> em_month{this, "em_month", {1540, 860}, "yyyy年mm月"};
    Placed<DropDownListBox> ddlb{this, "ddlb", {1980, 860}};
};

class Styles : public testing::Test {
protected:
    /// An input method shows `spelling` at the caret, and puts `chosen` into the text.
    void compose(const Control& control, const QString& spelling, const QString& chosen = {}) {
        clerk.run([&] {
            QInputMethodEvent event(spelling, {});
            event.setCommitString(chosen);
            QApplication::sendEvent(control.widget(), &event);
        });
    }

    /// Spells a character, sees the spelling grow on the screen, and chooses it.
    void spell(const Control& control, const QString& spelling, const QString& chosen) {
        // The picture after the first letter is the reference for the whole spelling, so
        // `spelling` needs at least two letters; with one, both pictures would show the same text
        // and the check would fail.
        compose(control, spelling.left(1));
        const QImage begun = control.widget()->grab().toImage();
        compose(control, spelling);
        EXPECT_NE(control.widget()->grab().toImage(), begun) << spelling.toStdString() << " is not shown";
        // An empty spelling together with a commit string ends the composition and inserts the
        // chosen text.
        compose(control, {}, chosen);
    }

    // Members are initialized in the order of declaration, and each one below is built from an
    // earlier one, so this order has to stay.
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_styles>();
    w_test_styles& window = sheet.window<w_test_styles>();
    DataWindow& dw = window.dw;
    Grid grid = sheet.grid("dw");
};

TEST_F(Styles, APasswordIsStoredButNeitherShownNorCopied) {
    QApplication::clipboard()->clear();
    grid.enter(1, "secret", "s3cret").click(1, "secret");
    sheet.press(Key('C'), {.control = true});
    EXPECT_EQ(dw.GetItem(1, "secret"), "s3cret");
    grid.click(1, "name");
    EXPECT_EQ(grid.text(1, "secret"), "●●●●●●");
    EXPECT_EQ(QApplication::clipboard()->text(), "");

    // Leaves typed text pending in the password cell and takes the picture while the DataWindow is
    // disabled. The words compared must be equally long, as "one" and "two" are, because a
    // different number of dots would show.
    const auto left_pending = [&](const QString& typed) {
        grid.type(1, "secret", typed);
        clerk.run([&] { dw.SetEnabled(false); });
        const QImage picture = dw.widget()->grab().toImage();
        clerk.run([&] { dw.SetEnabled(true); });
        return picture;
    };
    EXPECT_EQ(left_pending("one"), left_pending("two"));
}

TEST_F(Styles, ASpinningCellKeepsTheArrowKeysAndStopsAtItsRange) {
    grid.click(1, "month");
    // Without a limit, three steps up and two down would end one above the start. The row check
    // afterwards shows that the arrows did not move between rows.
    sheet.press(Key::Up).press(Key::Up).press(Key::Up).press(Key::Down).press(Key::Down).press(Key::Tab);
    EXPECT_EQ(dw.GetItem(1, "month"), 10);
    EXPECT_EQ(grid.current_row(), 1);
}

TEST_F(Styles, AnEditableDropDownStoresTheCodeOfAListedNameAndAnyOtherTextAsItIs) {
    grid.enter(1, "origin_id", "藏族");
    EXPECT_EQ(dw.GetItem(1, "origin_id"), "4");
    grid.enter(1, "origin_id", "其他");
    EXPECT_EQ(dw.GetItem(1, "origin_id"), "其他");
    // The typed text is still pending when the list entry is picked, and the pick has to replace
    // it.
    grid.type(1, "origin_id", "未完").pick(1, "origin_id", "汉族");
    EXPECT_EQ(dw.GetItem(1, "origin_id"), "1");
    EXPECT_EQ(grid.text(1, "origin_id"), "汉族");
}

TEST_F(Styles, ARowGrowsWithItsText) {
    const QRect before = *dw.view().reveal(2, "name");
    grid.enter(1, "comments", QString("一二三四五六七八九十").repeated(3));
    const QRect after = *dw.view().reveal(2, "name");
    // Row 2 moves down by more than the height of its own field while that height stays the same,
    // so the growth belongs to row 1. The click that follows must hit row 2 at its new place.
    EXPECT_GT(after.top(), before.top() + before.height());
    EXPECT_EQ(after.height(), before.height());
    EXPECT_EQ(grid.click(2, "name").current_row(), 2);
    sheet.inspect();
}

TEST_F(Styles, EveryEditorShowsWhatIsBeingSpeltAndKeepsOnlyWhatIsChosen) {
    for (const char* column : {"name", "plate", "origin_id", "comments"}) {
        grid.type(1, column, "");
        spell(dw, "jing", "京");
        // An empty event after "x" abandons the second spelling, which must leave the chosen
        // character as it was.
        compose(dw, "x");
        compose(dw, {});
        sheet.press(Key::Tab);
        EXPECT_EQ(dw.GetItem(1, column), "京") << column;
    }
    for (const char* field : {"sle", "mle", "em_text", "ddlb"}) {
        sheet.type(field, "").press(Key::End);
        spell(sheet.control(field), "wang", "王");
        // A second character shows that the caret stands behind the first one after it was chosen:
        // the result is 王明, not 明王.
        spell(sheet.control(field), "ming", "明");
        EXPECT_EQ(sheet.text(field), "王明") << field;
    }
    grid.click(1, "nation_id");
    // One character comes from the input method and the next from the keyboard; together they must
    // find the list entry that begins with 维吾.
    compose(dw, "wei");
    compose(dw, {}, "维");
    sheet.type_keys("吾\n");
    EXPECT_EQ(grid.text(1, "nation_id"), "维吾尔族");

    // The whole text is selected when the abandoned spelling begins, so a control that deleted the
    // selection at the first letter would lose the date. The mask has no day, and GetData gives
    // the first of the month.
    sheet.type("em_month", "201103").press(Key('A'), {.control = true});
    compose(window.em_month, "a");
    compose(window.em_month, {});
    EXPECT_EQ(window.em_month.GetData(), QDate(2011, 3, 1));
}

} // namespace
} // namespace riri
