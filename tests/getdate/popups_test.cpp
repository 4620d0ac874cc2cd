/*
 * Opens the progress popup and the message window and checks their texts and the ways to leave
 * them. The popup lets its caller go on at once: the caller keeps a Ref, polls `ib_cancel` and
 * closes the popup itself. The message window holds its caller until the clerk closes it.
 */
#include "driver/clerk.h"
#include "framework/dialogs/w_cm_progress.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace riri {
namespace {

TEST(ProgressPopup, NamesTheOperationAndOnlyRaisesTheFlagOnCancel) {
    Clerk clerk;
    // An empty name and a null one must give the same text, with nothing between 正在 and the comma.
    for (const auto& [operation, shown] : {std::pair{QString("导出"), "正在导出，请稍候..."},
                                           {QString(""), "正在，请稍候..."},
                                           {QString(), "正在，请稍候..."}}) {
        clerk.run([operation] { OpenWithParm("w_cm_progress", operation); });
        Screen popup = clerk.window("w_cm_progress");
        EXPECT_EQ(popup.text("st_1"), shown) << operation.toStdString();
        popup.close();
    }

    Ref<w_cm_progress> progress;
    clerk.run([&] { progress = OpenWithParm<w_cm_progress>(QString("计算工资")); });
    Screen popup = clerk.window("w_cm_progress").inspect();
    EXPECT_EQ(popup.title(), "请稍候");
    popup.press(Key::F1).press(Key::Down);
    EXPECT_FALSE(progress->ib_cancel);
    popup.press(Key::Escape);
    EXPECT_TRUE(progress->ib_cancel);
    // Cancelling again changes nothing: the flag stays up and the popup stays open, for it is the
    // caller who closes it.
    popup.press(Key::Escape).click("pb_cancel");
    EXPECT_TRUE(progress->ib_cancel);
    EXPECT_TRUE(popup.is_open());

    // A caller that polls after the clerk closed it finds it gone, and stops as for a cancel.
    popup.close();
    EXPECT_FALSE(progress);
    clerk.run([&] { progress = OpenWithParm<w_cm_progress>(QString("计算工资")); });
    EXPECT_FALSE(progress->ib_cancel);
    // Enter on the button, which has the focus, is a click too.
    clerk.window("w_cm_progress").press(Key::Enter);
    EXPECT_TRUE(progress->ib_cancel);
    clerk.run([&] { progress->Close(); });
}

TEST(MessageWindow, ShowsTheWholeTextToScrollAndOkOrCancelOnlyClose) {
    QStringList lines;
    // Sixty lines are more than the box can show at once, which the scroll bar's maximum above 0
    // confirms.
    for (int line = 1; line <= 60; ++line)
        lines << QString("第%1行：工资已计算").arg(line);
    const QString text = lines.join("\r\n");

    Clerk clerk;
    bool closed = false;
    clerk.run([&] {
        OpenWithParm("w_cm_mess", text);
        // Reached only when OpenWithParm returns. `clerk.run` itself comes back while the dialog
        // is still open, so the flag tells when the caller was released.
        closed = true;
    });
    Screen dialog = clerk.dialog().inspect();
    EXPECT_EQ(dialog.title(), "");
    EXPECT_EQ(dialog.text("tab_1"), "信息显示");
    EXPECT_EQ(dialog.text("mle_1"), text);
    const auto* box = qobject_cast<const QAbstractScrollArea*>(dialog.control("mle_1").widget());
    ASSERT_TRUE(box);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    // A long text must open at its first line and not scrolled to its end.
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    // Tab goes round; read from Cancel.
    QStringList tabs = dialog.tab_order();
    std::ranges::rotate(tabs, std::ranges::find(tabs, "pb_cancel"));
    EXPECT_EQ(tabs, (QStringList{"pb_cancel", "tab_1", "pb_ok"}));
    dialog.type("mle_1", "改过了").click("pb_ok");
    EXPECT_TRUE(closed);

    for (const auto& [shown, leave] : {std::pair{QString(""), "pb_cancel"}, {QString(), "Escape"}}) {
        clerk.run([shown] { OpenWithParm("w_cm_mess", shown); });
        dialog = clerk.dialog();
        EXPECT_EQ(dialog.text("mle_1"), "");
        EXPECT_TRUE(dialog.is_visible("pb_ok"));
        if (QString(leave) == "Escape")
            dialog.press(Key::Escape);
        else
            dialog.click(leave);
        EXPECT_FALSE(clerk.is_open("w_cm_mess")) << leave;
    }
}

} // namespace
} // namespace riri
