#include "app/app_test.h"

#include "driver/grid.h"
#include "driver/printout.h"

#include <QRegularExpression>

namespace riri {
namespace {

/// A sample of a whole year, in which 一厂 has more than a hundred employees, whose six-digit numbers are
/// wider than their designed cells, and amounts such as 18597.5 that are longer than the largest amount of
/// their month.
class LedgerFigures : public AppTest {
protected:
    LedgerFigures()
        : AppTest(sample_company({.today = QDate(2026, 12, 29), .employees = 300, .months_of_runs = 14})) {}
};

TEST_F(LedgerFigures, EveryNumberOfTheLedgerIsPrintedWholeAndInTheSizeOfItsNeighbours) {
    Screen sheet = clerk.open("查询统计", "工资年报表").enter("em_1", "2026年");
    sheet.click_item("tv_1", "青禾集团 > 一厂").select_page("tab_1", "职工工资年汇总台帐").click("pb_1");
    DataStore& employees = *sheet.grid("dw_1").control().nested_report("dw_emp", 1);
    ASSERT_GT(employees.RowCount(), 100);
    sheet.click("pb_2");
    const Printout paper = Printout::from_preview(clerk);
    paper.save_pictures("reports/income_ledger_figures", 1);

    const QRegularExpression figure("^-?[0-9]+(\\.[0-9]+)?$");
    const std::vector<Printout::Word> words = paper.words(1);
    const auto name = std::ranges::find(words, employees.GetItem(1, "name").text(), &Printout::Word::text);
    ASSERT_NE(name, words.end());
    QStringList figures;
    for (const Printout::Word& word : words)
        if (figure.match(word.text).hasMatch()) {
            figures << word.text;
            EXPECT_NEAR(word.box.height(), name->box.height(), 0.2) << word.text.toStdString();
        }
    for (Row row = 1; row <= 10; ++row)
        EXPECT_TRUE(figures.contains(employees.GetItem(row, "emp_num").text())) << row;
    // The longer amount keeps the room of its cell: it ends where the other amounts of its month end.
    const auto longer = std::ranges::find(words, "18597.5", &Printout::Word::text);
    ASSERT_NE(longer, words.end());
    int below = 0;
    for (const Printout::Word& word : words)
        if (figure.match(word.text).hasMatch() && word.box.left() < longer->box.right() &&
            word.box.right() > longer->box.left()) {
            EXPECT_NEAR(word.box.right(), longer->box.right(), 0.1) << word.text.toStdString();
            ++below;
        }
    EXPECT_GT(below, 10);
    EXPECT_TRUE(paper.lines(1).filter("…").isEmpty());
}

} // namespace
} // namespace riri
