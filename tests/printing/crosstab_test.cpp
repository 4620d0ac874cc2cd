#include "report_desk.h"
#include "runtime/ui/dwview/view.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace riri {
namespace {

/// Head counts of units by station, in kinds of people that each come in grades.
class CrosstabReports : public ReportDesk {
protected:
    CrosstabReports() {
        db.execute("CREATE TABLE heads (unit_cd VARCHAR(4), unit_name VARCHAR(20), station VARCHAR(20), "
                   "kind VARCHAR(20), grade VARCHAR(20), heads INTEGER)");
    }

    /// Each unit has every station, and each station every kind and grade; `kinds` are headings.
    void fill(int units, int stations, const QStringList& kinds, int grades) {
        for (int unit = 1; unit <= units; ++unit)
            for (int station = 1; station <= stations; ++station)
                for (int kind = 0; kind < kinds.size(); ++kind)
                    for (int grade = 1; grade <= grades; ++grade)
                        db.execute("INSERT INTO heads VALUES (:cd, :unit, :station, :kind, :grade, :heads)",
                                   {{"cd", QString("U%1").arg(unit)},
                                    {"unit", QString("单位%1").arg(unit)},
                                    {"station", QString("岗位%1").arg(station, 3, 10, QChar('0'))},
                                    {"kind", kinds[kind]},
                                    {"grade", QString("%1级").arg(grade)},
                                    {"heads", unit * 1000 + station * 10 + kind + grade}});
    }

    void retrieve(const QString& object) {
        report.SetDataObject(object);
        report.SetTransObject(sqlca);
        report.Retrieve();
    }
};

/// Levels "01", "02", ... that come in a second line, as statistics head their kinds of people.
QStringList kinds(int count) {
    QStringList kinds;
    for (int kind = 1; kind <= count; ++kind)
        kinds << QString("%1\r类%1").arg(kind, 2, 10, QChar('0'));
    return kinds;
}

TEST_F(CrosstabReports, HeadingsBreakIntoLinesKeepTheirBlanksAndSpanTheirColumns) {
    fill(1, 3, {"01\r管理", "02\r\n工人", "03\n技术"}, 2);
    // The corner's cell is widened for a long name, and its lines and captions go along.
    db.execute("UPDATE heads SET station = station || '华东重型机械制造有限公司' WHERE station = '岗位003'");
    retrieve("d_test_heads");
    sheet.screenshot("crosstab_headings_on_screen");
    open_preview().screenshot("crosstab_headings_preview");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("crosstab_headings", 1);

    const QStringList lines = paper.lines(1);
    EXPECT_THAT(lines, testing::Contains(
                           testing::Truly([](const QString& line) { return line.endsWith("01 02 03"); })));
    EXPECT_THAT(lines, testing::Contains("管理 工人 技术"));
    EXPECT_THAT(lines, testing::Contains("1级 2级 1级 2级 1级 2级"));
    EXPECT_THAT(lines, testing::Contains("单位1 岗位001 1011 1012 1012 1013 1013 1014 6075"))
        << "the unit's code is not to be seen";

    const QRectF kind = paper.box_of(1, "管理"), first = paper.box_of(1, "1011"),
                 second = paper.box_of(1, "1012");
    ASSERT_FALSE(kind.isNull() || first.isNull() || second.isNull());
    // Figures stand a padding of 5 pixels at 96 to the inch, in points, off their cells' right edges.
    constexpr double padding = 3.75;
    const double cell = second.right() - first.right();
    const double kinds_left = first.right() + padding - cell;
    EXPECT_NEAR(kind.center().x(), (kinds_left + second.right() + padding) / 2, 1) << "over both grades";
    // The corner's caption ends in a blank, which keeps it off the corner's right edge.
    EXPECT_LT(paper.box_of(1, "职工分类").right(), kinds_left - 1.2);
    EXPECT_GT(paper.box_of(1, "职工分类").right(), kinds_left - 6);
    EXPECT_LT(paper.box_of(1, "人数").right(), kinds_left - 6);
}

/// The cross-tab alone and nested in a composite: either goes on across with its row keys first, and a
/// unit's name that its lower rows leave out stands again at the top of each sheet.
TEST_F(CrosstabReports, AWideCrosstabGoesOnAcrossSheetsThatEachBeginWithItsRowKeys) {
    fill(1, 4, kinds(12), 2);
    for (const QString object : {"d_test_heads", "d_test_heads_composite"}) {
        retrieve(object);
        const Printout paper = print();
        paper.save_pictures(object + "_across", 2);
        ASSERT_EQ(paper.page_count(), 2) << object.toStdString();
        for (int page = 1; page <= 2; ++page) {
            const QStringList lines = paper.lines(page);
            EXPECT_EQ(lines.filter("单位1 岗位001 ").size(), 1) << object.toStdString() << page;
            EXPECT_EQ(lines.filter(QRegularExpression("^岗位00[234] ")).size(), 3)
                << object.toStdString() << page;
            EXPECT_EQ(lines.filter("职工分类").size(), 1) << object.toStdString() << page;
            EXPECT_EQ(lines.filter("单位名称").size(), 1) << object.toStdString() << page;
        }
        EXPECT_TRUE(paper.lines(1).filter("类12").isEmpty()) << object.toStdString();
        EXPECT_TRUE(paper.lines(2).filter("类01").isEmpty()) << object.toStdString();
        EXPECT_EQ(paper.lines(2).filter("岗位001").value(0).split(' ').last(), "24408")
            << object.toStdString();
    }
}

/// The title stands over every sheet, and the sign-off at the foot of every sheet, at one height.
TEST_F(CrosstabReports, EverySheetAcrossEndsInThePagesFooter) {
    fill(1, 4, kinds(12), 2);
    retrieve("d_test_heads_signed");
    const Printout paper = print();
    paper.save_pictures("heads_signed_across", 2);
    ASSERT_EQ(paper.page_count(), 2);
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(paper.lines(page).filter("人员分布表").size(), 1) << page;
        EXPECT_EQ(paper.lines(page).filter("审批").size(), 1) << page;
        EXPECT_TRUE(paper.lines(page).last().contains("打印日期")) << page;
    }
    const QRectF first = paper.box_of(1, "审批："), second = paper.box_of(2, "审批：");
    ASSERT_FALSE(first.isNull() || second.isNull());
    EXPECT_NEAR(second.top(), first.top(), 0.5);
    EXPECT_NEAR(second.left(), first.left(), 0.5);
}

