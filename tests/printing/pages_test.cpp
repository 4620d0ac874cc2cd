/*
 * Prints reports to paper or paints single pages into images, then checks the text, the places of
 * words and the pixels that come out. Most tests go one way: load a data object, perhaps widen it
 * with numbered columns, fill rows with amounts that can be told apart, print, and read the
 * Printout back line by line or word by word. The fixture holds the steps for widening and
 * filling; columns have to be added before rows are filled, since the amounts are set by column
 * name. Tests of partial drawing and of padding skip the printer and paint through printing::Pages
 * instead. The page range parser is tested on its own, without a report.
 */
#include "report_desk.h"
#include "runtime/datawindow/pages/pagination.h"
#include "runtime/ui/paper_fit.h"
#include "runtime/ui/printers.h"
#include "runtime/ui/printing/pages.h"

#include <QPainter>
#include <QRegularExpression>

#include <ctime>

namespace riri {
namespace {

using testing::ElementsAre;

// The date is taken when the function is called, so the expected text follows the day on which the
// test runs.
QString sign_off() {
    return "审批： 审核： 制表： 打印日期：" + QDate::currentDate().toString("yyyy年MM月dd日");
}

/// Readers differ on whether a blank parts texts that touch.
bool is_sign_off(QString line) {
    // Blanks are taken out of both sides, so a line matches however the reader spaced it, but it
    // must hold the whole sign-off and nothing else.
    return line.remove(' ') == sign_off().remove(' ');
}

// The helpers number rows from 1 and pass those numbers to SetItem, so they count on a report that
// holds no rows when they begin.
class PrintedPages : public ReportDesk {
protected:
    /// Columns p1, p2, ... after the last one, each designed for two characters.
    void add_amounts(int count, const QString& last) {
        // The changes are made to a copy of the definition and take effect only when Create is
        // given it at the end.
        Definition definition = report.definition();
        // Both objects are copies as well. Each pass changes them further and inserts them again,
        // so whatever is not set in the loop carries over from the last column and its label.
        dw::Object cell = *definition.object(last);
        dw::Object label = *definition.object(last + "_t");
        for (int item = 1; item <= count; ++item) {
            // The cell moves on by the width of the column before it, so this has to come before
            // the width is set. After a column at 100 that is 200 wide, p1 stands at 300 and p2 at
            // 412.
            label.x = cell.x += cell.width;
            label.width = cell.width = 112;
            label.alignment = cell.alignment = dw::Alignment::Right;
            cell.name = QString("p%1").arg(item);
            label.name = cell.name + "_t";
            label.text = QString("项%1").arg(item);
            // A label that named no grid cell goes on naming none; otherwise it names the cell of
            // its own new column.
            label.grid_cell = label.grid_cell.isEmpty() ? "" : cell.name;
            // The column is added before its number is read from the size, which makes the number
            // count from 1: after 5 columns, p1 becomes column 6.
            definition.columns.push_back({cell.name, cell.name, *dw::ColumnType::parse(u"decimal(2)")});
            cell.column = static_cast<int>(definition.columns.size());
            cell.format = "0.00";
            definition.objects.insert(definition.objects.end(), {cell, label});
        }
        // Some data objects name their last column in a text object; where there is one, it has to
        // name the last column added.
        if (dw::Object* last_column = definition.object(u"last_column"))
            last_column->text = cell.name;
        report.Create(definition);
    }

    // Row and item can both be read from the amount, and no two cells share one while items stay
    // below 10000. Row 1, item 1 gives 100.01, and row 40, item 14 gives 4000.14.
    static Decimal amount(Row row, int item) { return Decimal::scaled(row * 10000 + item, 2); }

    /// Employees E1, E2 and E3 with the 20 items of a year's pay, which go on over a second sheet.
    Printout print_year_pay(const QString& object) {
        // Loading the data object comes first, as the inserted rows are then addressed by the
        // loop's own count.
        report.SetDataObject(object);
        for (Row row = 1; row <= 3; ++row) {
            report.SetItem(report.InsertRow(), "emp_num", QString("E%1").arg(row));
            for (int item = 1; item <= 20; ++item)
                report.SetItem(row, QString("m%1").arg(item), amount(row, item));
        }
        Printout paper = print();
        paper.save_pictures(object, 2);
        return paper;
    }

