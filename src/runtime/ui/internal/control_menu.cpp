/*
 * Numbers the entries of a sheet's system menu and reports the highlighted one to the frame
 * through `control_menu_selected`. The number travels in the action's data, so Qt's own entries
 * and the added one are reported by the same handler.
 */
#include "runtime/ui/internal/control_menu.h"

#include "runtime/ui/frame.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace riri {
namespace {

/// Qt's own entries, by the texts that it gives them.
constexpr std::pair<const char*, SystemCommand> qt_commands[] = {
    {"&Restore", SystemCommand::Restore},   {"&Move", SystemCommand::Move},
    {"&Size", SystemCommand::Size},         {"Mi&nimize", SystemCommand::Minimize},
    {"Ma&ximize", SystemCommand::Maximize}, {"&Close", SystemCommand::Close},
};

// Entries are recognised by their text in the current translation. One that matches nothing keeps
// empty data, which is later read as 0.
void number_qt_commands(const QMenu& menu) {
    for (QAction* action : menu.actions())
        for (const auto& [text, command] : qt_commands)
            if (action->text() == QCoreApplication::translate("QMdiSubWindow", text))
                action->setData(static_cast<std::uint16_t>(command));
}

void bring_next_forward(QMdiSubWindow& current) {
    QMdiArea* area = current.mdiArea();
    if (!area)
        return;
    QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    stack.removeIf([](const QMdiSubWindow* sub_window) { return sub_window->isHidden(); });
    // With A, B, C from back to front, C activates B and goes to the back, giving C, A, B; the
    // next turn brings A. From index 0 it wraps round to the front one.
    const qsizetype at = stack.indexOf(&current);
    if (stack.size() < 2 || at < 0)
        return;
    // The front one is last in the list.
    area->setActiveSubWindow(stack[at == 0 ? stack.size() - 1 : at - 1]);
    current.lower();
}

} // namespace

void fit_control_menu(QMdiSubWindow& sub_window, Frame& frame) {
    QMenu* menu = sub_window.systemMenu();
    if (!menu)
        return;
    number_qt_commands(*menu);
    menu->addSeparator();
    QAction* next = menu->addAction("下一个(&W)");
    next->setData(static_cast<std::uint16_t>(SystemCommand::NextWindow));
    QObject::connect(next, &QAction::triggered, &sub_window,
                     [&sub_window] { bring_next_forward(sub_window); });

    // A `Ref` that is tested before use, since the connections last as long as the sub-window, not
    // the frame.
    const Ref<Frame> told(&frame);
    QObject::connect(menu, &QMenu::hovered, &sub_window, [told](const QAction* action) {
        if (told)
            told->on_control_menu_selected.guarded(static_cast<std::uint16_t>(action->data().toUInt()));
    });
    QObject::connect(menu, &QMenu::aboutToHide, &sub_window, [told] {
        if (told)
            told->on_control_menu_selected.guarded(0);
    });
}

} // namespace riri
