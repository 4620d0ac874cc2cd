/*
 * Drives the print preview as a clerk would, through its buttons, fields and settings dialog, and
 * compares what it shows with what is then printed. Each test fills a report, opens the preview
 * over it, changes settings there, and reads the page indicator or the Printout made from the
 * preview. Expected message boxes and dialogs are announced before the click that raises them.
 * Several tests also check that the report behind the preview, and the record of whether it was
 * printed, stay as they should.
 */
#include "report_desk.h"

#include <QFile>

namespace riri {
namespace {

using testing::ElementsAre;

class PrintPreview : public ReportDesk {
protected:
    // The button is pressed in the dialog that is on top, so the preview must be open with nothing
    // over it; the settings dialog is then on top and is returned.
    Screen open_settings() {
        clerk.dialog().click("pb_pirnt_setup");
        return clerk.dialog();
    }

    /// As each page's footer tells them.
    static QStringList page_numbers(const Printout& paper) {
        // A footer begins with page and page count, so the text before the first slash is the
        // page: 4/5 gives 4.
        QStringList numbers;
        for (const QString& footer : paper.lines().filter("本页"))
            numbers << footer.section('/', 0, 0);
        return numbers;
    }
};

TEST_F(PrintPreview, TheClerkLeafsZoomsAndScalesACopy) {
    fill_pay_sheet(200, 70);
    // The row and a copy of the definition are kept, to show at the end that leafing, zooming and
    // scaling touched only the preview's own copy.
    report.ScrollToRow(150);
    const Definition before = report.definition();
    Screen preview = open_preview();
    const DataWindow& copy = preview.control<DataWindow>("dw_print");
    EXPECT_EQ(preview.inspect().title(), "工资表  预览");
    EXPECT_EQ(preview.text("em_page"), "1/5");
    EXPECT_EQ(preview.click("pb_next").text("em_page"), "2/5");
    // On the last page the next button changes nothing.
    EXPECT_EQ(preview.click("pb_last").click("pb_next").text("em_page"), "5/5");
    EXPECT_EQ(preview.click("pb_prior").text("em_page"), "4/5");
    EXPECT_EQ(preview.click("dw_print").press(Key::PageUp).text("em_page"), "3/5");

    // The cases build on each other: text that is no number and a negative one both leave the zoom
    // at 80, and a percent sign is accepted.
    for (const auto& [typed, zoom] : {std::pair{"80", 80}, {"abc", 80}, {"-5%", 80}, {"200%", 200}}) {
        preview.enter("ddlb_pre", typed);
        EXPECT_EQ(copy.definition().print.preview_zoom, zoom) << typed;
    }
    EXPECT_EQ(preview.pick("ddlb_pre", "125%").text("em_page"), "3/5");
    EXPECT_EQ(copy.definition().print.preview_zoom, 125);
    preview.enter("ddlb_pre", "35").screenshot("preview_whole_page");

    // A scale of 30 does not stand: the field shows 50 after the click. The smaller content then
    // takes 3 pages instead of 5, and the other button goes up by 5.
    EXPECT_EQ(preview.enter("em_1", "30").click("cb_1").text("em_1"), "50");
    EXPECT_EQ(preview.click("pb_first").text("em_page"), "1/3");
    EXPECT_EQ(preview.click("cb_2").text("em_1"), "55");
    preview.click("cbx_rule");
    EXPECT_FALSE(copy.definition().print.rulers);

    preview.click("dw_print").press(Key::Escape);
    EXPECT_EQ(printed, false);
    EXPECT_TRUE(report.definition() == before);
    EXPECT_EQ(report.GetRow(), 150);
}

TEST_F(PrintPreview, TheChosenPagesAndCopiesArePrinted) {
    fill_pay_sheet(200, 70);
    open_preview();
    // Of 4-9 only pages 4 and 5 exist. Two copies come out as whole sets one after the other, not
    // page by page.
    open_settings()
        .click("rb_range")
        .type("sle_page_range", "1, 4-9")
        .type("em_copy", "2")
        .inspect()
        .click("pb_ok");
    // Closing the dialog without OK drops the choice, so the range set before still holds.
    open_settings().click("rb_curr").close();
    EXPECT_THAT(page_numbers(Printout::from_preview(clerk)), ElementsAre("1", "4", "5", "1", "4", "5"));

    open_preview().click("pb_next");
    open_settings().click("rb_curr").click("pb_ok");
    // The current page is settled when OK is pressed: leafing on to the last page afterwards still
    // prints page 2. The new preview also no longer has the two copies of the one before.
    clerk.dialog().click("pb_last");
    EXPECT_THAT(page_numbers(Printout::from_preview(clerk)), ElementsAre("2"));

    open_preview();
    open_settings().click("rb_curr").click("pb_ok");
    // A second OK with nothing chosen prints all pages again, so the choice of the current page
    // does not carry over to the next opening of the settings.
    open_settings().click("pb_ok");
    EXPECT_EQ(Printout::from_preview(clerk).page_count(), 5);
}

TEST_F(PrintPreview, CodesArePrintedWithTheLabelsOfTheSharedLists) {
    share({"dddw_test_unit"});
    // The list is filled before the report is loaded, and the printed line must show the name for
    // the code U1, not the code.
    DataStore& units = *gu_share_datastore->uf_find_datastore("dddw_test_unit");
    units.SetItem(units.InsertRow(), "code", "U1");
    units.SetItem(1, "name", "一厂");
    report.SetDataObject("d_test_people");
    report.SetItem(report.InsertRow(), "unit", "U1");
    open_preview();
    EXPECT_EQ(Printout::from_preview(clerk).lines().last(), "一厂");
}

TEST_F(PrintPreview, AListThatNoPageHasShownYetIsNotReadWhilePrinting) {
    db.execute("CREATE TABLE test_unit AS SELECT 'U1' AS code, '一厂' AS name");
    report.SetDataObject("d_test_people");
    report.modify(
        [](Definition& people) { people.object(u"unit")->edit.list_object = "dddw_test_stored_unit"; });
    for (Row row = 1; row <= 100; ++row)
        report.InsertRow();
    // Only the last of 100 rows has a code, so the page that the preview opens on does not need
    // the list.
    report.SetItem(100, "unit", "U1");
    open_preview();
    // The table is emptied while the preview is open. The label can be printed only if the list
    // was read before this, not when its page is first drawn.
    db.execute("DELETE FROM test_unit");
    EXPECT_EQ(Printout::from_preview(clerk).lines().last(), "一厂");
}

TEST_F(PrintPreview, ThePagesFollowThePaperChosenForThePrinter) {
    fill_pay_sheet(200, 70);
    const auto paper_after = [&](const QStringList& choices) {
        // The answers to the printer's dialog are lined up first, since the click below opens it.
        expect_printer_setup(choices);
        const QString indicator = open_preview().click("pb_select_print").text("em_page");
        const Printout paper = Printout::from_preview(clerk);
        // The indicator is read straight after the choice and must already count the pages for the
        // new paper.
        EXPECT_EQ(indicator, QString("1/%1").arg(paper.page_count()));
        return output_of("pdfinfo", {paper.path()}).toStdString();
    };
    // B5 is 182 by 257 millimetres here, which is 516 by 729 points, turned on its side.
    EXPECT_THAT(paper_after({"B5", "横向"}), testing::HasSubstr("729 x 516"));
    EXPECT_THAT(paper_after({"A4", "纵向"}), testing::HasSubstr("595 x 842"));
}

TEST_F(PrintPreview, OneRowOfManyPagesHasALastAndACurrentPage) {
    // The 120 names lie in a nested report within one row, so the current page cannot be told from
    // the current row.
    fill_composite(120);
    EXPECT_EQ(open_preview().click("pb_last").text("em_page"), "3/3");
    open_settings().click("rb_curr").click("pb_ok");
    const Printout paper = Printout::from_preview(clerk);
    EXPECT_EQ(paper.page_count(), 1);
    EXPECT_TRUE(paper.lines().contains("职工120"));
}

TEST_F(PrintPreview, BadSettingsAreRefusedOnLeavingAndAtOkButNeverHoldUpCancel) {
    fill_pay_sheet(3, 3);
    open_preview();
    Screen settings = open_settings().click("rb_range");
    clerk.expect_box("页码范围中第4位是非法字符，请修改!!!");
    // Leaving the field raises the box: the semicolon is the fourth character, and the focus stays
    // in the field.
    EXPECT_EQ(settings.enter("sle_page_range", "1-3;5").focused(), "sle_page_range");
    clerk.expect_box("页码范围中第2位是非法字符，请修改!!!");
    // Here the bad text is still in the field when OK is pressed, and OK refuses it at the second
    // character.
    settings.type("sle_page_range", "1&3").click("pb_ok");

    clerk.expect_box("打印份数应该是大于或等于1的数值!!!");
    settings.type("sle_page_range", "1").type("em_copy", "").click("pb_ok");
    clerk.expect_box("打印份数应该是大于或等于1的数值!!!");
    // Going to another control with the number of copies empty raises the box again and brings the
    // focus back.
    EXPECT_EQ(settings.click("rb_all").focused(), "em_copy");
    // The number of copies is still empty here, and no further box is expected on cancelling.
    EXPECT_FALSE(settings.click("pb_cancel").is_open());
}

TEST_F(PrintPreview, WhatWasNotPrintedIsNotReportedAsPrinted) {
    fill_pay_sheet(3, 3);
    Screen preview = open_preview();
    clerk.expect_cancelled_dialog();
    preview.click("pb_print");

    const Printout paper;
    // Three rows do not reach a page 7, so there is nothing to print: the clerk is told of the
    // failure and no file is left behind.
    open_settings().click("rb_range").type("sle_page_range", "7").click("pb_ok");
    clerk.expect_file_dialog(paper.path()).expect_box(testing::HasSubstr("打印失败"));
    preview.click("pb_print");
    EXPECT_FALSE(QFile::exists(paper.path()));

    open_settings().click("pb_ok");
    // The printer's name is set on the preview's own control, and no printer has that name.
    preview.control<DataWindow>("dw_print").Modify("datawindow.printer='no such printer'");
    clerk.expect_box(testing::HasSubstr("打印失败"));
    preview.click("pb_print").click("pb_exit");
    EXPECT_EQ(printed, false);

    // With no rows the preview still opens and shows one page, but printing is not offered.
    report.Reset();
    EXPECT_FALSE(open_preview().is_enabled("pb_print"));
    EXPECT_EQ(clerk.dialog().text("em_page"), "1/1");
}

} // namespace
} // namespace riri
