/*
 * Fills a list control from a data store and reads back what it shows. The control takes headings,
 * widths and formatted texts from the store's data object, and the ids from a column named by the
 * caller.
 */
#include "common/list/u_cm_listview.h"
#include "driver/clerk.h"
#include "lists/shown_list.h"
#include "runtime/ui/units.h"

namespace riri {
namespace {

class w_test_list : public Window {
public:
    w_test_list() : Window(WindowKind::Sheet) { Resize(2400, 1100); }

    Placed<u_cm_listview> lv_cells{this, "lv_cells", {40, 40, 2000, 900}};
};

class ListControl : public testing::Test {
protected:
    void fill(DataStore* rows, const QString& id_column = "row_id") {
        clerk.run([=, this] { list.uf_init_list(rows, id_column); });
    }
    // The id kept with each item, in list order; items count from 1.
    QStringList data() const {
        QStringList ids;
        for (int index = 1; index <= list.TotalItems(); ++index)
            ids << list.GetItem(index)->Data.text();
        return ids;
    }

    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_list>();
    u_cm_listview& list = sheet.window<w_test_list>().lv_cells;
    Shown shown{list};
    DataStore cells{"d_test_cells"};
};

TEST_F(ListControl, EachColumnOfTheObjectIsAColumnAndEachRowOnShowAnItem) {
    // Sorted downwards and without A1, the store shows C3 and then B'2, and the list has to follow
    // that.
    ASSERT_EQ(cells.SetSort("row_id D"), 1);
    ASSERT_EQ(cells.Sort(), 1);
    ASSERT_EQ(cells.SetFilter("row_id <> 'A1'"), 1);
    ASSERT_EQ(cells.Filter(), 1);
    fill(&cells);
    sheet.inspect("list_control");

    // The id has no heading object, so the list shows what Describe answers for one.
    EXPECT_EQ(shown.headings(), (QStringList{"!", "代码", "工资", "出生日期", "级别", "分数"}));
    EXPECT_EQ(shown.alignments(), "lcrccc");
    EXPECT_EQ(shown.widths(), (std::vector{0, pixels_x(300), pixels_x(400), pixels_x(500), pixels_x(236)}));
    // Text as stored, the rest through the formats, and null as nothing.
    EXPECT_EQ(shown.rows(), (QStringList{"C3|||||", "B'2|de|-20.00|2024.02.29|012|80.0"}));
    EXPECT_EQ(data(), (QStringList{"C3", "B'2"}));
    // A tab follows every cell, so five nulls still leave their tabs.
    EXPECT_EQ(list.GetItem(1)->Label, "C3\t\t\t\t\t\t");
    EXPECT_EQ(list.GetItem(2)->Label, "B'2\tde\t-20.00\t2024.02.29\t012\t80.0\t");
    EXPECT_EQ(list.GetItem(2)->PictureIndex, 1);

    cells.SetFilter("");
    cells.Filter();
    // The filter's removal brings A1 back in the store, but the list keeps the items it was filled
    // with.
    EXPECT_EQ(list.TotalItems(), 2);
}

TEST_F(ListControl, AnotherFillAddsEverythingAgainWhileNoStoreNoColumnsOrNoRowsAddNothing) {
    fill(nullptr);
    DataStore bare("d_test_no_columns");
    fill(&bare);
    EXPECT_EQ(list.TotalColumns() + list.TotalItems(), 0);

    fill(&cells);
    fill(&cells, "no_such_column");
    // Six columns and three rows, twice. The unknown id column leaves the later items without an
    // id.
    EXPECT_EQ(shown.headings().size(), 12);
    EXPECT_EQ(shown.rows().size(), 6);
    EXPECT_EQ(data(), (QStringList{"A1", "B'2", "C3", "", "", ""}));

    cells.Reset();
    fill(&cells);
    // Eighteen columns and still six items: an emptied store adds its headings but no rows.
    EXPECT_EQ(list.TotalColumns() * 10 + list.TotalItems(), 186);
}

} // namespace
} // namespace riri
