#pragma once

#include "driver/grid.h"
#include "runtime/ui/window.h"

namespace riri {

/// Ends the test: the clerk cannot do what it asks.
[[noreturn]] void give_up(const QString& reason);

/// The texts that a widget draws, as they would stand on the screen, ellipses included.
QStringList drawn_texts(QWidget& widget);

/// One window as the clerk sees it. Controls are named as they were placed; "uo_edit.dw_1" looks inside one.
/// An action returns when all that it set off has run, or is waiting in a dialog. Acting on what is hidden,
/// or on a window behind a dialog, fails the test; a disabled control ignores the action, as it would a user.
class Screen {
public:
    explicit Screen(Ref<Window> window);

    bool is_open() const { return static_cast<bool>(window_); }
    QString title() const { return window().Title(); }

    Screen& click(const QString& control);
    Screen& double_click(const QString& control);
    Screen& right_click(const QString& control);
    /// Sends the key to whatever has the focus in this window.
    Screen& press(Key key, KeyFlags flags = {});
    /// Types there, adding to what it holds.
    Screen& type_keys(const QString& text);
    /// Uses the close box of the title bar: a sheet's with a click, the pointer coming from elsewhere.
    Screen& close();
    /// Clicks the text of a sheet's title bar, as a clerk does to bring it forward.
    Screen& click_title();
    /// Uses the minimise box of the title bar; gives up if there is none.
    Screen& minimize();
    /// Clicks the icon of a sheet's title bar, or of the menu bar while the sheet is maximised, which opens
    /// its control menu. The clerk's pop-up verbs then work on that menu.
    Screen& open_control_menu();

    bool is_enabled(const QString& control) const;
    bool is_visible(const QString& control) const;
    /// The name of the control that has this window's focus, or "".
    QString focused() const;
    /// Its own controls in the order in which Tab visits them; one made of others counts once.
    QStringList tab_order() const;

    // Plain controls: screen_controls.cpp

    /// Replaces the text of an edit or an editable list, and stays in it.
    Screen& type(const QString& field, const QString& text);
    /// The same, and then leaves it with Tab, which raises `modified`.
    Screen& enter(const QString& field, const QString& text);
    /// Clicks an edit mask's arrows: up, or down for negative steps.
    Screen& spin(const QString& field, int steps);
    /// An item or a page is named by its text, or by a part of it.
    Screen& pick(const QString& list, const QString& item);
    Screen& select_page(const QString& tab, const QString& caption);
    /// In a tree or a list view. The path "一厂 > 一车间" expands the items on the way.
    Screen& click_item(const QString& control, const QString& path);
    Screen& double_click_item(const QString& control, const QString& path);
    Screen& expand(const QString& tree, const QString& path);
    /// Whether the item shows the arrow that expands or folds it.
    bool shows_arrow(const QString& tree, const QString& path) const;
    /// Its caption or text; of a tab, tree or list, that of the selected page or item.
    QString text(const QString& control) const;
    /// The items of a list, the pages of a tab, or the items of a tree that are not folded away.
    QStringList items(const QString& control) const;
    bool is_checked(const QString& button) const;
    /// The captions of a tab's rows from top to bottom, each only as far as its tabs are wholly shown.
    QList<QStringList> tab_rows(const QString& tab) const;

    /// A DataWindow control; the two names only say what it looks like.
    Grid grid(const QString& control) const;
    Grid form(const QString& control) const { return grid(control); }

    /// Saves "screenshots/<name>.png" in the build folder, by default under the window's name. Returns the
    /// path.
    QString screenshot(const QString& name = {}) const;
    /// What is wrong with its looks, on every tab page: clipped captions, controls outside their parent,
    /// overlapping buttons, missing pictures.
    QStringList flaws() const;
    /// Saves the screenshot, and fails the test for each flaw.
    Screen& inspect(const QString& name = {});

    /// The objects themselves, for what cannot be seen on the screen.
    template <class W = Window>
    W& window() const {
        auto* found = dynamic_cast<W*>(window_.get());
        if (!found)
            give_up(name_ + (window_ ? " is no " + class_name(typeid(W)) : " has closed"));
        return *found;
    }
    template <class C = Control>
    C& control(const QString& name) const {
        auto* found = dynamic_cast<C*>(&find(name));
        if (!found)
            give_up(name + " is no " + class_name(typeid(C)));
        return *found;
    }

private:
    Control& find(const QString& path) const;

    Ref<Window> window_;
    QString name_;
};

} // namespace riri
