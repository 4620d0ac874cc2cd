/*
 * Adds a system value through its sheet, finds it again with a query and sorts the result by a
 * heading.
 */
#include "app/app_test.h"

namespace riri {
namespace {

class SystemValues : public AppTest {
protected:
    SystemValues() : AppTest(empty_company()) {}
};

TEST_F(SystemValues, AValueIsAddedAndFoundByAQueryAndTheListSortsByItsHeadings) {
    auto sheet = open_hidden("ue_sys_lov");
    Grid grid = sheet.grid("dw_mgrid");
    // The sheet opens without rows; they arrive only with a query.
    EXPECT_EQ(grid.row_count(), 0);

    sheet.click("pb_add");
    grid.type("type_cd", "HR_EMP.SEX_FLG").type("lov_cd", "!").type("name", "未说明");
    clerk.expect_box("是否保存数据？", Yes);
    sheet.click("pb_save");
    EXPECT_EQ(db.lines("SELECT name, created_by FROM sys_lov WHERE lov_cd = '!'"),
              QStringList{"未说明|admin"});

    sheet.press(Key::F8);
    auto query = clerk.dialog();
    query.double_click_item("lv_1", "类别")
        .grid("dw_filter")
        .pick("where", "前面象")
        .type("colvalue1", "HR_EMP.");
    // The new value is among the three matches for the prefix "HR_EMP.".
    clerk.expect_box("共有3条记录满足条件，是否继续查询？", Yes);
    query.click("pb_ok");
    EXPECT_EQ(grid.row_count(), 3);
    // "!" sorts before letters and digits, so the added row must come first.
    grid.click_heading("lov_cd");
    EXPECT_EQ(grid.text(1, "name"), "未说明");
    sheet.inspect();
}

} // namespace
} // namespace riri
