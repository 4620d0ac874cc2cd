#include "common/search_bar/u_cm_find_sle.h"
#include "driver/clerk.h"
#include "runtime/ui/controls.h"

namespace riri {
namespace {

class w_test_find : public Window {
public:
    w_test_find() : Window(WindowKind::Sheet) {
        Resize(1600, 1300);
        cb_ok.SetDefault(true);
        cb_ok.on_clicked.extend([this] { ++ok_clicks; });
    }

    int ok_clicks = 0;
    Placed<u_cm_find_sle> sle_find{this, "sle_find", {40, 20}};
    Placed<DataWindow> dw_names{this, "dw_names", {40, 140, 1400, 900}, "d_test_names"};
    Placed<CommandButton> cb_ok{this, "cb_ok", {40, 1080}, "确定"};
};

class FindEdit : public testing::Test {
protected:
    bool bind(const QString& column) {
        bool bound = false;
        clerk.run([&] { bound = window.sle_find.initdw(window.dw_names, column); });
        return bound;
    }
    /// Scrolls the grid as a script would, leaving the focus in the edit.
    void go_to(Row row) {
        clerk.run([=, this] { window.dw_names.ScrollToRow(row); });
    }
    /// The current row and the highlighted ones: "1 [1]".
    QString place() const {
        QStringList rows;
        for (const Row row : grid.selected_rows())
            rows << QString::number(row);
        return QString("%1 [%2]").arg(grid.current_row()).arg(rows.join(' '));
    }
    QString text() const { return sheet.text("sle_find"); }

    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_find>();
    w_test_find& window = sheet.window<w_test_find>();
    Grid grid = sheet.grid("dw_names");
};

TEST_F(FindEdit, EachTextHighlightsTheFirstRowThatHoldsItInAnyCaseAndOnlyThatRow) {
    ASSERT_TRUE(bind("name"));
    sheet.click("sle_find").type_keys("WANG");
    EXPECT_EQ(place(), "1 [1]");
    // A quote is looked for like any other character.
    sheet.type("sle_find", "'n");
    EXPECT_EQ(place(), "3 [3]");
    sheet.type("sle_find", "ang");
    EXPECT_EQ(place(), "1 [1]");
    sheet.type("sle_find", "g li");
    EXPECT_EQ(place(), "6 [6]");
    sheet.type("sle_find", "");
    EXPECT_EQ(place(), "1 []");
}

TEST_F(FindEdit, TheArrowsStepThroughTheMatchesOrWithoutATextThroughAllRowsGoingRound) {
    ASSERT_TRUE(bind("name"));
    sheet.click("sle_find").press(Key::Up);
    EXPECT_EQ(place(), "6 []");
    sheet.press(Key::Down);
    EXPECT_EQ(place(), "1 []");

    sheet.type_keys("ming");
    EXPECT_EQ(place(), "1 [1]");
    // The highlight stays where typing put it.
    sheet.press(Key::Down);
    EXPECT_EQ(place(), "6 [1]");
    sheet.press(Key::Down);
    EXPECT_EQ(place(), "6 [1]");
    sheet.press(Key::Up).press(Key::Up);
    EXPECT_EQ(place(), "1 [1]");
    go_to(4);
    sheet.press(Key::Down);
    EXPECT_EQ(place(), "6 [1]");

    // The text was selected, so the next one takes its place.
    sheet.type_keys("li");
    EXPECT_EQ(text(), "li");
    EXPECT_EQ(place(), "2 [2]");
    sheet.press(Key::Enter);
    EXPECT_EQ(window.ok_clicks, 0);
    EXPECT_EQ(text() + ' ' + place(), "li 2 [2]");
}

TEST_F(FindEdit, ATextWithoutAMatchStaysOnTheRowLastFoundOrElseLosesItsLastCharacter) {
    ASSERT_TRUE(bind("name"));
    sheet.click("sle_find").type_keys("x");
    EXPECT_EQ(text() + ' ' + place(), " 1 []");

    sheet.type_keys("zh");
    go_to(2);
    sheet.type_keys("x");
    EXPECT_EQ(text() + ' ' + place(), "zhx 5 [5]");

    // Cut back to a text that matches, the edit has nothing to stay on, so the next miss is cut too.
    sheet.type("sle_find", "");
    clerk.run([this] { window.sle_find.SetText("ming lx"); });
    EXPECT_EQ(text() + ' ' + place(), "ming l 6 [6]");
    sheet.type_keys("y");
    EXPECT_EQ(text() + ' ' + place(), "ming l 6 [6]");
}

TEST_F(FindEdit, OnlyATextColumnBindsAndABindingStaysWhole) {
    sheet.click("sle_find").press(Key::Down);
    sheet.type_keys("li");
    EXPECT_EQ(text() + ' ' + place(), "li 1 []");

    sheet.type("sle_find", "");
    EXPECT_FALSE(bind("wage"));
    sheet.type_keys("2");
    EXPECT_EQ(text() + ' ' + place(), "2 1 []");
    sheet.press(Key::Down);
    EXPECT_EQ(place(), "1 []");

    sheet.type("sle_find", "");
    EXPECT_TRUE(bind("name"));
    EXPECT_FALSE(bind(""));
    sheet.type_keys("li");
    EXPECT_EQ(place(), "2 [2]");

    // Still searching, now in a column where nothing can be found.
    sheet.type("sle_find", "");
    EXPECT_FALSE(bind("wage"));
    sheet.type_keys("2");
    EXPECT_EQ(text() + ' ' + place(), " 1 []");
}

} // namespace
} // namespace riri
