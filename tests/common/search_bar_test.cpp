/*
 * Tests the search bar, which filters the rows of a DataWindow by the text typed and moves through
 * them by keys. The window w_searched has a list, one bar bound to it and one bound to nothing,
 * and notes the events it receives in announced and selections. SearchBar fills the list with six
 * people, and the tests type through search() and compare the rows left.
 */
#include "common/search_bar/u_cm_fastsite.h"
#include "session/test_session.h"

namespace riri {
namespace {

struct w_searched : Window {
    w_searched() : Window(WindowKind::Sheet) {
        Resize(2400, 1300);
        dw_list.on_rowfocuschanged.extend([this](Row row) { announced = row; });
        uo_1.on_ue_select.extend([this] { ++selections; });
    }

    Placed<DataWindow> dw_list{this, "dw_list", {20, 20, 2320, 780}, "d_searched_staff"};
    // Members are built in the order of their declaration, so dw_list must stay ahead of this bar,
    // which is given it.
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {20, 820}, dw_list, "name"};
    Placed<u_cm_fastsite_small> uo_unbound{this, "uo_unbound", {1340, 820}};
    // -1 means that no event has come yet, and 0 that no row is left.
    Row announced = -1;
    int selections = 0;
};

class SearchBar : public SessionTest {
protected:
    SearchBar() {
        int number = 0;
        for (const char* name : {"王明", "Mary Ann", "O'Neil \"~\"", "李明", "a_b", "AB"}) {
            const Row row = list.control().InsertRow();
            list.control().SetItem(row, "emp_num", QString("E%1").arg(++number));
            list.control().SetItem(row, "name", name);
            list.control().SetItem(row, "sex_flg", number == 2 ? "F" : "M");
        }
    }

    QStringList search(const QString& text) {
        bar.type(1, "srm", text);
        return list.texts("emp_num");
    }

    Screen sheet = clerk.open_window<w_searched>();
    w_searched& window = sheet.window<w_searched>();
    Grid list = sheet.grid("dw_list");
    Grid bar = sheet.form("uo_1.dw_editfilter");
};

TEST_F(SearchBar, KeepsTheRowsThatShowTheText) {
    const QStringList everybody = list.texts("emp_num");
    // Case and outer spaces are ignored and % is dropped, so a%b looks for ab and finds AB but not
    // a_b. Other signs stand for themselves.
    const std::pair<QString, QStringList> cases[] = {
        {"明", {"E1", "E4"}}, {"  rY a ", {"E2"}}, {"'n", {"E3"}},    {"\"~", {"E3"}},   {"a%b", {"E6"}},
        {"_", {"E5"}},        {"\\", {}},          {" %", everybody}, {"' or ''='", {}}, {"", everybody},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(search(text), expected) << text.toStdString();

    search("李");
    EXPECT_EQ(window.announced, 1);
    sheet.inspect();
    search("无此人");
    EXPECT_EQ(window.announced, 0);
    sheet.press(Key::Escape);
    EXPECT_EQ(list.row_count(), 6);

    search("李");
    clerk.run([&] {
        // When the window clears the filter itself, the bar must empty its text.
        window.dw_list.SetFilter("");
        window.dw_list.Filter();
        window.dw_list.ScrollToRow(2);
    });
    EXPECT_EQ(bar.text(1, "srm"), "");

    sheet.form("uo_unbound.dw_0").type(1, "srm", "明");
    sheet.press(Key::Down).press(Key::PageDown, {.control = true});
    EXPECT_EQ(list.row_count(), 6);
}

TEST_F(SearchBar, KeysMoveThroughTheRowsAndTheOfferedColumns) {
    search("明");
    // Two rows are left. Down goes to the second, Up with Shift does not move, and Enter selects.
    sheet.press(Key::Down).press(Key::Up, {.shift = true}).press(Key::Enter);
    EXPECT_EQ(list.text("name"), "李明");
    EXPECT_EQ(window.selections, 1);
    sheet.press(Key::PageUp);
    EXPECT_EQ(list.text("name"), "王明");

    for (const char* heading : {"性别", "编号", "姓名", "性别"}) {
        sheet.press(Key::PageDown, {.control = true});
        EXPECT_EQ(bar.text(1, "colname"), heading);
    }
    // Changing the column does not filter again, so the two rows found by name remain.
    EXPECT_EQ(list.row_count(), 2);
    EXPECT_EQ(search("女"), QStringList{"E2"});
    // The search sees the text shown, 女, and not the stored F.
    EXPECT_EQ(search("F"), QStringList{});

    clerk.run([&] {
        // Columns that the bar does not offer are refused with -1.
        EXPECT_EQ(window.uo_1.uf_setcolname("remark"), -1);
        EXPECT_EQ(window.uo_1.uf_editchanged("1", "wage"), -1);
        EXPECT_EQ(window.uo_1.uf_editchanged("e5", "emp_num"), 1);
    });
    EXPECT_EQ(list.texts("name"), QStringList{"a_b"});
}

} // namespace
} // namespace riri
