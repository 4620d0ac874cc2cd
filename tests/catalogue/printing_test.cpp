// Presses the print button of every sheet that has one. The pages are in screenshots/catalogue/.

#include "catalogue/opening.h"
#include "driver/printout.h"

#include <QRegularExpression>

namespace riri {
namespace {

class PrintButtons : public AppTest {
protected:
    // Collects the words of all pages into one set, so a column that has gone over to a later
    // sheet of paper counts too. Pages are numbered from 1.
    static QSet<QString> printed_words(const Printout& paper) {
        QSet<QString> words;
        for (int page = 1; page <= paper.page_count(); ++page)
            for (const Printout::Word& word : paper.words(page))
                words << word.text;
        return words;
    }

    /// A heading that wraps is printed as a word for each of its lines.
    static bool is_made_of(const QString& text, const QSet<QString>& words) {
        if (text.isEmpty())
            return true;
        // Tries the longest start first and falls back to shorter ones when the rest cannot be
        // made. With the words ab, abc and cd, the text abcd first takes abc, fails on d, then
        // succeeds as ab and cd.
        for (int length = text.size(); length > 0; --length)
            if (words.contains(text.left(length)) && is_made_of(text.mid(length), words))
                return true;
        return false;
    }

    static bool shows(const Screen& sheet, const QString& control) {
        // Looks for the control first, so that visibility is asked only of one that the sheet has.
        return sheet.window().find_control(control) && sheet.is_visible(control);
    }

    /// Makes whatever choices the sheet needs to list something.
    void bring_up_rows(Screen& sheet, const QString& name) {
        if (name == "w_pr_month_prize")
            db.execute("UPDATE hr_org_payroll SET type_cd = 'A2' WHERE year = 2025 AND month = 1");
        if (shows(sheet, "em_month"))
            sheet.enter("em_month", name == "w_aa_review" ? "2025年03月" : "2025年01月");
        if (shows(sheet, "dw_accounts_type"))
            sheet.form("dw_accounts_type").pick("accounts_type_id", "工资卡");
        for (const QString tree : {"tv_1", "tv_unit", "tv_org_unit"}) {
            if (!shows(sheet, tree))
                continue;
            const QStringList items = sheet.items(tree);
            // A tree that is shown must have at least one item, since last() may not be called on
            // an empty list.
            sheet.click_item(tree, items.filter("青禾集团").isEmpty() ? items.last() : "青禾集团");
        }
        if (name == "w_aa_day_assess") {
            // The sample keeps no attendance of the group's own staff.
            const QDate day(2025, 3, 14);
            // min() without GROUP BY gives one employee and so one row. It is stored before the
            // date is entered below, so that the sheet can find it.
            db.execute(
                "INSERT INTO aa_day_assess (row_id, emp_id, mark_dt, modification_num) "
                "SELECT 'printed', min(hr_emp.row_id), :day, 0 FROM hr_emp "
                "JOIN cd_org_unit ON cd_org_unit.row_id = hr_emp.org_unit_id WHERE cd_org_unit.name = '青禾集团'",
                {{"day", DateTime{day}}});
            sheet.enter("sle_date", Value(day).text());
        }
        if (name == "w_sys_lov") {
            sheet.click("pb_query");
            // Both answers are queued before pb_ok is clicked, because the boxes come up while
            // that click is handled.
            clerk.expect_box(testing::HasSubstr("查询所有数据"), Yes)
                .expect_box(testing::HasSubstr("是否继续查询"), Yes);
            clerk.dialog().click("pb_ok");
        }
    }
};

/// The payroll reports have tests of their own. A grid too wide for the paper goes on over further sheets.
TEST_F(PrintButtons, EverySheetPrintsItsRowsWithEveryColumnThatItsGridShows) {
    for (const QString& name : registered_windows()) {
        // Sheets are opened here without a parameter of their own, which rules out the windows
        // that have an entry in openings().
        if (openings().contains(name) || name.startsWith("w_cm_") || name.startsWith("w_pr_wages_") ||
            name == "w_rt_annuity_stat")
            continue;
        SCOPED_TRACE(name.toStdString());
        open_with(clerk, name, QString());
        Screen sheet = clerk.window(name);
        if (shows(sheet, "pb_print")) {
            bring_up_rows(sheet, name);
            sheet.click("pb_print");
            // Being an ASSERT, this ends the whole test at the first sheet without rows, and the
            // sheets after it are not tried.
            ASSERT_TRUE(clerk.dialog().is_enabled("pb_print")) << "there are no rows";
            const QStringList headings = clerk.dialog().grid("dw_print").headings();
            const Printout paper = Printout::from_preview(clerk);
            paper.save_pictures("catalogue/paper_" + name, 2);
            EXPECT_GT(paper.lines(1).size(), 1);
            const QSet<QString> printed = printed_words(paper);
            // White space is taken out of a heading because is_made_of must match every character
            // with a printed word. An empty heading passes.
            for (const QString& heading : headings)
                EXPECT_TRUE(is_made_of(QString(heading).remove(QRegularExpression(R"(\s)")), printed))
                    << heading.toStdString();
        }
        sheet.close();
    }
}

} // namespace
} // namespace riri
