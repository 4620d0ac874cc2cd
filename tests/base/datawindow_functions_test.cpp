#include "base/datawindow/add_where.h"
#include "base/datawindow/column_info.h"
#include "base/datawindow/m_cm_pop_copy_data.h"
#include "base/datawindow/required_value.h"
#include "driver/clerk.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/datawindow.h"

namespace riri {
namespace {

TEST(AddWhere, PutsTheConditionIntoTheOutermostStatement) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT a FROM t", "SELECT a FROM t WHERE y = 2"},
        {"SELECT a FROM t ORDER BY a", "SELECT a FROM t  WHERE ( y = 2 ) ORDER BY a"},
        {"SELECT a FROM t WHERE x = 1 OR z = 1", "SELECT a FROM t  WHERE ( x = 1 OR z = 1 ) AND ( y = 2 ) "},
        {"select a from t where(x = 1) group by a having count(*) > 1 order by a",
         "select a from t  WHERE ( (x = 1)  ) AND ( y = 2 ) group by a having count(*) > 1 order by a"},
        {"SELECT order_num, sgroup_id FROM t WHERE\nx = ' order '",
         "SELECT order_num, sgroup_id FROM t  WHERE ( x = ' order ' ) AND ( y = 2 ) "},
        {"SELECT (SELECT b FROM u WHERE c = 1 GROUP BY b), '名 where' FROM t",
         "SELECT (SELECT b FROM u WHERE c = 1 GROUP BY b), '名 where' FROM t WHERE y = 2"},
        {"SELECT a FROM t WHERE x = 1 UNION ALL SELECT a FROM u ORDER BY 1",
         "SELECT a FROM t  WHERE ( x = 1  ) AND ( y = 2 )  UNION ALL SELECT a FROM u  WHERE ( y = 2 ) ORDER BY 1"},
    };
    for (const auto& [select, expected] : cases)
        EXPECT_EQ(gf_cm_addwhere(select, "y = 2"), expected);
    EXPECT_EQ(gf_cm_addwhere("SELECT a FROM t", "  "), "SELECT a FROM t");
}

TEST(ColumnInfo, ListsTheColumnsOfAGridAsTheClerkHasArrangedThem) {
    DataStore wages("d_test_wages");
    wages.modify([](Definition& grid) {
        grid.move_grid_cell(u"group_id", 1);
        grid.show_grid_cell(u"bonus", false);
    });

    QStringList described;
    for (const st_cm_dw_colinfo& c : gf_cm_get_dwdisplaycolinfo(wages))
        described << QStringList{c.name,      c.lable,    c.coltype,
                                 c.editstyle, c.dddwname, c.notnull ? "required" : ""}
                         .join(u'|');
    EXPECT_THAT(described, testing::ElementsAre("group_id|组|char|dddw|dddw_test_groups|",
                                                "name|姓名|char|edit||required", "wage|工资|deci|edit||"));
    EXPECT_EQ(displayed_columns(wages).at(1).format, "#,##0.00");
}

TEST(CopyMenu, PastesOneCopyOnceAndOnlyWhereTheClerkCouldType) {
    DataStore wages("d_test_wages");
    m_cm_pop_copy_data menu;
    menu.uf_init_dw(wages);
    const auto choose = [&](const QString& entry, const QString& column) {
        menu.is_column = column;
        ASSERT_TRUE(menu.find_item(entry)->Enabled()) << entry.toStdString();
        menu.find_item(entry)->on_clicked();
    };
    const auto column = [&](const QString& name) {
        return wages.GetItem(1, name).text() + "|" + wages.GetItem(2, name).text() + "|" +
               wages.GetItem(3, name).text();
    };
    for (const char* closed : {"group_id", "bonus", "total", "emp_id", "wage_t"})
        EXPECT_FALSE(menu.serves(closed)) << closed;

    menu.il_currentrow = 3;
    choose("m_copy", "wage");
    choose("m_all", "wage");
    EXPECT_EQ(column("wage"), "1500.26|0.00|");

    menu.il_currentrow = 1;
    wages.SelectRow(3, true);
    choose("m_copy", "wage");
    choose("m_all", "bonus");
    choose("m_select", "wage");
    EXPECT_EQ(column("bonus"), "||");
    EXPECT_EQ(column("wage"), "1500.26|0.00|1500.26");
    EXPECT_FALSE(menu.find_item("m_all")->Enabled());

    wages.move_focus(1, "wage");
    wages.SetText("9999999999999.99");
    choose("m_copy", "wage");
    choose("m_all", "wage");
    EXPECT_EQ(wages.GetItem(2, "wage").text(), "9999999999999.99");

    wages.Modify("wage.protect=1");
    EXPECT_FALSE(menu.serves("wage"));
}

struct w_wages : Window {
    w_wages() : Window(WindowKind::Sheet) {}
    Placed<DataWindow> dw_1{this, "dw_1", {0, 0, 1900, 800}, "d_test_wages"};
};

TEST(RequiredValue, AMissingValueIsReportedAndGetsTheCaret) {
    Clerk clerk;
    DataWindow& wages = clerk.open_window<w_wages>().control<DataWindow>("dw_1");
    wages.SetRow(2);
    EXPECT_FALSE(gf_cm_isnull(wages, "name", "姓名", 'S'));
    EXPECT_FALSE(gf_cm_isnull(wages, "wage", "工资", 'n'));

    wages.SetRow(3);
    EXPECT_FALSE(gf_cm_isnull(wages, "wage", "工资", 'X'));
    const auto expect_missing = [&] { EXPECT_TRUE(gf_cm_isnull(wages, "wage", "工资", 'N')); };
    clerk.expect_box("工资不能为空！").run(expect_missing);
    EXPECT_EQ(wages.GetColumnName(), "wage");

    wages.Reset();
    clerk.expect_box("工资不能为空！").run(expect_missing);
}

} // namespace
} // namespace riri
