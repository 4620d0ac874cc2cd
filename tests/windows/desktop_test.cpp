#include "sample_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace riri {
namespace {

using testing::IsSupersetOf;
using Desktop = WindowTest;

/// Calls `look` while the box or dialog that `show` brings up is on the screen.
void while_shown(const std::function<void()>& show, const std::function<void(QWidget&)>& look) {
    QMetaObject::invokeMethod(
        qApp, [&] { look(*QApplication::activeModalWidget()); }, Qt::QueuedConnection);
    show();
}

TEST_F(Desktop, QtsOwnButtonsAndDialogsAreInChinese) {
    QStringList captions;
    const auto read = [&](QWidget& dialog) {
        for (const auto* button : dialog.findChildren<QAbstractButton*>())
            captions << button->text().left(2);
        for (const auto* label : dialog.findChildren<QLabel*>())
            captions << label->text().left(4);
    };
    clerk.expect_box("保存？", No).expect_cancelled_dialog().run([&] {
        while_shown([] { MessageBox("提示", "保存？", Icon::Question, Buttons::YesNoCancel); }, read);
        while_shown([] { (void)GetFileSaveName({.title = "导出", .filter = "文本文件,*.txt"}); }, read);
    });
    EXPECT_THAT(captions, IsSupersetOf<QString>({"是(", "否(", "取消", "保存", "文件名称", "文件类型"}));
}

TEST_F(Desktop, TheHourglassLastsAsLongAsItsScriptAndGivesWayToABox) {
    const auto look = [] { journal << (QApplication::overrideCursor() ? "busy" : "free"); };
    auto& sheet = clerk.open_window<w_sheet>().window<w_sheet>();
    clerk.run([&] {
        show_hourglass();
        show_hourglass();
        sheet.on_ue_add();
        sheet.PostEvent("ue_add");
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
