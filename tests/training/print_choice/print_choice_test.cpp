/*
 * Opens the dialog that asks what to print and checks the answer it leaves in the message for each
 * way of closing it.
 */
#include "app/app_test.h"

namespace riri {
namespace {

class PrintChoice : public AppTest {};

TEST_F(PrintChoice, EachWayOfClosingGivesItsAnswer) {
    const struct {
        const char* way;
        bool trainees;
        std::function<void(Screen&)> close;
        QString answer;
    } cases[] = {
        {"OK", false, [](Screen& dialog) { dialog.click("pb_ok"); }, "A"},
        {"OK on the trainees", true, [](Screen& dialog) { dialog.click("pb_ok"); }, "B"},
        {"Cancel", true, [](Screen& dialog) { dialog.click("pb_cancel"); }, "C"},
        {"Escape", true, [](Screen& dialog) { dialog.press(Key::Escape); }, "C"},
        {"the close box", true, [](Screen& dialog) { dialog.close(); }, "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        QString answer = "none";
        // Open returns only once the dialog is closed, so the answer is copied after that and has
        // to be compared after the close. A remaining "none" would mean that Open never returned.
        clerk.run([&] {
            message.put(QString("parameter"));
            Open("w_tr_course_prn_sel");
            answer = message.text;
        });
        Screen dialog = clerk.dialog();
        EXPECT_EQ(dialog.title(), "选择打印窗口");
        // The first choice is preset, so a bare OK answers "A"; choosing rb_2 turns that into "B".
        EXPECT_TRUE(dialog.is_checked("rb_1"));
        if (c.trainees)
            dialog.click("rb_2");
        c.close(dialog);
        EXPECT_EQ(answer, c.answer);
    }
}

} // namespace
} // namespace riri
