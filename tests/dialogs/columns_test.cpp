/*
 * Drives the dialogs that sort, choose and restyle the columns of an open list, on the seven rows
 * of PeopleSheet. A dialog is opened by a script through clerk.run, worked through its Screen, and
 * judged by the order of ids, the headings or the definition of the grid behind it.
 */
#include "people_sheet.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

using Columns = PeopleSheet;

TEST_F(Columns, RowsAreSortedBySeveralKeysAndADropDownByWhatItShows) {
    clerk.run([this] { people().on_ue_sort(); });
    Screen dialog = clerk.dialog();
    Grid keys = dialog.grid("dw_filter");
    // A double click adds a key, and 民族 named again adds nothing, so four keys stand. The two
    // double clicks on row 1 below remove 姓名 and 排序号.
    for (const char* column : {"姓名", "排序号", "民族", "工资", "民族"})
        dialog.double_click_item("lv_1", column);
    keys.double_click(1, "colname").double_click(1, "colname").pick(2, "asc_desc", "降");
    EXPECT_EQ(keys.texts("colname"), (QStringList{"民族", "工资"}));
    EXPECT_FALSE(keys.scrolls_across());
    dialog.inspect().click("pb_ok");
    // Nations sort by the names shown, 哈萨克族, 汉族, 回族, not by their ids N3, N1, N2. Within each the
    // wage falls and nulls come last: 3 5, then 4 1, then 2 6 7.
    EXPECT_EQ(ids(), "3541267");

    clerk.run([this] { people().on_ue_sort(); });
    clerk.dialog().double_click_item("lv_1", "姓名").close();
    EXPECT_EQ(ids(), "3541267");
}

TEST_F(Columns, TheChoosersOrderIsTheOrderOnScreen) {
    const Grid grid = sheet.grid("dw_grid");
    clerk.run([this] { people().uf_select_col(); });
    Screen dialog = clerk.dialog();
    // Nothing is highlighted yet, so the button moves nothing.
    dialog.click("cb_revoke_single");
    EXPECT_TRUE(dialog.items("lv_2").isEmpty());
    // Entries go from lv_1 to lv_2: 排序号, then 工资 on Enter, then through the button the entry after
    // it, the date of birth. 姓名 follows and 工资 is sent back to the end of lv_1.
    dialog.double_click_item("lv_1", "排序号")
        .click_item("lv_1", "工资")
        .press(Key::Enter)
        .click("cb_revoke_single");
    dialog.double_click_item("lv_1", "姓名").click_item("lv_2", "工资").click("cb_grant_single");
    EXPECT_EQ(dialog.items("lv_1"), (QStringList{"民族", "大写", "工资"}));
    dialog.inspect().click("pb_ok");
    EXPECT_EQ(grid.headings(), (QStringList{"排序号", "出生\n日期", "姓名"}));
    EXPECT_EQ(people().Describe("last_column.text"), "name");

    clerk.run([this] { people().uf_select_col(); });
    clerk.dialog().click("cb_revoke_all").click("pb_cancel");
    EXPECT_EQ(grid.headings().size(), 3);

    clerk.run([this] { people().uf_select_col(); });
    // The dialog starts again with the columns in lv_1. 姓名 goes over and comes back to the end of
    // that list, which is why it is the last heading once the whole list is moved.
    dialog = clerk.dialog().double_click_item("lv_1", "姓名").click("cb_grant_all");
    dialog.click("cb_revoke_all").click("pb_ok");
    EXPECT_EQ(grid.headings(), (QStringList{"工资", "出生\n日期", "民族", "排序号", "大写", "姓名"}));
}

TEST_F(Columns, AHeadingIsRestyledAsTheClerkWorksAndItsSheetMayCloseFirst) {
    clerk.run([this] { people().uf_setcolfont("name_t"); });
    Screen dialog = clerk.window("w_cm_dwcol_font");
    EXPECT_EQ(dialog.text("sle_1") + dialog.text("ddlb_2"), "姓名9");
    // The quote and the tilde have a meaning in Modify strings, so they show whether the text
    // arrives literally.
    dialog.type("sle_1", "名'~字").pick("ddlb_1", "黑体").pick("ddlb_2", "14").click("cbx_1").click("cbx_3");
    dialog.click("rb_3").click("pb_ok").inspect();

    const dw::Object heading = *people().definition().object(u"name_t");
    EXPECT_EQ(heading.text, "名'~字");
    EXPECT_EQ(heading.font, (dw::Font{.face = "黑体", .height = -14, .weight = 700, .underline = true}));
    EXPECT_EQ(heading.alignment, dw::Alignment::Right);

    clerk.run([this] {
        people().Modify("name_t.text='称呼'");
        people().uf_setcolfont("name_t");
    });
    // The window stayed open after pb_ok, and the second call fills it with the heading as it is
    // now.
    EXPECT_EQ(dialog.text("sle_1"), "称呼");

    // From here the dialog has no grid left to restyle, yet it must still take clicks and close.
    sheet.close();
    dialog.click("cbx_2").click("pb_cancel");
    EXPECT_FALSE(dialog.is_open());
}

TEST_F(Columns, TheFontDialogIsSetAsideWhileTheClerkWorksOnInTheSheet) {
    clerk.run([this] { people().uf_setcolfont("name_t"); });
    Screen dialog = clerk.window("w_cm_dwcol_font").minimize();
    EXPECT_EQ(dialog.window().State(), WindowState::Minimized);
    EXPECT_EQ(sheet.grid("dw_grid").click(3, "name").current_row(), 3);
}

} // namespace
} // namespace riri
