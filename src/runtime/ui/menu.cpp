/*
 * Keeps a menu as a tree of items and passes changes on to the frame that shows it. Each item owns
 * its children and points back to its parent. The link to the frame's bars sits at the root, so an
 * item climbs there to find it. The setters all go through change, which edits first and then
 * refreshes the bars, if there are any.
 */
#include "runtime/ui/menu.h"

#include "runtime/ui/frame.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/input.h"
#include "runtime/ui/internal/menu_bars.h"
#include "runtime/ui/internal/scheduler.h"

#include <QMenu>

namespace riri {

MenuItem::MenuItem(MenuEntry entry) : entry_(std::move(entry)) {
    set_name(entry_.name);
}

MenuItem::~MenuItem() = default;

MenuItem& MenuItem::add(MenuEntry entry, std::function<void()> script) {
    // Items are allocated singly, so the reference returned here and the children's parent
    // pointers stay valid when the vector grows.
    MenuItem& item = *items_.emplace_back(std::make_unique<MenuItem>(std::move(entry)));
    item.parent_ = this;
    if (script)
        item.on_clicked.extend(std::move(script));
    return item;
}

MenuItem& MenuItem::add_separator(const QString& name) {
    return add({.name = name, .Text = "-"});
}

std::vector<MenuItem*> MenuItem::Item() const {
    std::vector<MenuItem*> items;
    for (const auto& item : items_)
        items.push_back(item.get());
    return items;
}

// Searches depth first: an item's whole subtree comes before its next sibling, and the first match
// wins. The item it is called on is not compared.
MenuItem* MenuItem::find_item(const QString& name) const {
    for (const auto& item : items_) {
        if (item->ClassName().compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
        if (MenuItem* found = item->find_item(name))
            return found;
    }
    return nullptr;
}

const MenuItem& MenuItem::root() const {
    return parent_ ? parent_->root() : *this;
}

const Object& MenuItem::outermost() const {
    return root();
}

Ref<Frame> MenuItem::ParentWindow() const {
    return root().bars_ ? &root().bars_->frame() : nullptr;
}

void MenuItem::change(const std::function<void(MenuEntry&)>& edit) {
    edit(entry_);
    if (root().bars_)
        root().bars_->refresh();
}

void MenuItem::SetText(const QString& text) {
    change([&](MenuEntry& entry) { entry.Text = text; });
}

void MenuItem::SetVisible(bool visible) {
    change([&](MenuEntry& entry) { entry.Visible = visible; });
}

void MenuItem::SetEnabled(bool enabled) {
    change([&](MenuEntry& entry) { entry.Enabled = enabled; });
}

void MenuItem::SetToolbarItemDown(bool down) {
    // The state lies outside the MenuEntry, so change serves here just for its refresh.
    change([&](MenuEntry&) { down_ = down; });
}

void MenuItem::PopMenu() {
    QMenu menu(Desktop::instance().owner_widget());
    add_actions(menu, *this, [](MenuItem&, QAction&) {});
    menu.popup(pointer_position());
    // The popup call returns at once, while the menu lives in this stack frame, so the wait has to
    // last until it is hidden.
    Scheduler::instance().wait(&menu, Scheduler::Posted::Wait, [&] { return !menu.isVisible(); });
}

} // namespace riri
