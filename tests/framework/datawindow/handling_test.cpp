/*
 * Drives the fixture's grid and form as a clerk would, with clicks, headings, keys and popup
 * menus, and compares what is then shown, selected or stored. `list` is the control that takes the
 * settings and `grid` is the clerk's view of the same control, so a test switches a feature on
 * through one and tries it through the other. Calls that may open a window go through `clerk.run`,
 * and the find window is replaced by one that answers by itself as soon as it opens.
 */
#include "base/shared_data/lookups.h"
#include "members.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DwHandling = Members;

/// Stands where the find window would, and picks the last row that it is offered.
struct w_cm_fastfind : Window {
    w_cm_fastfind() : Window(WindowKind::Response) {}
    void open() override {
        // Rows count from 1, so RowCount() is the number of the last row. With the team list on
        // offer that row is T2.
        const auto offer = *message.get<st_cm_fastfind_parm>();
        const Value id = offer.ds_data->GetItem(offer.ds_data->RowCount(), offer.id_col);
        CloseWithReturn(st_cm_fastfind_parm{.id_col = id.text()});
    }
};
RIRI_WINDOW(w_cm_fastfind);

TEST_F(DwHandling, HeadingsSortUpAndDownAndTheCurrentRecordStaysHighlighted) {
    // Headings do not sort until uf_setshowsortarrow(true), so this click must leave the order as
    // it was retrieved. It also makes row 3, with pay 40, the current one.
    grid.click_row(3).click_heading("pay");
    EXPECT_EQ(shown("code"), "01 02 03 04");

    list.uf_setshowsortarrow(true);
    grid.click_heading("pay");
    EXPECT_EQ(shown("code"), "02 04 01 03");
    const int right_edge = list.Describe("pay_t.x").toInt() + list.Describe("pay_t.width").toInt();
    EXPECT_TRUE(list.Describe("p_pay.x").startsWith('"' + QString::number(right_edge - 70) + '\t'));
    EXPECT_EQ(list.Describe("p_pay.y p_pay.width p_pay.height p_pay.band"),
              QString("24\n51\n33\nforeground"));
    // Pay 40 is the highest, so the record clicked as row 3 is now row 4, and the highlight must
    // follow it there. Sorted downwards it becomes row 1.
    EXPECT_THAT(grid.selected_rows(), ElementsAre(4));
    grid.click_heading("pay");
    EXPECT_EQ(shown("code"), "03 01 04 02");
    EXPECT_EQ(grid.current_row(), 1);

    grid.click_heading("code").widen("code", 30);
    EXPECT_EQ(shown("code"), "01 02 03 04");
    EXPECT_TRUE(grid.is_shown("p_code"));
    EXPECT_EQ(list.Describe("p_pay.type"), "!");
    sheet.inspect("sorted_grid");
}

TEST_F(DwHandling, RowsSelectedWithCtrlAndShiftTakeAPastedValue) {
    list.uf_setpopmenu(true);
    grid.click(1, "pay");
    EXPECT_THAT(grid.selected_rows(), IsEmpty());
    grid.right_click(1, "pay");
    clerk.choose_popup("复制");

    grid.click_row(1, {.control = true}).click_row(4, {.control = true});
    EXPECT_THAT(grid.selected_rows(), ElementsAre(1, 4));
    // The range runs from the row clicked last, 4, to row 3 and replaces the earlier selection, so
    // row 1 drops out.
    grid.click_row(3, {.shift = true});
    EXPECT_THAT(grid.selected_rows(), ElementsAre(3, 4));
    grid.right_click(3, "pay");
    clerk.choose_popup("粘贴（任选）");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("pay"), "30.00 10.00 30.00 30.00");
}

TEST_F(DwHandling, EnterMovesOnAndCanAppendARow) {
    grid.type(3, "pay", "41");
    sheet.press(Key::Enter);
    EXPECT_EQ(grid.current_row(), 4);
    EXPECT_EQ(grid.current_column(), "code");

    // Without this flag, Enter in the last column only goes on to a row that exists. With it,
    // Enter on row 4 of 4 makes row 5.
    list.ib_autoaddrow = true;
    grid.click(4, "pay");
    sheet.press(Key::Enter);
    EXPECT_EQ(grid.current_row(), 5);
}

TEST_F(DwHandling, AFormIsLockedAndOpenedAgainAndFillsADropDownFromTheSharedList) {
    u_cm_dw& fields = sheet.window<w_test_members>().dw_form;
    Grid form = sheet.form("dw_form");
    clerk.run([&] {
        list.ShareData(fields);
        fields.uf_setreadonly(true);
    });
    EXPECT_TRUE(fields.GetChild("team")->shares_rows_with(*list.GetChild("team")));
    EXPECT_FALSE(form.is_editable("name"));
    EXPECT_FALSE(form.is_editable("team"));
    sheet.inspect("read_only_form");

    fields.uf_setreadonly(false);
    fields.uf_setdwprotect(true);
    // A setting for one column outranks the lock on the whole control, which leaves pay as the
    // only tab stop.
    fields.uf_setcolprotect("pay", false);
    EXPECT_EQ(fields.tab_order(), QStringList{"pay"});
    fields.uf_setdwprotect(false);
    form.type("code", "09");
    sheet.press(Key::Enter);
    EXPECT_EQ(form.current_column(), "name");
    clerk.run([&] { list.uf_createbutton("name"); });
    sheet.inspect("open_form");

    sheet.press(Key::Enter);
    clerk.run([&] { fields.uf_get_dddwvalues(); });
    EXPECT_EQ(form.text("team"), "二班");

    grid.click_row(2);
    clerk.run([&] { list.uf_keyfilter(true); });
    EXPECT_EQ(shown("name"), "李四");
}

} // namespace
} // namespace riri
