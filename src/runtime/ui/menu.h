#pragma once

#include "runtime/ui/keys.h"
#include "runtime/ui/script.h"

#include <vector>

namespace riri {

class Frame;
class MenuBars;

struct Shortcut {
    Key key = Key::None;
    bool control = false;
};

/// What a menu entry or group is declared with.
struct MenuEntry {
    /// Its `ClassName`.
    QString name;
    /// "-" is a separator, "&" marks the access key, and what follows a tab names the shortcut.
    QString Text;
    QString MicroHelp;
    /// Works even while the entry or its group is hidden.
    riri::Shortcut Shortcut;
    /// With a picture, the entry has a toolbar button.
    QString ToolbarItemName;
    QString ToolbarItemDownName;
    QString ToolbarItemText;
    /// Buttons go by this number, then in menu order.
    int ToolbarItemOrder = 0;
    /// Above 0, a gap comes before the button.
    int ToolbarItemSpace = 0;
    /// Stays behind the items that are added later.
    bool ShiftToRight = false;
    bool Visible = true;
    bool Enabled = true;
    QString Tag;
};

/// An entry of a menu, or a group of entries.
class MenuItem : public Object {
public:
    explicit MenuItem(MenuEntry entry);
    ~MenuItem() override;

    /// Appends an item, with the script that choosing it runs.
    MenuItem& add(MenuEntry entry, std::function<void()> script = {});
    MenuItem& add_separator(const QString& name);

    /// Its items, in the order in which they were added.
    std::vector<MenuItem*> Item() const;
    /// The item of that name at any depth, or null.
    MenuItem* find_item(const QString& name) const;
    MenuItem* GetParent() const { return parent_; }
    /// The frame that carries the menu; invalid for a pop-up menu.
    Ref<Frame> ParentWindow() const;

    const MenuEntry& entry() const { return entry_; }
    QString Text() const { return entry_.Text; }
    QString MicroHelp() const { return entry_.MicroHelp; }
    bool Visible() const { return entry_.Visible; }
    bool Enabled() const { return entry_.Enabled; }
    bool ToolbarItemDown() const { return down_; }
    void SetText(const QString& text);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetToolbarItemDown(bool down);
    /// Changes any of its settings. Those of the toolbar count only until the frame has the menu.
    void change(const std::function<void(MenuEntry&)>& edit);

    /// Shows its items at the mouse pointer, and returns when the chosen one's script has run.
    void PopMenu();

    virtual void clicked() {}
    RIRI_EVENT(MenuItem, clicked);

protected:
    const Object& outermost() const override;

private:
    friend class MenuBars;
    const MenuItem& root() const;

    MenuEntry entry_;
    bool down_ = false;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
    /// In a menu that a frame carries, at its root.
    MenuBars* bars_ = nullptr;
};

/// A whole menu. A menu class adds its groups and entries in its constructor.
class Menu : public MenuItem {
public:
    Menu() : MenuItem({}) {}
};

} // namespace riri
