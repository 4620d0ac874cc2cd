#pragma once

#include "runtime/ui/menu.h"

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace riri {

/// Shows a menu as the frame's menu bar and toolbar, and keeps both in step with its items.
class MenuBars : public QObject {
public:
    MenuBars(Frame& frame, Menu& menu);
    ~MenuBars() override;

    Frame& frame() const { return frame_; }
    void refresh();

private:
    struct Shown {
        MenuItem* item;
        QAction* action;
    };

    void fill_toolbar();
    void list_sheets_in(QMenu& group);

    Frame& frame_;
    Menu& menu_;
    std::vector<Shown> entries_;
    std::vector<Shown> buttons_;
};

/// The enabled entry with that shortcut, or null.
MenuItem* find_shortcut(const MenuItem& menu, Shortcut shortcut);
/// Runs an entry as the user's choice.
void choose(MenuItem& item);
/// Adds an action for each item of `group` to a menu or menu bar, and tells `added` of each at any depth.
void add_actions(QWidget& holder, const MenuItem& group,
                 const std::function<void(MenuItem&, QAction&)>& added);

} // namespace riri