TEST_F(CrosstabReports, AUnitsNameStandsAgainAtTheTopOfEachPage) {
    fill(1, 120, kinds(2), 1);
    for (const QString object : {"d_test_heads", "d_test_heads_composite"}) {
        retrieve(object);
        const Printout paper = print();
        paper.save_pictures(object + "_down", 2);
        ASSERT_GE(paper.page_count(), 2) << object.toStdString();
        QStringList firsts;
        for (int page = 1; page <= paper.page_count(); ++page)
            firsts << paper.lines(page).filter("岗位").value(0).section(' ', 0, 0);
        EXPECT_EQ(firsts, QStringList(paper.page_count(), "单位1")) << object.toStdString();
        EXPECT_EQ(paper.lines().filter("单位1").size(), paper.page_count()) << object.toStdString();
    }
}

TEST_F(CrosstabReports, OnScreenTheRowKeysStayWhileTheBuiltColumnsScroll) {
    fill(2, 3, kinds(12), 2);
    report.SetHSplitScroll(true);
    for (const QString object : {"d_test_heads", "d_test_heads_composite"}) {
        retrieve(object);
        dwview::View& view = report.view();
        view.settle();
        // The composite's rows hold no such object, and its row keys are at least a fifth as wide as the
        // view.
        const auto station = view.reveal(1, "station");
        const int kept = station ? station->right() : view.viewport()->width() / 5;
        const QImage before = view.viewport()->grab().toImage();
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        view.settle();
        sheet.screenshot(object + "_split");
        const QImage after = view.viewport()->grab().toImage();
        ASSERT_GT(view.horizontalScrollBar()->value(), 0) << object.toStdString();
        EXPECT_EQ(before.copy(0, 0, kept, before.height()), after.copy(0, 0, kept, after.height()))
            << object.toStdString();
        EXPECT_NE(before, after) << object.toStdString();
    }
}

} // namespace
} // namespace riri
