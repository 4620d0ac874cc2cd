/*
 * Tests three picker windows: finding a row, choosing from a shared list, and adding several rows
 * to another DataStore. Each is opened with a parameter through clerk.run and answered through
 * clerk.dialog. The first two hand their result back in message, the third writes straight into
 * chosen.
 */
#include "base/datawindow/dialog_parameters.h"
#include "base/shared_data/lookups.h"
#include "session/test_session.h"

namespace riri {
namespace {

constexpr KeyFlags with_control{.control = true};

class Pickers : public SessionTest {
protected:
    void open_find_window(DataStore* rows) {
        clerk.run([=] {
            OpenWithParm("w_cm_fastfind",
                         st_cm_fastfind_parm{.id_col = "row_id", .name_col = "name", .ds_data = rows});
        });
    }
    // The window answers in the structure it was opened with: id_col and name_col come back
    // holding the chosen id and name, or empty when nothing was chosen.
    static QString found() {
        const auto& result = *message.get<st_cm_fastfind_parm>();
        return result.id_col + result.name_col;
    }

    void open_list(const QString& name) {
        clerk.run([=] { OpenWithParm("w_cm_attribute_datawindow", name); });
    }

    Screen open_multi_select(const QString& destination_id = "row_id") {
        clerk.run([=, this] {
            OpenWithParm("w_cm_multi_select",
                         st_cm_multiselect_parm{&nations, "row_id", "item_cd", "name", &chosen,
                                                destination_id, "item_cd", "name"});
        });
        return clerk.dialog();
    }
    // One text per row, in the order of the rows, so a comparison covers both content and order.
    QStringList chosen_rows() const {
        QStringList rows;
        for (Row row = 1; row <= chosen.RowCount(); ++row)
            rows << chosen.Evaluate("row_id + '|' + item_cd + '|' + name", row);
        return rows;
    }

    DataStore nations{"dddw_test_nations"};
    DataStore chosen{"dddw_test_nations"};
};

TEST_F(Pickers, TheFindWindowReturnsTheHighlightedRowOrNothing) {
    open_find_window(&nations);
    Screen dialog = clerk.dialog();
    // 哈 leaves two nations, and Down moves to the second. Its id N'4 has a quote in it, which must
    // come back unharmed.
    dialog.type_keys("哈").press(Key::Down).inspect();
    EXPECT_EQ(dialog.grid("dw_data").selected_rows(), std::vector{2});
    dialog.press(Key::Enter);
    EXPECT_EQ(found(), "N'4哈尼族");
    // Narrowing the list in the window must not filter the caller's own rows.
    EXPECT_EQ(nations.RowCount(), 4);

    open_find_window(&nations);
    clerk.dialog().grid("dw_data").double_click(2, "name");
    EXPECT_EQ(found(), "N2回族");

    open_find_window(&nations);
    // Row 2 is highlighted first, but 满 matches nothing, so Enter must not return the earlier row.
    clerk.dialog().grid("dw_data").click(2, "name");
    clerk.dialog().type_keys("满").press(Key::Enter);
    EXPECT_EQ(found(), "");

    open_find_window(&nations);
    clerk.dialog().close();
    EXPECT_EQ(found(), "");

    // Without rows no dialog is waited for: the empty result is there at once.
    open_find_window(nullptr);
    EXPECT_EQ(found(), "");
}

TEST_F(Pickers, ASharedListGivesTheChosenIdAndAnUnfitOneNothing) {
    share({"dddw_test_nations", "dddw_test_without_id"});
    open_list("dddw_test_nations");
    clerk.dialog().inspect().type_keys("回").click("pb_ok");
    EXPECT_EQ(message.text, "N2");
    EXPECT_EQ(gu_share_datastore->uf_find_datastore("dddw_test_nations")->RowCount(), 4);

    open_list("dddw_test_nations");
    clerk.dialog().click("pb_cancel");
    // Cancelling leaves the parameter itself in message.text, so a caller gets the name of the
    // list back and not an empty text.
    EXPECT_EQ(message.text, "dddw_test_nations");

    for (const char* unfit : {"dddw_test_without_id", "dddw_unknown"}) {
        open_list(unfit);
        EXPECT_EQ(message.text, "");
    }
}

TEST_F(Pickers, MultiSelectAppendsOnlyTheRowsOnShowThatAreMissing) {
    chosen.Reset();
    Screen dialog = open_multi_select();
    EXPECT_TRUE(dialog.grid("dw_data").selected_rows().empty());
    // A plain click clears the selection and does not select its own row, so pb_ok then adds
    // nothing.
    dialog.grid("dw_data").click_row(4, with_control).click_row(1, with_control).click_row(2);
    EXPECT_TRUE(dialog.grid("dw_data").selected_rows().empty());
    dialog.click("pb_ok");
    EXPECT_EQ(chosen.RowCount(), 0);

    dialog = open_multi_select();
    dialog.grid("dw_data").click_row(4, with_control).click_row(1, with_control).click_row(2, with_control);
    // A second click with Ctrl takes row 1 out again. Rows 2 and 4 are added in the order of the
    // list, not of the clicks.
    dialog.grid("dw_data").click_row(1, with_control);
    dialog.inspect().click("pb_ok");
    EXPECT_EQ(chosen_rows(), (QStringList{"N2|02|回族", "N'4|04|哈尼族"}));

    dialog = open_multi_select();
    dialog.grid("dw_data").click_row(1, with_control).click_row(3, with_control);
    // The filter hides row 3, code 03, although it was selected, so one row is added and the count
    // goes from 2 to 3.
    dialog.grid("uo_edit.dw_editfilter").type("srm", "01");
    dialog.click("pb_ok");
    EXPECT_EQ(chosen.RowCount(), 3);

    dialog = open_multi_select("no_such_column");
    dialog.grid("dw_data").click_row(1, with_control);
    // The box has to be announced before the click that raises it.
    clerk.expect_box(testing::HasSubstr("未添加任何记录"));
    dialog.click("pb_ok");

    dialog = open_multi_select();
    dialog.grid("dw_data").click_row(2, with_control).click_row(3).click_row(4, {.shift = true});
    EXPECT_EQ(dialog.grid("dw_data").selected_rows(), std::vector{4});
    // Shift extends from row 4 up to row 1, which selects the whole list. Three of its rows are
    // already in chosen, so N1 alone is added.
    dialog.grid("dw_data").click_row(1, {.shift = true});
    dialog.click("pb_ok");
    EXPECT_EQ(chosen_rows(), (QStringList{"N2|02|回族", "N'4|04|哈尼族", "N3|01|哈萨克族", "N1|03|汉族"}));
}

} // namespace
} // namespace riri
