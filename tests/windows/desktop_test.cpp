/*
 * Checks message boxes, file dialogs and the busy pointer by looking at the live Qt widgets while
 * the call that shows them is still blocking. A test tells the clerk which box or dialog to
 * expect, then runs a script in which while_shown queues a look and makes the blocking call. What
 * the looks find goes into a local list or the shared journal, to be compared after the run, or is
 * checked on the spot.
 */
#include "sample_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace riri {
namespace {

using testing::IsSupersetOf;
using Desktop = WindowTest;

/// Calls `look` while the box or dialog that `show` brings up is on the screen.
void while_shown(const std::function<void()>& show, const std::function<void(QWidget&)>& look) {
    // The look has to be queued before show() blocks, so that the modal event loop runs it while
    // the box is the active modal widget. The lambda refers to `look`, which lives only as long as
    // this call, so show() must handle events before it returns.
    QMetaObject::invokeMethod(
        qApp, [&] { look(*QApplication::activeModalWidget()); }, Qt::QueuedConnection);
    show();
}

TEST_F(Desktop, QtsOwnButtonsAndDialogsAreInChinese) {
    QStringList captions;
    const auto read = [&](QWidget& dialog) {
        for (const auto* button : dialog.findChildren<QAbstractButton*>())
            captions << button->text().left(2);
        // Four characters are enough to tell the labels apart and drop whatever follows them, such
        // as a colon or an access key.
        for (const auto* label : dialog.findChildren<QLabel*>())
            captions << label->text().left(4);
    };
    clerk.expect_box("保存？", No).expect_cancelled_dialog().run([&] {
        while_shown([] { MessageBox("提示", "保存？", Icon::Question, Buttons::YesNoCancel); }, read);
        while_shown([] { (void)GetFileSaveName({.title = "导出", .filter = "文本文件,*.txt"}); }, read);
    });
    // A superset, because the look gathers the text of every button and label it finds, the box's
    // own message included.
    EXPECT_THAT(captions, IsSupersetOf<QString>({"是(", "否(", "取消", "保存", "文件名称", "文件类型"}));
}

TEST_F(Desktop, ABoxHasRoomForItsTitleBesideTheTitleBarsButtonsAndForItsTextAndButtons) {
    struct Case {
        QString title, text;
        Buttons buttons;
        // Ok suits the boxes that have such a button; the case with Yes, No and Cancel has to name
        // another answer.
        Answer answer = Ok;
    };
    const std::vector<Case> cases{
        {"系统提示", "审核通过!", Buttons::Ok},
        {"口令第 2 次错误", "键入的口令不正确。请再试一次。", Buttons::Ok},
        {"系统提示", "窗口将被关闭，关闭前是否保存数据？", Buttons::YesNoCancel, Yes},
        {"提示", QString(300, u'长'), Buttons::OkCancel}};
    // The roomiest title bar about: an icon, and three buttons 46 pixels wide, beside a bold title.
    const auto title_bar = [](const QWidget& box) {
        QFont bold = box.font();
        bold.setBold(true);
        // A bold title 60 pixels wide, for example, asks for a box of at least 60 + 16 + 138 = 214
        // pixels.
        return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 16 + 3 * 46;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text.left(8).toStdString());
        clerk.expect_box(each.text, each.answer).run([&] {
            while_shown(
                [&] { MessageBox(each.title, each.text, Icon::Information, each.buttons); },
                [&](QWidget& box) {
                    EXPECT_GE(box.width(), title_bar(box));
                    EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
                    // Buttons may sit inside nested widgets, so their corners are mapped into the
                    // box's coordinates before the comparison.
                    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
                        EXPECT_TRUE(box.rect().contains({button->mapTo(&box, QPoint()), button->size()}))
                            << button->text().toStdString();
                    // A wrapping label has to be tall enough for its text at the width it got; one
                    // that does not wrap has to be wide enough.
                    for (const QLabel* label : box.findChildren<QLabel*>())
                        EXPECT_TRUE(label->wordWrap()
                                        ? label->heightForWidth(label->width()) <= label->height()
                                        : label->sizeHint().width() <= label->width())
                            << label->text().left(8).toStdString();
                });
        });
    }
}

TEST_F(Desktop, TheHourglassLastsAsLongAsItsScriptAndGivesWayToABox) {
    const auto look = [] { journal << (QApplication::overrideCursor() ? "busy" : "free"); };
    auto& sheet = clerk.open_window<w_sheet>().window<w_sheet>();
    clerk.run([&] {
        // Called twice because Qt keeps override cursors on a stack: a second one left behind
        // would make the look after the run say busy.
        show_hourglass();
        show_hourglass();
        sheet.on_ue_add();
        sheet.PostEvent("ue_add");
        // Lets the posted ue_add run in mid-script. The look after it still says busy, so handling
        // events must not end the hourglass.
        Yield();
        look();
    });
    look();
    clerk.expect_box("完成").run([&] {
        show_hourglass();
        while_shown([] { MessageBox("提示", "完成"); }, [&](QWidget&) { look(); });
    });
    EXPECT_EQ(noted(), "add add busy free free");
}

} // namespace
} // namespace riri