    // The columns p1 up to the given number of items must exist already, so add_amounts is called
    // before this and with at least as many.
    void fill_amounts(Row rows, int items) {
        for (Row row = 1; row <= rows; ++row) {
            report.SetItem(report.InsertRow(), "name", QString("职工%1").arg(row));
            for (int item = 1; item <= items; ++item)
                report.SetItem(row, QString("p%1").arg(item), amount(row, item));
        }
    }
};

// Each wage is its row's number plus 0.01, and each unit has 42 rows. The last wage is replaced by
// a long one, so a figure far wider than the rest has to be printed whole and added up too.
TEST_F(PrintedPages, EveryRowIsPrintedOnceAndEveryPageAddsUp) {
    fill_pay_sheet(126, 42);
    report.SetItem(126, "wage", 12345678.91_dec);
    const Printout paper = print();
    paper.save_pictures("pay_sheet");
    EXPECT_EQ(printed, true);

    ASSERT_GT(paper.page_count(), 2);
    // This count runs on across the pages, while the sum below starts again on each. Each printed
    // line is compared with the next row of the report, so a row left out, repeated or out of
    // order fails.
    Row last_row = 0;
    for (int page = 1; page <= paper.page_count(); ++page) {
        const QStringList lines = paper.lines(page);
        // The title and the column headings open every page. The second line need only end with
        // the headings, so other text may stand before them.
        EXPECT_THAT(lines.first(2), ElementsAre("工资表", testing::Truly([](const QString& headings) {
                                                    return headings.endsWith("单位 姓名 工资");
                                                })));
        Decimal::Result sum = 0;
        for (const QString& line : lines.filter("职工")) {
            ++last_row;
            const Decimal wage = report.GetItem(last_row, "wage").decimal();
            // The first arg fills both places of %1, the row's number and the number in the name.
            // The other two texts are filled in together, so nothing in the unit's label is taken
            // for a place marker.
            EXPECT_EQ(line, QString("%1 %2 职工%1 %3")
                                .arg(last_row)
                                .arg(report.display_text(last_row, "unit"), wage.to_string()));
            sum += wage;
        }
        // The footer's sum covers only the rows found on this page, so it shows whether the page's
        // total and its rows agree.
        EXPECT_EQ(lines.last(),
                  QString("%1/%2 本页 %3").arg(page).arg(paper.page_count()).arg(sum.value().to_string()));
        // The footer is the last line, so the one before it is the lowest line of the body.
        EXPECT_NE(lines[lines.size() - 2], "本厂名单") << "a group's header without its rows";
        // Index 2 is the first line beneath the title and the headings. The single character
        // checked for is part of both the subtotal's and the grand total's label.
        EXPECT_FALSE(lines[2].contains("计")) << "a total without its rows";
    }
    EXPECT_EQ(last_row, 126);
    // Rows 1 to 42 add up to 903 and 42 times 0.01, which is 903.42; rows 43 to 84 give 2667.42.
    // The third unit would come to 4431.42, but 12345678.91 stands in place of 126.01, which makes
    // 12349984.32.
    EXPECT_THAT(paper.lines().filter("计"),
                ElementsAre("小计 903.42", "小计 2667.42", "小计 12349984.32", "合计 12353555.16"));
    EXPECT_THAT(paper.lines().filter("审批"), ElementsAre(testing::Truly(is_sign_off)));
}

TEST_F(PrintedPages, AWideGridGoesOnOverFurtherSheetsWithEveryAmountWhole) {
    report.SetDataObject("d_test_pay_sheet");
    add_amounts(24, "wage");
    // Each added column is 112 wide, so a width of p24's x plus 122 takes the title past the last
    // column and over every sheet across.
    report.modify([](Definition& sheet) { sheet.object(u"t_title")->width = sheet.object(u"p24")->x + 122; });
    fill_amounts(120, 24);
    const Printout paper = print();
    paper.save_pictures("wide_grid");

    // Counting whole words finds both faults at once: an amount cut at the edge of a sheet is
    // counted 0 times, one printed on two sheets is counted twice.
    QHash<QString, int> seen;
    for (const QString& word : paper.lines().join(' ').split(' '))
        ++seen[word];
    // ASSERT stops at the first wrong amount; there are 2880 of them, and one layout fault could
    // spoil many.
    for (Row row = 1; row <= 120; ++row)
        for (int item = 1; item <= 24; ++item)
            ASSERT_EQ(seen.value(amount(row, item).to_string()), 1) << row << ", " << item;
    EXPECT_EQ(seen.value("工资表"), paper.page_count());
    // The last column is missing from the first page, which proves that the table really did go on
    // over another sheet.
    EXPECT_TRUE(paper.lines(1).filter("项24").isEmpty());
    EXPECT_THAT(paper.lines().filter("审批"), ElementsAre(testing::Truly(is_sign_off)));
}

/// In a composite or in a report's rows, a table wider than the paper begins each further sheet with its
/// cells before the first amount and their headings, as a grid of its own does. The title, and the line that
/// names the unit, stand over every sheet where they stand over the first.
TEST_F(PrintedPages, ANestedTableRepeatsItsFirstCellsOnEverySheetAcross) {
    for (const QString object : {"d_test_year_pay_composite", "d_test_year_pay_frame",
                                 "d_test_year_pay_grid_frame", "d_test_year_pay_ledger"}) {
        report.SetDataObject(object);
        report.Retrieve();
        // The rows go straight into the nested report's own store, which is fetched after Retrieve
        // and anew for each data object.
        DataStore& pay = *report.GetChild("rep");
        for (Row row = 1; row <= 3; ++row) {
            pay.SetItem(pay.InsertRow(), "emp_num", QString("E%1").arg(row));
            pay.SetItem(row, "name", QString("职工%1").arg(row));
            for (int item = 1; item <= 20; ++item)
                pay.SetItem(row, QString("m%1").arg(item), amount(row, item));
        }
        const Printout paper = print();
        paper.save_pictures(object + "_across", 3);
        ASSERT_GE(paper.page_count(), 2) << object.toStdString();
        for (int page = 1; page <= paper.page_count(); ++page) {
            const QStringList lines = paper.lines(page);
            // The pattern is tied to the start of the line, so the first two headings must begin
            // it. They may also be the whole line.
            EXPECT_EQ(lines.filter(QRegularExpression("^编号 姓名( |$)")).size(), 1)
                << object.toStdString() << page;
            // The blank at the end asks for something after the name on the same line, so the
            // repeated cells must stand beside amounts.
            for (Row row = 1; row <= 3; ++row)
                EXPECT_EQ(lines.filter(QString("E%1 职工%1 ").arg(row)).size(), 1)
                    << object.toStdString() << page;
            EXPECT_EQ(lines.filter("年度工资表").size(), 1) << object.toStdString() << page;
            // Not each data object has all three texts. What counts is that a further page agrees
            // with page 1: either both have the text in the same place, or both boxes are null.
            for (const QString heading : {"年度工资表", "单位名称:", "一车间"}) {
                const QRectF first = paper.box_of(1, heading), here = paper.box_of(page, heading);
                EXPECT_EQ(here.isNull(), first.isNull()) << object.toStdString() << page;
                EXPECT_NEAR(here.left(), first.left(), 0.5) << object.toStdString() << page;
                EXPECT_NEAR(here.top(), first.top(), 0.5) << object.toStdString() << page;
            }
        }
        // 100.01, the first amount of the first row, must not come again: only the leading cells
        // repeat, while the items go on.
        EXPECT_TRUE(paper.lines(paper.page_count()).filter(amount(1, 1).to_string()).isEmpty());
    }
}

/// What stands above the headings of the columns belongs to the page, whatever columns it lies over: every
/// further sheet across carries it where the first has it, the page's number counting every page.
TEST_F(PrintedPages, WhatStandsAboveTheHeadingsOfATableStandsOnEverySheetAcross) {
    const Printout paper = print_year_pay("d_test_year_pay_titled");
    ASSERT_EQ(paper.page_count(), 2);
    EXPECT_EQ(paper.lines(2).mid(0, 2), (QStringList{"年度工资表", "单位:一车间 第2页"}));
    for (const QString word : {"年度工资表", "单位:一车间"})
        expect_where_on_first_page(paper, 2, word);
    // The page number differs from page to page, so its place on page 2 is compared with that of
    // page 1's own number.
    expect_where_on_first_page(paper, 2, "第2页", "第1页");
}

TEST_F(PrintedPages, AHeadingOverItemsThatTheSheetsPartStandsOverThemOnEachSheet) {
    const Printout paper = print_year_pay("d_test_year_pay_periods");
    ASSERT_EQ(paper.page_count(), 2);
    // Period 5 covers items 13 to 15. With 13 on the first sheet and 15 not, the sheets are known
    // to part within that period, which is the case to be tested; without this the checks below
    // could pass on a layout that parts between periods.
    ASSERT_TRUE(paper.box_of(1, "项15").isNull() && !paper.box_of(1, "项13").isNull());
    for (int page = 1; page <= 2; ++page)
        for (int period = 1; period <= 6; ++period)
            expect_heading_over(paper, page, QString("期%1").arg(period),
                                {QString("项%1").arg(3 * period - 2), QString("项%1").arg(3 * period - 1),
                                 QString("项%1").arg(3 * period)});
}

TEST_F(PrintedPages, SlipsAreNumberedWithinTheirPageAndTheFirstOfThousandsComesAtOnce) {
    report.SetDataObject("d_test_slips");
    add_amounts(9, "name");
    fill_amounts(2000, 9);
    sheet.click("dw_report").press(Key::End, {.control = true}).screenshot("slips_on_screen");

    // std::clock counts the processor time of this process, so waiting and other work on the
    // machine hardly affect the comparison.
    const std::clock_t start = std::clock();
    Screen preview = open_preview();
    const std::clock_t first_page = std::clock() - start;
    preview.inspect("slips_preview");
    const Printout paper = Printout::from_preview(clerk);
    // The whole time includes opening the preview and then printing all pages. If opening alone
    // took a third of it or more, it would be doing work for pages that nobody has looked at.
    EXPECT_LT(first_page, (std::clock() - start) / 3) << "the preview seems to draw every page";
    paper.save_pictures("slips", 1);

    // Each slip carries its own heading, so on a page there are as many headings as names.
    const qsizetype per_page = paper.lines(1).filter("职工").size();
    EXPECT_EQ(paper.lines(1).filter("姓名").size(), per_page);
    EXPECT_EQ(paper.lines(2).first(), "三月份工资条");
    // The slip's number starts again at 1 on page 2 while the employees go on: with 10 slips on
    // page 1, the first on page 2 is number 1 for employee 11.
    EXPECT_TRUE(paper.lines(2).filter("职工").first().startsWith(QString("1 职工%1 ").arg(per_page + 1)));
    EXPECT_TRUE(paper.lines().filter("职工2000 200000.01 200000.02").size() == 1);
    EXPECT_TRUE(is_sign_off(paper.lines().last()));
}

TEST_F(PrintedPages, ALongNestedReportPartsBetweenItsRowsAndRepeatsItsHeading) {
    fill_composite(120);
    sheet.click("dw_report").press(Key::End, {.control = true}).screenshot("composite_on_screen");
    const Printout paper = print();
    paper.save_pictures("composite");

    ASSERT_EQ(paper.page_count(), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(paper.lines(page).first(), "姓名");
    QStringList names;
    for (Row row = 1; row <= 120; ++row)
        names << QString("职工%1").arg(row);
    // Comparing the whole list checks the order as well, and that no row is lost or repeated where
    // the pages part.
    EXPECT_EQ(paper.lines().filter("职工"), names);
    EXPECT_TRUE(is_sign_off(paper.lines(3).last()));
}

// A report is fitted to the width of its paper anew whenever it or the chosen paper has changed.
TEST_F(PrintedPages, TheZoomToThePapersWidthFollowsTheReportAndTheChosenPaper) {
    report.SetDataObject("d_test_pay_sheet");
    add_amounts(14, "wage");
    fill_amounts(40, 14);
    // The zoom has to be below 100 to begin with, so that the paper's width is what limits it.
    // Asking again with nothing changed must give the same answer.
    const int narrow = zoom_to_paper_width(report);
    ASSERT_LT(narrow, 100);
    EXPECT_EQ(zoom_to_paper_width(report), narrow);

    // One long figure in the last row is enough to widen its column, and with it the report, so
    // the zoom must fall.
    report.SetItem(40, "p14", 123456789.12_dec);
    const int wide = zoom_to_paper_width(report);
    EXPECT_LT(wide, narrow);

    // The choice is stored for the printer and not in the report, so it is kept here to be put
    // back below.
    const PaperChoice chosen = current_paper();
    ASSERT_TRUE(store_printer_defaults(current_printer(), {chosen.paper, PaperChoice::landscape}));
    // A failed EXPECT does not leave the test, so the paper is put back even when this check
    // fails.
    EXPECT_GT(zoom_to_paper_width(report), wide);
    ASSERT_TRUE(store_printer_defaults(current_printer(), chosen));
    EXPECT_EQ(zoom_to_paper_width(report), wide);
}

TEST_F(PrintedPages, PaperOnItsSideHoldsMoreColumnsAndFewerRows) {
    report.SetDataObject("d_test_pay_sheet");
    add_amounts(14, "wage");
    report.Modify("datawindow.print.orientation=1");
    fill_amounts(40, 14);
    const Printout paper = print();
    paper.save_pictures("landscape", 1);
    // pdfinfo tells the size in points; 842 by 595 is A4 lying on its side.
    EXPECT_THAT(output_of("pdfinfo", {paper.path()}).toStdString(), testing::HasSubstr("842 x 595"));
    ASSERT_EQ(paper.page_count(), 2);
    // Amount 4000.14 belongs to row 40, item 14, so all 14 columns fit across and the second page
    // is there for rows alone. value(0) gives an empty text when no line matches, which fails the
    // check instead of reading out of range.
    EXPECT_TRUE(paper.lines(2).filter("职工40").value(0).endsWith("4000.14"));
}

TEST_F(PrintedPages, NamesAndTheLabelsOfCodesArePrintedWhole) {
    fill_pay_sheet(3, 2);
    // The second code is the unit of row 3, as each unit has two rows here. Its label is made far
    // longer than the one it replaces.
    report.modify(
        [](Definition& sheet) { sheet.object(u"unit")->edit.codes[1].display = "华东重型机械制造二厂"; });
    report.SetItem(1, "name", "欧阳建国");
    report.SetItem(2, "name", "华东重型机械制造有限公司");
    const Printout paper = print();
    paper.save_pictures("whole_names");
    EXPECT_THAT(paper.lines(),
                testing::IsSupersetOf({"1 一厂 欧阳建国 1.01", "2 一厂 华东重型机械制造有限公司 2.01",
                                       "3 华东重型机械制造二厂 职工3 3.01"}));
    EXPECT_EQ(paper.lines().join(' ').count("…"), 0);
}

/// The sign-off may be wider than the rows, and then wider than the paper: it stays beneath them, whole.
TEST_F(PrintedPages, TheSignOffStaysOnTheSheetOfTheRowsAtAnyContentScale) {
    // The rows are filled anew for each scale, and two rows have to leave the sign-off on their
    // own page even at 300.
    for (const int zoom : {100, 120, 200, 300}) {
        fill_pay_sheet(2, 2);
        report.modify([zoom](Definition& sheet) { sheet.zoom = zoom; });
        const Printout paper = print();
        paper.save_pictures(QString("sign_off_%1").arg(zoom));
        ASSERT_EQ(paper.page_count(), 1) << zoom;
        EXPECT_THAT(paper.lines(), testing::Contains(testing::Truly(is_sign_off))) << zoom;
    }
}

TEST_F(PrintedPages, AWrappedCellGrowsItsRowAndKeepsItsLinesInside) {
    report.SetDataObject("d_test_formulas");
    const QString formula = QStringList(24, "基本工资").join(" + ");
    // The first row has the long formula that must wrap; the second is short and marks where the
    // next row begins.
    for (const auto& [name, written, note] :
         {std::tuple{"应发", formula, "甲"}, {"实发", "应发 - 扣款", "乙"}}) {
        const Row row = report.InsertRow();
        report.SetItem(row, "name", name);
        report.SetItem(row, "formula", written);
        report.SetItem(row, "note", note);
    }
    const Printout paper = print();
    paper.save_pictures("wrapped_cell", 1);

    const auto words = paper.words(1);
    const QRectF heading = paper.box_of(1, "计算公式"), next_heading = paper.box_of(1, "备注"),
                 next_row = paper.box_of(1, "实发");
    // A word that was not found gives a null box, against which the comparisons below would prove
    // nothing.
    ASSERT_FALSE(heading.isNull() || next_heading.isNull() || next_row.isNull());
    QSet<int> lines;
    for (const Printout::Word& word : words) {
        // The second row's formula has neither of these words, so only words of the wrapped cell
        // are measured.
        if (word.text != "基本工资" && word.text != "+")
            continue;
        // Words on one line share their top edge, so the number of different rounded tops is the
        // number of lines.
        lines.insert(qRound(word.box.top()));
        EXPECT_GE(word.box.left(), heading.left() - 0.5) << word.text.toStdString();
        EXPECT_LT(word.box.right(), next_heading.left()) << word.text.toStdString();
        EXPECT_LT(word.box.bottom(), next_row.top()) << word.text.toStdString();
    }
    EXPECT_GE(lines.size(), 3);
    // All 24 names must be there, so nothing was cut off at the cell's lower edge.
    EXPECT_EQ(paper.lines().join(' ').count("基本工资"), 24);
}

TEST_F(PrintedPages, ATextLongerThanThePaperStaysInItsCellOnOneSheet) {
    report.SetDataObject("d_test_formulas");
    report.SetItem(report.InsertRow(), "name", "应发");
    report.SetItem(1, "note", QStringList(40, "备注很长").join(' '));
    const Printout paper = print();
    paper.save_pictures("long_text", 2);

    ASSERT_EQ(paper.page_count(), 2);
    const auto words = paper.words(2);
    // The heading is found by its exact text; the words of the note only begin with the same
    // characters and so cannot be taken for it.
    const auto heading = std::ranges::find(words, "备注", &Printout::Word::text);
    ASSERT_NE(heading, words.end());
    for (const Printout::Word& word : words)
        EXPECT_TRUE(!word.text.startsWith("备注很") || word.box.left() >= heading->box.left() - 0.5);
    // No part of the note is on the first sheet: its column moved to the second as a whole.
    EXPECT_EQ(paper.lines(1).join(' ').count("备注很长"), 0);
}

TEST_F(PrintedPages, AGroupMayAskForANewPageOnPaperAndInThePreview) {
    fill_pay_sheet(6, 2);
    // Six rows in groups of two make three groups and so three pages; row 4 is in the second group
    // and must tell page 2.
    report.modify([](Definition& sheet) { sheet.groups.front().new_page = true; });
    for (const bool preview : {false, true}) {
        report.modify([&](Definition& sheet) { sheet.print.preview = preview; });
        EXPECT_EQ(report.Describe("evaluate('pagecount()', 1)"), "3") << preview;
        EXPECT_EQ(report.Describe("evaluate('page()', 4)"), "2") << preview;
    }
}

TEST_F(PrintedPages, APartOfAPageThatIsShownIsDrawnAsTheWholePageDrawsIt) {
    fill_pay_sheet(126, 42);
    const printing::Pages pages(report);
    constexpr int shrink = 4;
    // An empty rectangle draws the whole page. Both drawings use the same size, scale and render
    // hints, as they are compared pixel by pixel.
    const auto draw = [&](const QRect& shown) {
        QImage image(pages.paper() / shrink, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(1.0 / shrink, 1.0 / shrink);
        pages.paint(painter, 1, false, shown);
        return image;
    };
    const QImage whole = draw({});
    // Its edges cut rows.
    const QRect shown(0, pages.paper().height() / 3 + 7, pages.paper().width(), pages.paper().height() / 5);
    const QImage part = draw(shown);
    // The shown part is given in the page's own units and the image is a quarter of that size, so
    // the rectangle is scaled down to match.
    const QRect pixels(shown.topLeft() / shrink, shown.size() / shrink);
    EXPECT_EQ(part.copy(pixels), whole.copy(pixels));

    // Rows well below it, above the page's footer.
    const QRect below(0, pixels.bottom() + 20, pixels.width(), 40);
    QImage blank(below.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // The whole page must have ink in this strip; otherwise finding it blank in the partial
    // drawing would prove nothing.
    EXPECT_NE(whole.copy(below), blank);
    EXPECT_EQ(part.copy(below), blank);
}

/// Between the ink of a page's first box and the box's left and right sides, in pixels: the box is the first
/// run of dark lines, with the columns that are dark all the way down between them.
std::pair<int, int> room_in_first_box(const QImage& page) {
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
    // A row of pixels counts as a rule if it has an unbroken dark run of a twentieth of the page's
    // width, 80 pixels on a page of 1600, which is far longer than a stroke of text.
    std::vector<int> rules;
    for (int y = 0; y < page.height() && rules.size() < 2; ++y) {
        int run = 0;
        for (int x = 0; x < page.width() && run < page.width() / 20; ++x)
            run = dark(x, y) ? run + 1 : 0;
        // A rule is several pixels thick, so rows close to the last one found are passed over:
        // after one at 100, the next can be at 105 at the earliest.
        if (run >= page.width() / 20 && (rules.empty() || y > rules.back() + 4))
            rules.push_back(y);
    }
    // Without two rules there is no box. The negative answer lies below any room asked for, so the
    // caller's check fails rather than passes.
    if (rules.size() < 2)
        return {-1, -1};
    // Only rows between the two rules are looked at. With rules at 100 and 160 these are 104 to
    // 158, clear of the thickness of the upper one.
    const int top = rules[0] + 4, bottom = rules[1] - 1;
    std::vector<int> sides, ink;
    for (int x = 0; x < page.width(); ++x) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            count += dark(x, y);
        // A column dark in every row is a side; one dark in some rows is ink. Ink left of the
        // first side is ignored, while ink beyond the last side makes the room on the right
        // negative.
        if (count == bottom - top)
            sides.push_back(x);
        else if (count > 0 && !sides.empty())
            ink.push_back(x);
    }
    if (sides.size() < 2 || ink.empty())
        return {-1, -1};
    // The light columns in between are counted: a side at 50 and ink from 59 on leave 8.
    return {ink.front() - sides.front() - 1, sides.back() - ink.back() - 1};
}

/// A figure that its box could hold only without the padding inside the box keeps it, and is set smaller.
TEST_F(PrintedPages, AFigureTooLongForItsBoxKeepsClearOfTheBoxSides) {
    report.SetDataObject("d_test_form_figure");
    report.SetItem(report.InsertRow(), "wage", 12345678.90_dec);
    constexpr int shrink = 2;
    // Padding of 4 pixels at 96 to the inch, drawn at 384 and halved: 8 pixels.
    constexpr int least_room = 4;
    // The widths go in small steps from too narrow to wide enough, so some fall where the figure
    // would fit only by using up the padding. Pages is built after each change of width.
    for (int width = 300; width <= 480; width += 6) {
        report.modify([width](Definition& form) { form.object(u"wage")->width = width; });
        const printing::Pages pages(report);
        QImage image(pages.paper() / shrink, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(1.0 / shrink, 1.0 / shrink);
        pages.paint(painter, 1, false);
        painter.end();
        const auto [left, right] = room_in_first_box(image);
        EXPECT_GE(left, least_room) << width;
        EXPECT_GE(right, least_room) << width;
    }
    // The report still has the last width, 480, and the figure must come out with all its digits.
    const Printout paper = print();
    EXPECT_THAT(paper.lines(1), testing::Contains("工资: 12345678.90"));
}

TEST(PageRange, NamesThePagesThatExist) {
    // Out of 5 pages, the answer is sorted and free of repeats, and stray blanks or commas between
    // parts do no harm. An open end runs to the first or last page, and 9-4 is read as 4-9 and cut
    // to 4 and 5. Malformed ranges, and numbers past the last page or too large for an int, name
    // no page.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {1, 2, 3, 4, 5}}, {"4, 1,3-4,", {1, 3, 4}},
        {"4-", {4, 5}},        {"-2", {1, 2}},
        {"9-4", {4, 5}},       {"6", {}},
        {"1-2-3", {}},         {"1 2", {}},
        {"99999999999", {}},
    };
    for (const auto& [range, pages] : cases)
        EXPECT_EQ(dw::pages_to_print({.page_range = range}, 5), pages) << range;
    // The range is left empty here and so stands for all pages, from which only the even ones are
    // kept.
    EXPECT_THAT(dw::pages_to_print({.range_include = dw::PrintSettings::Pages::Even}, 5), ElementsAre(2, 4));
}

} // namespace
} // namespace riri
