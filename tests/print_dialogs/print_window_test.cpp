/*
 * Works the preview window, which retrieves a report, leafs through it and prints it. Its
 * parameter names the report and, after an &, the SELECT that fills it. The fixture makes the
 * table and opens a filled preview before a test begins. What is chosen in the setup dialog stays
 * with the preview, so prints within a test depend on the choices made before them.
 */
#include "print_desk.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrintWindow : public PrintDesk {
protected:
    bool fill_table() {
        db.execute("CREATE TABLE test_names (seq INTEGER, name VARCHAR, note VARCHAR)");
        for (int seq = 1; seq <= 30; ++seq)
            db.execute("INSERT INTO test_names VALUES (:seq, :name, 'R&D')",
                       {{"seq", seq}, {"name", QString("职工%1").arg(seq)}});
        return true;
    }

    Screen open_print(const QString& parameter) {
        clerk.run([parameter] { OpenWithParm("w_cm_print", parameter); });
        return clerk.window("w_cm_print");
    }

    // The choice has to end with OK or a close of the setup, as the next click goes to the preview
    // again.
    void choose(const std::function<void(Screen&)>& choice) {
        preview.click("pb_pirnt_setup");
        Screen setup = clerk.dialog();
        choice(setup);
    }

    QStringList printed_pages() {
        const Printout paper;
        clerk.expect_file_dialog(paper.path());
        preview.click("pb_print");
        return page_numbers(paper);
    }

    // A member so that the table is there in time: it is initialised before preview, whose SELECT
    // needs the table. This is also why fill_table returns a value.
    const bool filled = fill_table();
    // The & in 'R&D' belongs to the SELECT, so the parameter may be split at its first & and no
    // further.
    Screen preview =
        open_print("d_test_print_list&SELECT name FROM test_names WHERE note = 'R&D' ORDER BY seq");
    DataWindow& report = preview.control<DataWindow>("dw_print");
};

TEST_F(PrintWindow, TheReportIsRetrievedLeafedZoomedAndPrintedAsOftenAsWished) {
    EXPECT_EQ(preview.title(), "名单  预览");
    EXPECT_EQ(report.RowCount(), 30);
    EXPECT_EQ(preview.text("ddlb_pre"), "100%");
    EXPECT_TRUE(preview.is_checked("cbx_rule"));
    EXPECT_EQ(report.definition().print.preview_zoom, 100);
    EXPECT_TRUE(report.definition().print.rulers);
    EXPECT_EQ(preview.click("pb_last").control<DataWindow>("dw_print").page_in_view(), 5);
    // Two pages back from the last, 5, is page 3.
    EXPECT_EQ(preview.click("pb_prior").click("pb_prior").control<DataWindow>("dw_print").page_in_view(), 3);
    preview.click("pb_first").inspect();
    EXPECT_EQ(report.page_in_view(), 1);
    preview.pick("ddlb_pre", "10%").click("cbx_rule");
    EXPECT_EQ(report.definition().print.preview_zoom, 10);
    EXPECT_FALSE(report.definition().print.rulers);

    choose([](Screen& setup) {
        setup.click("rb_range").type("sle_page_range", "2").type("em_copy", "2").click("pb_ok");
    });
    EXPECT_THAT(printed_pages(), ElementsAre("2", "2"));
    // Closing the setup without OK drops the 4, so the next print repeats the two copies of page
    // 2.
    choose([](Screen& setup) { setup.click("rb_range").type("sle_page_range", "4").close(); });
    EXPECT_THAT(printed_pages(), ElementsAre("2", "2"));
    // OK without a choice prints all five pages once, so the setup does not open with the earlier
    // range and copies.
    choose([](Screen& setup) { setup.click("pb_ok"); });
    EXPECT_THAT(printed_pages(), ElementsAre("1", "2", "3", "4", "5"));
    // The current page is settled when printing, not when chosen: page 1 is in view here, and two
    // steps later page 3 is printed.
    choose([](Screen& setup) { setup.click("rb_curr").click("pb_ok"); });
    preview.click("pb_next").click("pb_next");
    EXPECT_THAT(printed_pages(), ElementsAre("3"));
    EXPECT_TRUE(preview.is_open());
}

TEST_F(PrintWindow, APrintThatFailedIsToldAndOneWithoutAFileIsNot) {
    // A cancelled file dialog brings no box; a file that cannot be written does.
    clerk.expect_cancelled_dialog();
    preview.click("pb_print");
    clerk.expect_file_dialog(db.folder() + "/no such folder/list.pdf")
        .expect_box(HasSubstr("打印失败，请检查打印机和页码范围！"));
    preview.click("pb_print");
    EXPECT_TRUE(preview.click("pb_exit").is_open() == false);
}

TEST_F(PrintWindow, WhatRetrievesNothingLeavesOnlyTheWayOut) {
    // The fixture's filled preview is closed first, so that open_print finds the new window under
    // that name.
    preview.click("pb_exit");
    // No matching row, a SELECT that fails, no SELECT at all and an unknown report end alike, in
    // one box and a window that can just be left. The title names the report where it exists and a
    // SELECT came with it.
    for (const auto& [parameter, title] : {
             std::pair{"d_test_print_list&SELECT name FROM test_names WHERE seq > 99", "名单  预览"},
             {"d_test_print_list&SELECT nothing FROM nowhere", "名单  预览"},
             {"d_test_print_list", "打印预览"},
             {"no_such_object&SELECT name FROM test_names", "打印预览"},
         }) {
        clerk.expect_box("无满足条件的记录!");
        Screen empty = open_print(parameter);
        EXPECT_EQ(clerk.boxes().back().title, "提示信息");
        EXPECT_EQ(empty.title(), title) << parameter;
        for (const char* button :
             {"pb_pirnt_setup", "pb_print", "pb_first", "pb_last", "pb_prior", "pb_next"})
            EXPECT_FALSE(empty.is_enabled(button)) << parameter << button;
        empty.click("pb_exit");
        EXPECT_FALSE(empty.is_open());
    }
}

} // namespace
} // namespace riri
