/*
 * Prints a list through the options dialog and checks the paper, the dialog and the print log
 * against each other. The print call runs while its dialog is open, and printed receives the
 * result when that call returns. A test therefore opens the dialog, makes its choices, announces
 * the file dialog and any box, and clicks OK last. Refused or abandoned prints must leave no row
 * in cd_print_record.
 */
#include "base/datawindow/printing.h"
#include "print_desk.h"

#include <QFile>

namespace riri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrintOptions : public PrintDesk {
protected:
    // At seven names to a page, 30 names take 5 pages, the last with 2 names.
    PrintOptions() { fill_list(30); }

    Screen open_options(const QString& document_id = "D001") {
        // The id is captured by value because the call is still running when this function has
        // returned. Until the first dialog closes, printed has no value.
        clerk.run([this, document_id] { printed = gf_cm_print_datawindow(list, document_id); });
        return clerk.dialog();
    }

    static QByteArray content(const Printout& paper) {
        QFile file(paper.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::optional<bool> printed;
};

TEST_F(PrintOptions, EachPrintIsLoggedAndGoesWhereItIsToldNotWhereTheLastOneWent) {
    const Printout first;
    Screen options = open_options();
    EXPECT_EQ(options.title(), "报表打印设置");
    EXPECT_EQ(options.text("sle_document"), "名单");
    EXPECT_EQ(options.text("sle_id"), "D001");
    EXPECT_EQ(options.text("ddlb_range"), "指定范围内的所有页");
    options.type("em_copies", "2").click("rb_pages").type("sle_page_range", "2-3").click("cbx_print_to_file");
    clerk.expect_file_dialog(first.path(), "打印文件 (*.PRN)");
    options.inspect().click("cb_ok");
    EXPECT_EQ(printed, true);
    // Two copies of pages 2 to 3 come out collated, one whole set after the other.
    EXPECT_THAT(page_numbers(first), ElementsAre("2", "3", "2", "3"));
    first.save_pictures("print_options_pages", 1);
    // Read before the second print, so that the comparison below shows whether that print wrote to
    // this file again.
    const QByteArray first_content = content(first);

    const Printout second;
    options = open_options("D002");
    // Neither the range nor the two copies of the last print carry over to a new dialog.
    EXPECT_TRUE(options.is_checked("rb_all"));
    clerk.expect_file_dialog(second.path());
    options.click("cb_ok");
    EXPECT_EQ(printed, true);
    EXPECT_THAT(page_numbers(second), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(content(first), first_content);

    // The page columns hold the number of copies: 2 for the first print, and 1 for the second
    // although it has 5 pages.
    EXPECT_THAT(db.lines("SELECT id, doc_name, doc_id, printer, require, plan_pages, succ_pages, erro_pages, "
                         "print_result FROM cd_print_record ORDER BY id"),
                ElementsAre("1|名单|D001||admin|2|2|0|Y", "2|名单|D002||admin|1|1|0|Y"));
    EXPECT_EQ(db.count("cd_print_record WHERE print_time = begin_time AND end_time >= begin_time AND "
                       "end_time < add_days(begin_time, 1)"),
              2);
}

TEST_F(PrintOptions, TheRangeBoxChoosesTypedPagesOfWhichTheEvenOnesMayPrint) {
    // Rows 15 to 21 are on page 3, which makes that the current page.
    list.ScrollToRow(15);
    const auto pages_printed = [&](const std::function<void(Screen&)>& choose) {
        const Printout paper;
        Screen options = open_options();
        choose(options);
        clerk.expect_file_dialog(paper.path());
        options.click("cb_ok");
        return page_numbers(paper);
    };
    EXPECT_THAT(pages_printed([](Screen& options) { options.click("rb_current_page"); }), ElementsAre("3"));
    EXPECT_THAT(
        pages_printed([](Screen& options) {
            // A click into the range box is enough to choose rb_pages. Of the pages 1 to 4 that
            // are typed, the even ones are 2 and 4.
            options.click("sle_page_range").type("sle_page_range", "1-3,4").pick("ddlb_range", "偶数页");
            EXPECT_TRUE(options.is_checked("rb_pages"));
            // With the number of copies left empty the pages still come out once, but the log gets
            // 0, as the check on record 2 shows.
            options.type("em_copies", "").click("cbx_collate");
        }),
        ElementsAre("2", "4"));
    EXPECT_EQ(list.definition().print.collate, false);
    EXPECT_EQ(db.value("SELECT plan_pages FROM cd_print_record WHERE id = 2").integer(), 0);

    // A list without rows still has a page, and printing the current one gives page 1.
    list.Reset();
    EXPECT_THAT(pages_printed([](Screen& options) { options.click("rb_current_page"); }), ElementsAre("1"));

    Screen options = open_options();
    // Going back to all pages also clears the range that was typed.
    options.click("rb_pages").type("sle_page_range", "9").click("rb_all");
    EXPECT_EQ(options.text("sle_page_range"), "");
    options.click("cb_cancel");
}

TEST_F(PrintOptions, WhatWasNotPrintedIsNeitherLoggedNorReportedAsPrinted) {
    Screen options = open_options().click("cbx_print_to_file");
    // No file chosen means no print and no message, and the options stay open for another try.
    clerk.expect_cancelled_dialog();
    options.click("cb_ok");

    clerk.expect_file_dialog(db.folder() + "/no such folder/list.pdf")
        .expect_box(HasSubstr("打印失败，请检查打印机和页码范围！"));
    options.click("cb_ok");

    // The quote is there to see whether the text could end the range and set the copies as well.
    // It must be kept whole as a page range, fail as one, and leave copies at 1.
    options.click("cbx_print_to_file")
        .click("rb_pages")
        .type("sle_page_range", "1' datawindow.print.copies = 3");
    clerk.expect_file_dialog(db.folder() + "/list.pdf").expect_box(HasSubstr("打印失败"));
    options.click("cb_ok");
    EXPECT_EQ(list.definition().print.page_range, "1' datawindow.print.copies = 3");
    EXPECT_EQ(list.definition().print.copies, 1);

    options.click("rb_all");
    clerk.expect_cancelled_dialog();
    options.click("cb_ok");
    EXPECT_TRUE(options.is_open());
    EXPECT_EQ(db.count("cd_print_record"), 0);
    options.press(Key::Escape);
    EXPECT_EQ(printed, false);

    open_options().close();
    EXPECT_EQ(printed, false);
}

TEST_F(PrintOptions, APrintThatCannotBeLoggedIsToldAndStillCountsAsPrinted) {
    // The order matters, since the first statement drops the table that the second creates anew
    // with doc_id required. In both runs the pages are on paper before the record fails, so the
    // dialog closes and the result stays true.
    for (const char* spoiler :
         {"DROP TABLE cd_print_record",
          "CREATE TABLE cd_print_record (id BIGINT NOT NULL PRIMARY KEY, doc_name VARCHAR, "
          "doc_id VARCHAR NOT NULL, printer VARCHAR, print_time TIMESTAMP, require "
          "VARCHAR, begin_time TIMESTAMP, end_time TIMESTAMP, plan_pages INTEGER, "
          "succ_pages INTEGER, erro_pages INTEGER, print_result VARCHAR(1))"}) {
        db.execute(spoiler);
        const Printout paper;
        Screen options = open_options("");
        clerk.expect_file_dialog(paper.path()).expect_box(HasSubstr("打印记录保存失败！"));
        options.click("cb_ok");
        ASSERT_FALSE(clerk.boxes().empty());
        EXPECT_EQ(clerk.boxes().back().title, "系统提示");
        EXPECT_FALSE(options.is_open());
        EXPECT_EQ(printed, true);
        EXPECT_EQ(paper.page_count(), 5);
    }
}

} // namespace
} // namespace riri
