#include "dwview/staff_sheet.h"

#include "runtime/ui/dwview/drop_down.h"
#include "runtime/ui/dwview/grid_fit.h"
#include "runtime/ui/dwview/view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QScrollBar>

#include <numeric>

namespace riri {
namespace {

using testing::ElementsAre;
using Layout = StaffSheet;

void add_rows(DataStore& store, int count) {
    for (int added = 0; added < count; ++added) {
        const Row row = store.InsertRow();
        store.SetItem(row, "code", QString::number(row));
        store.SetItem(row, "wage", row);
    }
}

/// Left, right and extra width of each cell that the report widens on paper.
std::vector<std::array<int, 3>> stretches_on_paper(const DataStore& report) {
    std::vector<std::array<int, 3>> found;
    for (const auto& [left, right, extra] :
         dwview::GridFit::for_all_rows(dwview::BandGeometry(report, dwview::Scale::of_screen())))
        found.push_back({left, right, extra});
    return found;
}

/// The same, for a wage report of rows that hold only these names.
std::vector<std::array<int, 3>> stretches_of_names(const std::vector<QString>& names) {
    DataStore report("d_test_wage_report");
    for (const QString& name : names)
        report.SetItem(report.InsertRow(), "name", name);
    return stretches_on_paper(report);
}

TEST_F(Layout, GridFormListAndReportAreDrawn) {
    staff.dw_grid.SetRowFocusIndicator("res\\arrowt.bmp");
    staff.dw_grid.Modify(
        "create bitmap(band=foreground filename='RES\\ORDERUP.BMP' y='24' height='33' width='51' "
        "name=p_wage x=\"0\tinteger(describe('wage.x')) + integer(describe('wage.width')) - 70\")");
    grid.type(2, "name", "李小红");
    sheet.inspect("dwview_typing");

    staff.dw_grid.Modify("datawindow.readonly=yes");
    staff.dw_grid.SelectRow(2, true);
    form.click("comments").open_list(1, "nation_id");
    staff.dw_form.view().drop_down()->grab().save(sheet.screenshot("dwview_form").replace("_form", "_list"));
    sheet.press(Key::Escape);

    staff.dw_grid.SetDataObject("d_test_wage_report");
    staff.dw_form.Reset();
    sheet.inspect("dwview_report");
}

TEST_F(Layout, AnObjectOfNegativeWidthShowsNothingAndTakesNoClick) {
    staff.dw_form.Modify("wage.visible=0");
    const QImage without = staff.dw_form.widget()->grab().toImage();
    staff.dw_form.Modify("wage.visible=1 wage.width=-400");
    EXPECT_TRUE(staff.dw_form.widget()->grab().toImage() == without);

    events();
    form.click(1, "wage_t");
    EXPECT_EQ(events(), QStringList{"clicked 1 wage_t"});
}

TEST_F(Layout, AColumnIsNeverNarrowerThanItsAmounts) {
    grid.widen("wage", -200);
    dwview::View& view = staff.dw_grid.view();
    EXPECT_GT(view.reveal(2, "wage")->width(), QFontMetrics(view.font()).horizontalAdvance("12,348,159.16"));
    EXPECT_EQ(view.reveal(0, "wage_t")->right() + 1, view.reveal(1, "paid")->left());
}

// A number of letters and digits means something else when it is cut short, as an amount does.
TEST_F(Layout, AColumnIsNeverNarrowerThanTheNumbersItHolds) {
    grid.enter(1, "code", "A10043");
    staff.dw_grid.Modify("code.width=40 code_t.text='' name.width=40");
    grid.enter(2, "name", "王明 先生");
    dwview::View& view = staff.dw_grid.view();
    const QFontMetrics metrics(view.font());
    EXPECT_GT(view.reveal(1, "code")->width(), metrics.horizontalAdvance("A10043"));
    EXPECT_LT(view.reveal(2, "name")->width(), metrics.horizontalAdvance("王明 先生")) << "a name may be cut";
}

// On paper, a column that hides its repeats gives room for each number that it shows, as if it hid none,
// however few of its rows show that number.
TEST_F(Layout, OnPaperAColumnThatHidesRepeatsIsAsWideAsTheNumbersItShows) {
    DataStore report("d_test_wage_report");
    report.Reset();
    for (Row row = 1; row <= 150; ++row)
        report.SetItem(report.InsertRow(), "unit",
                       row == 80 || row == 81 ? "12345678901234567"
                       : row % 40 < 20        ? "7"
                                              : "10");
    const auto stretches = [&](bool hiding) {
        report.modify([&](Definition& definition) { definition.object(u"unit")->suppress_repeats = hiding; });
        return stretches_on_paper(report);
    };
    const auto all_shown = stretches(false);
    ASSERT_EQ(all_shown.size(), 1);
    EXPECT_EQ(stretches(true), all_shown);
}

// On paper a column of names gives room to its longest number wherever that stands, and none to a longer
// name or to the shorter numbers after it: among names that repeat, as those of units do, or that do not.
TEST_F(Layout, OnPaperAColumnOfNamesIsAsWideAsItsLongestNumber) {
    const QString longest = "1234567890-12";
    const auto alone = stretches_of_names({longest});
    ASSERT_EQ(alone.size(), 1);
    const QString long_name = "王明先生和他的同事们一起";
    const auto repeated = [](Row row) { return row % 3 == 0 ? "一厂" : "第二分厂"; };
    const auto distinct = [](Row row) { return QString("职工%1号").arg(QChar(0x4e00 + row)); };
    for (const bool repeating : {true, false})
        for (const int figure_row : {20, 120, 299}) {
            std::vector<QString> names(300);
            for (Row row = 1; row <= 300; ++row)
                names[row - 1] = repeating ? QString(repeated(row)) : distinct(row);
            names[0] = long_name;
            names[10] = "";
            names[figure_row - 1] = longest;
            names[std::min(figure_row, 299)] = "12";
            if (figure_row > 20)
                names[figure_row - 11] = "A1004";
            EXPECT_EQ(stretches_of_names(names), alone) << repeating << " " << figure_row;
        }
    EXPECT_THAT(stretches_of_names({long_name, "王明"}), testing::IsEmpty());
}

// Past the length that a text is kept in place, a number still widens a column of names, and digits that
// end in a name do not.
TEST_F(Layout, OnPaperALongNumberAmongLongNamesWidensItsColumn) {
    const QString number = "12345678901234567890", named = "12345678901234567号";
    const auto alone = stretches_of_names({number});
    ASSERT_EQ(alone.size(), 1);
    std::vector<QString> names(200, "第二分厂三车间的职工");
    names[0] = named;
    EXPECT_THAT(stretches_of_names(names), testing::IsEmpty());
    names[150] = number;
    EXPECT_EQ(stretches_of_names(names), alone);
}

// On paper a grid's column of names is as wide as its widest name, wherever that stands among many rows:
// names of one length can differ in width, repeat, be formatted or hide their repeats.
TEST_F(Layout, OnPaperAGridColumnIsAsWideAsItsWidestNameAmongManyRows) {
    DataStore grid_store("d_test_staff_grid");
    const auto stretches = [&](const std::vector<QString>& names) {
        grid_store.Reset();
        for (const QString& name : names) {
            const Row row = grid_store.InsertRow();
            grid_store.SetItem(row, "name", name);
            grid_store.SetItem(row, "born", QDate(1980, 1, 1).addDays(row));
        }
        return stretches_on_paper(grid_store);
    };
    const std::vector<QString> same_length = {"iiiiiiii", "WWWWWWWW", "王王王王王王王王", "mmmmmmmm",
                                              "1111111i"};
    for (const auto& [format, hiding] :
         {std::pair("", false), std::pair("", true), std::pair("@@@@-@@@@", false)}) {
        grid_store.modify([&](Definition& definition) {
            definition.object(u"name")->format = format;
            definition.object(u"name")->suppress_repeats = hiding;
        });
        std::vector<std::vector<std::array<int, 3>>> alone;
        for (const QString& name : same_length)
            alone.push_back(stretches({name}));
        const auto widest = std::ranges::max(alone, {}, [](const auto& found) {
            return std::accumulate(found.begin(), found.end(), 0,
                                   [](int sum, const auto& cell) { return sum + cell[2]; });
        });
        ASSERT_FALSE(widest.empty()) << format;
        for (std::size_t late = 0; late < same_length.size(); ++late) {
            std::vector<QString> names;
            for (Row row = 1; row <= 250; ++row)
                names.push_back(row == 180 || row == 181
                                    ? same_length[late]
                                    : same_length[(late + 1 + row / 3 % 4) % same_length.size()]);
            EXPECT_EQ(stretches(names), widest) << format << " " << hiding << " " << late;
        }
    }
}

// Among many rows of repeated amounts a column of them is as wide as its widest figure wherever that stands
// and however often it comes: a larger number, one of the same digits with a sign, or one that its format
// rounds up into a longer text.
TEST_F(Layout, OnPaperAColumnOfAmountsIsAsWideAsItsWidestFigureAmongManyRows) {
    DataStore grid_store("d_test_staff_grid");
    const auto stretches = [&](const std::vector<QString>& wages) {
        grid_store.Reset();
        for (const QString& wage : wages)
            grid_store.SetItem(grid_store.InsertRow(), "wage", Value(wage).decimal());
        return stretches_on_paper(grid_store);
    };
    const std::vector<QString> amounts = {"1500.26", "980", "0", "-12.5", "9.94", "1500.26", "980"};
    const std::vector<QString> small = {"9.94", "0", "9.9", "1.25", "9.94"};
    struct Case {
        const char* format;
        QString widest;
        const std::vector<QString>& usual;
    };
    for (const auto& [format, widest, usual] :
         {Case{"#,##0.00", "1234567.89", amounts}, Case{"#,##0.00", "-999999.99", amounts},
          Case{"0.0", "9.95", small}}) {
        grid_store.modify([&](Definition& definition) {
            definition.object(u"wage")->format = format;
            definition.object(u"wage")->width = 40;
            // Where the amounts can be keyed, their editor shows every digit, however the format rounds.
            definition.read_only = true;
            definition.object(u"wage_t")->text.clear();
            definition.object(u"total")->visible = false;
        });
        const auto alone = stretches({widest});
        ASSERT_FALSE(alone.empty()) << format;
        ASSERT_NE(stretches(usual), alone) << widest.toStdString();
        for (const Row at : {1, 150, 249}) {
            std::vector<QString> wages;
            for (Row row = 1; row <= 250; ++row)
                wages.push_back(row == at || row == at + 1 ? widest : usual[row % usual.size()]);
            EXPECT_EQ(stretches(wages), alone) << widest.toStdString() << " " << at;
        }
    }
}

// Among many rows a column of dates is as wide as its latest or earliest date, past the rows without one.
TEST_F(Layout, OnPaperAColumnOfDatesIsAsWideAsItsLatestDateAmongManyRows) {
    DataStore grid_store("d_test_staff_grid");
    grid_store.modify([](Definition& definition) {
        definition.object(u"born")->format = "m/d/yyyy";
        definition.object(u"born")->width = 40;
    });
    const auto stretches = [&](const std::vector<std::optional<QDate>>& days) {
        grid_store.Reset();
        for (const std::optional<QDate>& day : days) {
            const Row row = grid_store.InsertRow();
            if (day)
                grid_store.SetItem(row, "born", *day);
        }
        return stretches_on_paper(grid_store);
    };
    const QDate latest(2025, 12, 31);
    const auto alone = stretches({latest});
    ASSERT_FALSE(alone.empty());
    std::vector<std::optional<QDate>> days(250);
    for (Row row = 31; row <= 250; ++row)
        days[row - 1] = QDate(2025, 1, 1).addDays(row % 200);
    days[180] = latest;
    EXPECT_EQ(stretches(days), alone);
    EXPECT_NE(stretches({QDate(2025, 1, 1)}), alone);
}

TEST_F(Layout, AColumnOfCodesHasRoomForItsLongestLabelAndTheArrow) {
    staff.dw_grid.Modify("nation_id.width=60 paid.width=60");
    dwview::View& view = staff.dw_grid.view();
    const int arrow = 16;
    for (const auto& [column, longest] : {std::pair{"nation_id", "维吾尔族"}, {"paid", "停止发放"}})
        EXPECT_GT(view.reveal(1, column)->width(),
                  QFontMetrics(view.font()).horizontalAdvance(longest) + arrow)
            << column;

    const int width = view.reveal(1, "paid")->width();
    grid.widen("paid", -40);
    EXPECT_NEAR(view.reveal(1, "paid")->width(), width - 40, 2) << "the clerk's width is kept";
}

TEST_F(Layout, ColumnsAreDraggedAndResizedWithoutBeingClicked) {
    const int width = staff.dw_grid.view().reveal(1, "name")->width();
    events();
    grid.drag_heading("wage", "name").drag_heading("code", "born").widen("name", 40);
    EXPECT_THAT(grid.headings().last(7),
                ElementsAre("工资", "姓名", "民族", "编号", "出生日期", "发放标志", "保密协议"));
    EXPECT_NEAR(staff.dw_grid.view().reveal(1, "name")->width(), width + 40, 2);
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(Layout, ColumnsLeftOfTheSplitStayInViewAndTheRestScrollBesideThem) {
    staff.dw_grid.SetHSplitScroll(true);
    add_rows(staff.dw_grid, 30);
    grid.widen("nation_id", 300).split_after("name").type(30, "wage", "7654321.55");
    dwview::View& view = staff.dw_grid.view();
    const QRect name = *view.reveal(30, "name");
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    sheet.screenshot("dwview_split");

    EXPECT_EQ(view.reveal(30, "nation_id")->left(), name.right() + 1);
    EXPECT_EQ(grid.click(29, "secret").click(29, "code").current_column(), "code");
    EXPECT_EQ(grid.text(29, "secret"), "Y");
}

TEST_F(Layout, GroupsAreClosedByTheirTrailers) {
    staff.dw_grid.SetDataObject("d_test_wage_report");
    staff.dw_grid.view().settle();
    const dwview::BandStack stack(staff.dw_grid.view().geometry());
    QStringList bands;
    for (const dwview::Strip& strip : stack.between(0, stack.height()))
        bands << QString("%1 %2").arg(strip.band.text()).arg(strip.row);
    EXPECT_THAT(bands,
                ElementsAre("detail 1", "detail 2", "trailer.1 2", "detail 3", "trailer.1 3", "summary 3"));
    EXPECT_THAT(grid.texts("unit"), ElementsAre("一厂", "", "二厂"));
    EXPECT_EQ(grid.click(3, "name").current_row(), 3);
}

TEST_F(Layout, TheScrollBarFollowsTheKeysThroughAHundredThousandRows) {
    add_rows(staff.dw_grid, 99'997);
    grid.click(1, "code");
    sheet.press(Key::End, {.control = true});
    for (int step = 0; step < 20; ++step)
        sheet.press(Key::Up);

    EXPECT_EQ(grid.current_row(), 99'980);
    const QScrollBar& bar = *staff.dw_grid.view().verticalScrollBar();
    EXPECT_NEAR(bar.value(), 99'979 * bar.singleStep(), 1);
    sheet.press(Key::PageUp);
    EXPECT_NEAR(bar.value(), (grid.current_row() - 1) * bar.singleStep(), 1);
}

/// The parts of a widget that are painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~PaintWatch() override { widget_.removeEventFilter(this); }

    std::vector<QRect> parts;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            parts.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }

    QWidget& widget_;
};

/// Rows that a button brings, and with them the scroll bar, narrow the grid before it is painted, and it is
/// painted once, though the pressed button had asked for a paint of the window before the rows came.
TEST_F(Layout, RowsThatBringTheScrollBarPaintTheGridOnce) {
    dwview::View& view = staff.dw_grid.view();
    ASSERT_FALSE(view.verticalScrollBar()->isVisible());
    staff.cb_save.on_clicked.extend([&] { add_rows(staff.dw_grid, 40); });
    const PaintWatch watch(*view.viewport());
    sheet.click("cb_save");

    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_THAT(watch.parts, ElementsAre(view.viewport()->rect()));
}

/// A paint of a corner that catches up with new rows leaves the rest of the grid to be painted after it.
TEST_F(Layout, APaintOfACornerLeavesTheRestOfTheGridToBePainted) {
    QWidget& viewport = *staff.dw_grid.view().viewport();
    const PaintWatch watch(viewport);
    const QRect corner(0, 0, 20, 20);
    clerk.run([&] {
        add_rows(staff.dw_grid, 2);
        viewport.repaint(corner);
    });
    EXPECT_THAT(watch.parts, ElementsAre(corner, viewport.rect()));
}

} // namespace
} // namespace riri
