/*
 * Builds a menu bar and a toolbar from one tree of menu items and keeps both in step with it.
 * Construction walks the tree once, recording an action for each item, then derives the buttons
 * from those records, and `refresh` copies the items' current state to all of them. A click on an
 * entry or a button, and a shortcut too, ends in `choose`. The items are held by plain pointer, so
 * they must outlive the actions.
 */
#include "runtime/ui/internal/menu_bars.h"

#include "runtime/ui/frame.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/look/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace riri {
namespace {

// An item is usable only if every group above it is enabled too. Buttons and `choose` need this,
// as they reach an item without passing through its groups.
bool is_usable(const MenuItem& item) {
    return item.Enabled() && (!item.GetParent() || is_usable(*item.GetParent()));
}

bool is_shown(const MenuItem& item) {
    return item.Visible() && (!item.GetParent() || is_shown(*item.GetParent()));
}

// Copies the item's own state only, because an entry cannot be reached through a group that is
// hidden or disabled.
void update_entry(QAction& action, const MenuItem& item) {
    action.setSeparator(item.Text() == "-");
    // Qt would still give a hidden item the access key of its caption, and a key that two items hold
    // opens neither of them at the first press.
    action.setText(action.isSeparator() || !item.Visible() ? QString() : item.Text());
    action.setVisible(item.Visible());
    action.setEnabled(item.Enabled());
}

void update_button(QAction& action, const MenuItem& item) {
    const MenuEntry& entry = item.entry();
    const bool down = item.ToolbarItemDown();
    action.setIcon(pictures::icon(down && !entry.ToolbarItemDownName.isEmpty() ? entry.ToolbarItemDownName
                                                                               : entry.ToolbarItemName));
    action.setText(entry.ToolbarItemText.isEmpty() ? entry.Text : entry.ToolbarItemText);
    // A button is checkable only while it is down, so that a click on a raised one does not leave
    // it pressed.
    action.setCheckable(down);
    action.setChecked(down);
    action.setVisible(is_shown(item));
    action.setEnabled(is_usable(item));
}

/// Tells when Escape, the pointer or the focus has taken the highlight off the bar, for which Qt has no
/// signal.
class Bar : public QMenuBar {
public:
    explicit Bar(std::function<void()> left) : left_(std::move(left)) {}

protected:
    bool event(QEvent* event) override {
        // Noted before Qt handles the event, so that `left_` runs only when a highlight was there
        // to lose.
        const bool was_highlighted = activeAction();
        const bool handled = QMenuBar::event(event);
        // While the bar has the focus, it keeps the action that the pointer has left.
        const bool pointer_gone = event->type() == QEvent::Leave && !QApplication::activePopupWidget();
        if (was_highlighted && (!activeAction() || pointer_gone))
            left_();
        return handled;
    }

private:
    std::function<void()> left_;
};

} // namespace

// Neither a shortcut nor a menu or toolbar click need take the focus from the field being edited,
// so the field finishes first and its script sees the new value before the click is raised.
void choose(MenuItem& item) {
    // The field's script may switch the entry off.
    if (run_script(finish_editing) && is_usable(item))
        item.on_clicked.guarded();
}

// Searches depth first, an item before its own entries, and returns the first match. A disabled
// item is skipped with everything below it; visibility plays no part. `Key::None` never matches,
// so an unknown key cannot pick an entry without a shortcut.
MenuItem* find_shortcut(const MenuItem& menu, Shortcut shortcut) {
    for (MenuItem* item : menu.Item()) {
        const Shortcut own = item->entry().Shortcut;
        if (!item->Enabled())
            continue;
        if (own.key != Key::None && own.key == shortcut.key && own.control == shortcut.control)
            return item;
        if (MenuItem* found = find_shortcut(*item, shortcut))
            return found;
    }
    return nullptr;
}

void add_actions(QWidget& holder, const MenuItem& group,
                 const std::function<void(MenuItem&, QAction&)>& added) {
    std::vector<MenuItem*> items = group.Item();
    // Moves the `ShiftToRight` items to the end and otherwise keeps their order: File, Window
    // (shifted), Help becomes File, Help, Window. Only this copy of the list is reordered.
    std::ranges::stable_partition(items, [](const MenuItem* item) { return !item->entry().ShiftToRight; });
    for (MenuItem* item : items) {
        QMenu* sub_menu = item->Item().empty() ? nullptr : new QMenu(&holder);
        QAction* action = sub_menu ? sub_menu->menuAction() : new QAction(&holder);
        action->setObjectName(item->ClassName());
        if (!item->entry().ToolbarItemName.isEmpty() && !qobject_cast<QMenuBar*>(&holder))
            action->setIcon(pictures::icon(item->entry().ToolbarItemName));
        update_entry(*action, *item);
        holder.addAction(action);
        // Called before the group's own entries are added, so the receiver hears of a group ahead
        // of its contents.
        added(*item, *action);
        if (sub_menu)
            add_actions(*sub_menu, *item, added);
        else
            QObject::connect(action, &QAction::triggered, [item] { choose(*item); });
    }
}

