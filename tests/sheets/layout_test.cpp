/*
 * Checks how a sheet's toolbar places its buttons and how a response dialog answers keys. Two
 * descendants of the course sheets rearrange the toolbar in their constructors, and one test opens
 * both and compares button positions. The dialog hands its answer back through CloseWithReturn,
 * and the test reads it from message.text once the window has closed.
 */
#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"
#include "sheets/courses.h"

namespace riri {
namespace {

struct w_course_tree : w_course_lessons {
    w_course_tree() {
        set_work_area(840, 16, 2350, 1796);
        pb_query.Hide();
        toolbar.add({&pb_start, &pb_audit});
        toolbar.insert_after(pb_print, pb_export);
    }

    Placed<TreeView> tv_1{this, "tv_1", {18, 16, 800, 1796, anchor::tall}};
    Placed<pb_cm_start> pb_start{this, "pb_start"};
    Placed<pb_cm_audit> pb_audit{this, "pb_audit"};
    Placed<pb_cm_export> pb_export{this, "pb_export"};
};

struct w_course_report : w_course_grid {
    w_course_report() {
        set_work_area(18, 160, 3570, 1652);
        toolbar.set({{&pb_query, &pb_print}, {&pb_exit}});
        toolbar.run_across(18, 24);
    }
};

TEST_F(Courses, TheToolbarClosesUpAndMakesRoom) {
    auto sheet = open<w_course_tree>();
    sheet.inspect();
    const int top = sheet.control("pb_print").Y();
    const int second = sheet.control("pb_export").Y();
    sheet.control("pb_print").Hide();
    EXPECT_EQ(sheet.control("pb_export").Y(), top);
    // Moved by hand while pb_print is hidden: when pb_print comes back, the toolbar must make room
    // for it and still keep this x of 2000.
    sheet.control("pb_export").Move(2000, 0);
    sheet.control("pb_print").Show();
    EXPECT_EQ(sheet.control("pb_export").X(), 2000);
    EXPECT_GT(sheet.control("pb_add").Y(), second);
    sheet.control("pb_export").Hide();
    clerk.run([&] { sheet.window().SetState(WindowState::Maximized); });
    sheet.inspect("w_course_tree_maximized").close();

    auto report = open<w_course_report>();
    report.inspect();
    EXPECT_FALSE(report.is_visible("pb_add"));
    EXPECT_EQ(report.control("pb_exit").Y(), report.control("pb_query").Y());
}

struct w_question : w_cm_response {
    w_question() : w_cm_response("新编号", {1400, 560}) {}
    void ue_ok() override { CloseWithReturn(sle_1.Text()); }
    void ue_cancel() override { CloseWithReturn("cancelled"); }

    Placed<SingleLineEdit> sle_1{this, "sle_1", {55, 80, 1262, 88}};
};

TEST_F(Courses, ADialogTakesEnterOnlyOnItsButtonAndEscapeAnywhere) {
    auto dialog = open<w_question>();
    // Enter in the edit must leave the dialog open, since the Tab that follows still needs it.
    // Only with the focus moved on to a button does Enter return "007".
    dialog.type_keys("007").press(Key::Enter).inspect();
    dialog.press(Key::Tab).press(Key::Enter);
    EXPECT_EQ(message.text, "007");

    open<w_question>().press(Key::Escape);
    EXPECT_EQ(message.text, "cancelled");
}

} // namespace
} // namespace riri
