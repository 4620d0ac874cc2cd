#include "sample_windows.h"

namespace riri {
namespace {

using testing::HasSubstr;
using Closing = WindowTest;

TEST_F(Closing, ClosequeryCanRefuseTheCloseBoxAndTheCall) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) {
        sheet.on_closequery.extend([] { return confirm("询问", "关闭?") ? 0 : 1; });
        sheet.on_close.extend(note("close"));
        sheet.pb_add.on_destructor.extend(note("destructor"));
    });
    clerk.expect_box("关闭?", No).expect_box("关闭?", No).expect_box("关闭?", Yes);
    EXPECT_TRUE(sheet.close().is_open());
    clerk.run([&] { EXPECT_FALSE(sheet.window().Close()); });
    EXPECT_EQ(noted(), "");

    EXPECT_FALSE(sheet.close().is_open());
    EXPECT_EQ(noted(), "close destructor");
}

TEST_F(Closing, AWindowOutlivesTheScriptThatClosesItButLosesItsPostedEvents) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) {
        sheet.pb_exit.on_clicked.extend([&] {
            const Ref<Control> button = &sheet.pb_add;
            sheet.PostEvent("ue_add");
            EXPECT_TRUE(sheet.Close());
            EXPECT_FALSE(button);
            Open<w_dialog>();
            journal << sheet.pb_add.Text();
        });
    });
    sheet.click("pb_exit");
    clerk.dialog().click("cb_cancel");
    EXPECT_EQ(noted(), "增加");
}

TEST_F(Closing, ADialogMayCloseInsideItsOpen) {
    clerk.run([] {
        const auto dialog = open_with<w_dialog>([](w_dialog& dialog) {
            dialog.on_open.extend([&] { dialog.CloseWithReturn(-1); });
            dialog.on_open.extend(note("descendant's open"));
        });
        EXPECT_FALSE(dialog);
        journal << QString::number(message.number);
    });
    EXPECT_EQ(noted(), "-1");
}

TEST_F(Closing, ADialogMayCloseInsideItsClosequery) {
    auto dialog = open<w_dialog>([](w_dialog& dialog) {
        dialog.on_closequery.extend([&] {
            journal << "query";
            dialog.CloseWithReturn("CANCEL");
            return 1;
        });
        dialog.on_close.extend(note("close"));
    });
    EXPECT_FALSE(dialog.close().is_open());
    EXPECT_EQ(noted(), "query close");
    EXPECT_EQ(message.text, "CANCEL");
}

struct test_application : Application {
    void close() override { journal << "shut-down"; }
    void systemerror() override { journal << error.WindowMenu << error.Object << error.ObjectEvent; }
};

TEST_F(Closing, AnErrorEndsItsScriptAndRaisesSystemerror) {
    clerk.start(std::make_unique<test_application>());
    auto sheet = open<w_sheet>([](w_sheet& sheet) {
        sheet.pb_add.on_clicked.extend([&] {
            sheet.pb_exit.on_clicked();
            journal << "not reached";
        });
        sheet.pb_exit.on_clicked.extend([] { Ref<Window>()->Close(); });
        sheet.on_ue_add.replace([] { throw std::runtime_error("坏了"); });
    });
    sheet.click("pb_add");
    EXPECT_EQ(noted(), "w_sheet pb_exit clicked");

    clerk.run([&] {
        sheet.window().PostEvent("ue_add");
        sheet.window().Post(note("next"));
    });
    EXPECT_EQ(noted(), "w_sheet w_sheet ue_add next");
    EXPECT_EQ(error.Text, "坏了");
}

TEST_F(Closing, AWindowWhoseOpenFailsIsNotLeftBehind) {
    clerk.expect_box(HasSubstr("坏了")).run([] {
        open_with<w_sheet>([](w_sheet& sheet) { sheet.on_open.extend([] { throw ScriptError("坏了"); }); });
    });
    EXPECT_TRUE(open_windows().empty());
    EXPECT_TRUE(clerk.has_ended());
}

/// Halts from the inner of two dialogs, over a sheet that would refuse to close.
void halt_in_nested_dialogs() {
    struct w_inner : w_dialog {};
    open_with<w_sheet>([](w_sheet& sheet) { sheet.on_closequery.extend(note("asked")); });
    open_with<w_dialog>([](w_dialog& outer) {
        outer.Post([] {
            open_with<w_inner>([](w_inner& inner) { inner.Post(Halt); });
            journal << "after inner";
        });
    });
    journal << "after outer";
}

TEST(Halting, EndsEveryWaitingScriptAndAsksNothing) {
    journal.clear();
    {
        Clerk clerk;
        clerk.start(std::make_unique<test_application>()).run(halt_in_nested_dialogs);
        EXPECT_TRUE(clerk.has_ended());
    }
    EXPECT_EQ(noted(), "shut-down");
}

/// The driver stands in for Qt's event loops; this runs without it, as the host does.
QString run_to_the_end(std::function<void()> open) {
    journal.clear();
    { const Clerk connects_to_the_screen; }
    Application application;
    application.on_open.extend(std::move(open));
    application.on_close.extend(note("shut-down"));
    EXPECT_EQ(run_application(application, {}), EXIT_SUCCESS);
    return noted();
}

TEST(RealLoop, EndsWhenTheFrameCloses) {
    const auto open = [] {
        const Ref<Frame> frame = Open<Frame>();
        frame->Post([frame] {
            open_with<w_dialog>([&](w_dialog& dialog) {
                dialog.Timer(0.01);
                dialog.on_timer.extend([&] {
                    frame->Post(note("posted"));
                    dialog.CloseWithReturn("result");
                });
            });
            journal << message.text;
            frame->Post([frame] { frame->Close(); });
        });
        journal << "open";
    };
    EXPECT_EQ(run_to_the_end(open), "open result posted shut-down");
}

TEST(RealLoop, HaltsFromNestedDialogs) {
    EXPECT_EQ(run_to_the_end(halt_in_nested_dialogs), "shut-down");
}

} // namespace
} // namespace riri
