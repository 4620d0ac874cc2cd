/*
 * Checks the order in which scripts, posted events, dialogs and focus changes take effect. Tests
 * attach scripts to sample windows or to a small control, drive them through the clerk, and
 * compare the entries that the scripts left in the shared journal. Because noted() empties the
 * journal, a later comparison in the same test covers only what happened since the one before. The
 * last test turns to the driver itself and checks that boxes and dialogs nobody expected are
 * reported as failures.
 */
#include "sample_windows.h"

#include <QTemporaryDir>
#include <gtest/gtest-spi.h>

namespace riri {
namespace {

using testing::HasSubstr;
using Events = WindowTest;

// Makes the window known by its name, which the tests rely on when they open it with a string such
// as "w_sheet" or "W_Dialog".
RIRI_WINDOW(w_sheet);
RIRI_WINDOW(w_other_sheet);
RIRI_WINDOW(w_dialog);

TEST_F(Events, ConstructorsComeBeforeOpenAndPostedEventsAfterItInOrder) {
    clerk.run([] {
        open_with<w_sheet>([](w_sheet& sheet) {
            sheet.pb_add.SetText("新增");
            // The constructor script runs while the window opens, after this declaring function
            // has set the text, so it already reads 新增.
            sheet.pb_add.on_constructor.extend([&] {
                journal << sheet.pb_add.Text();
                sheet.pb_add.Post(note("first"));
            });
            sheet.on_open.extend([&] {
                // Posted with other capitals than the event's name and still found. The event
                // after it has no script and leaves no trace, so the journal ends with "first add
                // last", the order of posting.
                sheet.PostEvent("UE_Add");
                sheet.PostEvent("ue_without_script");
                sheet.Post(note("last"));
                journal << "open";
            });
        });
        journal << "opener";
    });
    EXPECT_EQ(noted(), "新增 open opener first add last");
}

struct u_checker : UserObject {
    virtual int ue_check(int amount) {
        journal << "class";
        return amount * 2;
    }
    RIRI_EVENT(u_checker, ue_check);
};

TEST_F(Events, AScriptExtendsOrReplacesThatOfTheClass) {
    u_checker control;
    // A script that returns nothing leaves the result of the class standing: 4 * 2 = 8.
    control.on_ue_check.extend(note("silent"));
    EXPECT_EQ(control.on_ue_check(4), 8);
    // Runs after the two before it and reads the result so far: 8 + 4 = 12.
    control.on_ue_check.extend([&](int amount) { return control.on_ue_check.result() + amount; });
    EXPECT_EQ(control.on_ue_check(4), 12);
    EXPECT_EQ(noted(), "class silent class silent");

    // Drops the script of the class along with the extensions. The new script returns nothing, so
    // the result is 0 and no longer 8.
    control.on_ue_check.replace(note("instead"));
    EXPECT_EQ(control.on_ue_check(4), 0);
    EXPECT_TRUE(control.TriggerEvent("Ue_Check"));
    EXPECT_FALSE(control.TriggerEvent("ue_other"));
    EXPECT_EQ(noted(), "instead instead");
}

TEST_F(Events, PostedEventsRunInsideADialogButWaitForAMessageBox) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) {
        sheet.pb_add.on_clicked.extend([&] {
            // Posted before the box comes up, yet it runs only after "yes" is noted, when the
            // dialog's event loop takes it. click() returns while the script still waits in that
            // dialog, so "yes add" can be checked before the dialog is answered.
            sheet.on_ue_add.post();
            journal << (confirm("询问", "继续吗?") ? "yes" : "no");
            OpenWithParm("W_Dialog", "甲");
            journal << message.text;
        });
    });
    clerk.expect_box("继续吗?", Yes);
    sheet.click("pb_add");
    EXPECT_EQ(noted(), "yes add");

    // End puts the caret behind the 甲 that the dialog took from its parameter, so 乙2 is added to
    // it. Enter presses the default button, which adds "!".
    clerk.dialog().press(Key::End).type_keys("乙2").press(Key::Enter);
    EXPECT_EQ(noted(), "甲乙2!");
    EXPECT_EQ(GetFocus(), &sheet.control("pb_add"));
}

TEST_F(Events, TheOpenerGoesOnBeforeWhatItsDialogPostedLast) {
    auto sheet = clerk.open_window("w_sheet");
    clerk.run([&] {
        open_with<w_dialog>(
            [&](w_dialog& dialog) { dialog.on_close.extend([&] { sheet.window().PostEvent("ue_add"); }); });
        journal << "opener";
    });
    clerk.dialog().press(Key::Escape);
    EXPECT_EQ(noted(), "opener add");
}

TEST_F(Events, YieldLetsPostedEventsThrough) {
    auto sheet = clerk.open_window("w_sheet");
    clerk.run([&] {
        sheet.window().PostEvent("ue_add");
        Yield();
        journal << "after";
    });
    EXPECT_EQ(noted(), "add after");
}