MenuBars::MenuBars(Frame& frame, Menu& menu) : frame_(frame), menu_(menu) {
    // Captures a `Ref` to the frame instead of `this`, since the bar belongs to the main window
    // and can outlast this object.
    const auto left = [frame = Ref(&frame)] {
        if (frame)
            frame->on_menu_selected.guarded(nullptr);
    };
    auto* bar = new Bar(left);
    QMenu* window_group = nullptr;
    add_actions(*bar, menu, [&](MenuItem& item, QAction& action) {
        entries_.push_back({&item, &action});
        connect(&action, &QAction::hovered, this, [this, &item] { frame_.on_menu_selected.guarded(&item); });
        // Only the closing of a top-level group means that the menu is left; a nested one closes
        // while its parent is still open.
        if (item.GetParent() != &menu || !action.menu())
            return;
        connect(action.menu(), &QMenu::aboutToHide, this, left);
        if (item.entry().ShiftToRight)
            window_group = action.menu();
    });
    // By now the group holds all its fixed entries, whose number `list_sheets_in` notes. If
    // several groups are shifted, the last one gets the sheets.
    if (window_group)
        list_sheets_in(*window_group);
    widget_as<QMainWindow>(frame)->setMenuBar(bar);
    fill_toolbar();
    menu_.bars_ = this;
    // The buttons are created without caption or icon and get both here.
    refresh();
}

MenuBars::~MenuBars() {
    menu_.bars_ = nullptr;
    // The toolbar owns these actions, and clearing it would only take them off, so they are
    // deleted here. The bar's own actions go with the bar.
    for (const Shown& button : buttons_)
        delete button.action;
}

void MenuBars::fill_toolbar() {
    std::vector<MenuItem*> items;
    for (const Shown& shown : entries_)
        if (!shown.item->entry().ToolbarItemName.isEmpty())
            items.push_back(shown.item);
    // Buttons of equal order stay in the order of the menu.
    std::ranges::stable_sort(items, {}, [](const MenuItem* item) { return item->entry().ToolbarItemOrder; });

    auto* toolbar = frame_.widget()->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    toolbar->clear();
    toolbar->setVisible(!items.empty());
    for (MenuItem* item : items) {
        // A gap asked for by the very first button is dropped, so the toolbar does not begin with
        // a separator.
        if (item->entry().ToolbarItemSpace > 0 && !buttons_.empty())
            toolbar->addSeparator();
        QAction* action = toolbar->addAction(QString());
        action->setObjectName(item->ClassName());
        connect(action, &QAction::triggered, this, [this, item] {
            // Qt has already unchecked a button that was down; this puts its state back to what
            // the item says before the script runs.
            refresh();
            choose(*item);
        });
        buttons_.push_back({item, action});
    }
}

void MenuBars::list_sheets_in(QMenu& group) {
    connect(&group, &QMenu::aboutToShow, this, [this, &group, own = group.actions().size()] {
        // Removes what the last showing added. With three fixed entries and two sheets the group
        // held six actions, and everything from index 3 on goes, the separator included.
        qDeleteAll(group.actions().mid(own));
        group.addSeparator();
        int number = 0;
        for (Window* sheet : frame_.sheets()) {
            // A doubled ampersand is shown as one; a single one would be taken for an access key.
            const QString title = sheet->Title().replace('&', "&&");
            QAction* action = group.addAction(QString("&%1 %2").arg(++number).arg(title));
            action->setCheckable(true);
            action->setChecked(sheet == frame_.GetActiveSheet().get());
            // The sheet may be gone by the time its entry is chosen.
            connect(action, &QAction::triggered, [chosen = Ref(sheet)] {
                if (chosen)
                    chosen->SetFocus();
            });
        }
    });
}

void MenuBars::refresh() {
    for (const auto& [item, action] : entries_)
        update_entry(*action, *item);
    for (const auto& [item, action] : buttons_)
        update_button(*action, *item);
}

} // namespace riri
