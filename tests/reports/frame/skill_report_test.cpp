#include "statistics_test.h"

#include "runtime/ui/datawindow.h"
#include "runtime/ui/dwview/nested_report.h"
#include "runtime/ui/dwview/view.h"

namespace riri {
namespace {

class SkillReport : public SmallWorks {
protected:
    Screen open_on_works() {
        return clerk.open("查询统计", "技术工种素质状况统计").click_item("tv_1", "总厂");
    }
};

/// The corner cell over the trades' names: its slanted line, and the boxes of the captions' ink.
struct Corner {
    QLineF cut;
    QRectF grade;
    QRectF trade;

    /// How far the whole caption stands from the line, on the side of the cell's top right corner if
    /// `above`, else on the other; negative where the line crosses it or it stands on the wrong side.
    double clearance(const QRectF& caption, bool above) const {
        const QLineF unit = cut.normalVector().unitVector();
        const QPointF normal = unit.p2() - unit.p1();
        const double top_right = QPointF::dotProduct(QPointF(cut.x2(), cut.y1()) - cut.p1(), normal);
        const double side = (top_right > 0) == above ? 1 : -1;
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF corner :
             {caption.topLeft(), caption.topRight(), caption.bottomLeft(), caption.bottomRight()})
            nearest = std::min(nearest, side * QPointF::dotProduct(corner - cut.p1(), normal));
        return nearest;
    }

    void expect_cut_between(double least) const {
        ASSERT_GT(cut.length(), 0);
        ASSERT_FALSE(grade.isEmpty() || trade.isEmpty());
        EXPECT_GE(clearance(grade, true), least) << "技术等级";
        EXPECT_GE(clearance(trade, false), least) << "工种名称";
    }
};

/// As the sheet draws it: the captions' text set in their boxes at the screen's font.
Corner on_screen(const Screen& sheet) {
    using namespace dwview;
    constexpr int far = 1 << 20;
    const BandGeometry outer = sheet.grid("dw_report").control().view().geometry();
    const dw::Band detail{dw::Band::Kind::Detail};
    const dw::Band header{dw::Band::Kind::Header};
    Corner corner;
    outer.for_each({detail, 1, 0, outer.height(detail, 1)}, 0, far, [&](const dw::Object& rep, const QRect&) {
        const auto report = NestedReport::of(outer, rep, 1);
        if (!report)
            return;
        const BandGeometry& inner = report->geometry();
        inner.for_each({header, 1, 0, inner.height(header, 1)}, 0, far,
                       [&](const dw::Object& object, const QRect& rect) {
                           const int ink =
                               QFontMetrics(inner.scale().font(object.font)).horizontalAdvance(object.text);
                           const int padding = inner.padding(object);
                           if (object.name == "l_corner")
                               corner.cut = QLineF(rect.topLeft(), rect.bottomRight() + QPoint(1, 1));
                           else if (object.name == "t_skill")
                               corner.grade =
                                   QRectF(rect.right() + 1 - padding - ink, rect.top(), ink, rect.height());
                           else if (object.name == "t_station")
                               corner.trade = QRectF(rect.left() + padding, rect.top(), ink, rect.height());
                       });
    });
    return corner;
}

TEST_F(SkillReport, EachTradeCountsItsPeopleByAgeBandAndGradeInTheUnitsDownToTheDepth) {
    Screen sheet = open_on_works().click("pb_query");
    // Only the works' own people: an age never stored is reckoned from the birthday, and without either the
    // last band takes it. Nobody without a grade counts.
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|1|- = 2", "G2|钳工|-|-|1 = 1"}));
    EXPECT_EQ(headings(sheet), (QStringList{"初级", "高级", "高级"}));

    // Ages 20, 21, 35, 36, 50 and 51 on either side of the bands' bounds; one without a number counts too.
    sheet.enter("em_1", "2").click("pb_query");
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|1|2|-|-|-|- = 4", "G2|钳工|-|-|-|1|1|1|1 = 4"}));
    EXPECT_EQ(exported(sheet), "G1\t车工\t1\t1\t2\t\t\t\t\t4\t\r\n"
                               "G2\t钳工\t\t\t\t1\t1\t1\t1\t4\t\r\n");

    // The sub-units' sub-units stay out.
    sheet.enter("em_1", "1").click("pb_query");
    EXPECT_EQ(cells(sheet), (QStringList{"G1|车工|1|2|-|-|- = 3", "G2|钳工|-|-|1|1|1 = 3"}));
}

TEST_F(SkillReport, ThePrintedReportHeadsEachBandOverItsGradesAndEndsWithTheTotals) {
    Screen sheet = open_on_works().enter("em_1", "2").click("pb_query");
    const QStringList lines = printed_from_unit(sheet, "主要技术工种素质状况统计表");
    // The bands span their grades; the slanted corner holds the grade's caption above the trade's.
    EXPECT_EQ(lines.mid(1, 6),
              (QStringList{"年龄 20岁及以下 21岁至35岁 36岁至50岁 50岁以上", "合计", "技术等级",
                           "工种编号 初级 初级 高级 初级 高级 初级 高级", "工种名称", "G1 车工 1 1 2 4"}));
    EXPECT_TRUE(lines.contains("合计 1 1 2 1 1 1 1 8")) << lines.join('\n').toStdString();
}

TEST_F(SkillReport, TheCornersSlantedLinePassesBetweenItsCaptionsOnScreenAndOnPaper) {
    Screen sheet = open_on_works().enter("em_1", "2").click("pb_query");
    on_screen(sheet).expect_cut_between(2);

    sheet.click("pb_print");
    const Printout printout = Printout::from_preview(clerk);
    printout.save_pictures("reports/skill_corner", 1);
    const std::vector<QLineF> strokes = printout.strokes(1);
    const auto slanted = std::ranges::find_if(
        strokes, [](const QLineF& line) { return std::abs(line.dx()) > 1 && std::abs(line.dy()) > 1; });
    ASSERT_NE(slanted, strokes.end());
    Corner{*slanted, printout.box_of(1, "技术等级"), printout.box_of(1, "工种名称")}.expect_cut_between(2);
}

} // namespace
} // namespace riri