TEST_F(Events, ReturningATextClearsTheNumberAndClosingLeavesTheMessageAlone) {
    const auto ask = [&](const char* button) {
        // Set afresh for both buttons, so that a change made by the first cannot reach the second.
        // Only cb_ok returns a text, which sets the number to 0; the Size is still there either
        // way.
        message = {"问", 7, Size{1, 2}};
        clerk.open_window("w_dialog").click(button);
        EXPECT_EQ(message.get<Size>()->height, 2);
        return std::pair(message.text, static_cast<int>(message.number));
    };
    EXPECT_EQ(ask("cb_ok"), std::pair(QString("问!"), 0));
    EXPECT_EQ(ask("cb_cancel"), std::pair(QString("问"), 7));
}

TEST_F(Events, KeysAndFocusFollowTheTabOrder) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) {
        sheet.pb_exit.SetTabOrder(10);
        // Order 0 takes the button out of the tab order, so the focus starts on pb_exit and Tab
        // goes from there to sle_name.
        sheet.pb_add.SetTabOrder(0);
        sheet.pb_exit.on_losefocus.extend(note("lose"));
        sheet.sle_name.on_getfocus.extend(note("get"));
        // Returning 1 keeps the key from the field, so typing "axb" leaves "ab".
        sheet.sle_name.on_key.extend([](Key key, KeyFlags) { return key == Key('X') ? 1 : 0; });
        sheet.on_key.extend([](Key key, KeyFlags flags) {
            if (key == Key::F5 && flags.shift && KeyDown(Key::F5))
                journal << "shift-f5";
        });
    });
    EXPECT_EQ(sheet.focused(), "pb_exit");
    sheet.press(Key::Tab).type_keys("axb").press(Key::F5, {.shift = true});
    // The box and the dialog take the focus for a while, yet neither may add another "lose" or
    // "get" to the journal.
    clerk.expect_box("好").run([] { MessageBox("提示", "好"); });
    clerk.open_window("w_dialog").close();

    EXPECT_EQ(noted(), "lose get shift-f5");
    EXPECT_EQ(sheet.control<SingleLineEdit>("sle_name").Text(), "ab");
    EXPECT_EQ(sheet.press(Key::Tab, {.shift = true}).focused(), "pb_exit");
}

TEST_F(Events, ATimerClosesItsWindow) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) { sheet.on_timer.extend([&] { sheet.Close(); }); });
    clerk.run([] { find_window<w_sheet>()->Timer(0.2); });
    clerk.wait_until([&] { return !sheet.is_open(); });
}

TEST_F(Events, AnUnknownWindowGivesAnErrorBox) {
    clerk.expect_box(HasSubstr("w_nowhere")).run([] { EXPECT_FALSE(Open("w_nowhere")); });
}

TEST_F(Events, FileDialogsAddTheExtensionOfTheChosenType) {
    const QTemporaryDir folder;
    // Notes only the name after the last slash, since the temporary folder differs from run to
    // run, or "none" for a cancelled dialog. 工资 gets .txt from the first type and .xls when 表格 is
    // chosen, while a.dbf keeps the extension it came with.
    const auto save = [] {
        journal << GetFileSaveName({"保存", "txt", "文本 (*.txt),*.txt,表格(*.xls),*.xls"})
                       .value_or("none")
                       .section('/', -1);
    };
    clerk.expect_file_dialog(folder.filePath("工资")).run(save);
    clerk.expect_file_dialog(folder.filePath("工资"), "表格").run(save);
    clerk.expect_file_dialog(folder.filePath("a.dbf")).run(save);
    clerk.expect_cancelled_dialog().run(save);
    EXPECT_EQ(noted(), "工资.txt 工资.xls a.dbf none");
}

TEST(Driver, WhatATestDidNotExpectFailsItInsteadOfHangingIt) {
    // The clerks here are temporaries that end with their statement, so a failure reported only by
    // the destructor is caught as well.
    EXPECT_NONFATAL_FAILURE(Clerk().run([] { MessageBox("提示", "意外"); }), "意外");
    EXPECT_NONFATAL_FAILURE(Clerk().run([] { GetFileOpenName({"打开"}); }), "Unexpected dialog");
    EXPECT_NONFATAL_FAILURE(Clerk().run([] { Open("w_dialog"); }), "Unexpected dialog w_dialog");
    EXPECT_NONFATAL_FAILURE(Clerk().expect_box("never"), "No message box came");

    Clerk clerk;
    auto sheet = clerk.open_window("w_sheet");
    // Outside clerk.run() a dialog would block the test itself, so opening one throws. So does a
    // click on a sheet while a dialog is open in front of it.
    EXPECT_THROW(Open("w_dialog"), std::logic_error);
    clerk.open_window("w_dialog");
    EXPECT_THROW(sheet.click("pb_add"), std::logic_error);
}

} // namespace
} // namespace riri
