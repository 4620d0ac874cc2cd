#pragma once

#include "runtime/ui/keys.h"
#include "runtime/ui/script.h"
#include "runtime/ui/units.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace riri {

class Window;

/// The base of everything on the screen: a rectangle in a parent, with events and perhaps controls of its
/// own. A control class sets its defaults in its constructor; a window holds it as a `Placed` member.
class Control : public Object {
public:
    ~Control() override;

    QString Tag;

    /// The window, tab, tab page or user object that holds it; null for a window.
    Control* GetParent() const;
    /// The window it lies in, however deep; null until it is placed.
    Window* window() const;
    /// The controls placed directly in it, in the order of their declaration.
    const std::vector<Control*>& Controls() const;
    /// The control of that name at any depth, or null.
    Control* find_control(const QString& name) const;

    /// Its own setting, whatever that of its parent.
    bool Visible() const;
    bool Enabled() const;
    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void BringToTop();
    /// A switch, not a counter.
    virtual void SetRedraw(bool on);
    /// Paints it before returning, for progress shown by a script that is still running.
    void paint_now();

    /// Its place as designed or last set, before anchors are applied.
    virtual Place place() const;
    virtual void SetPlace(Place place);
    int X() const { return place().x; }
    int Y() const { return place().y; }
    int Width() const { return place().width; }
    int Height() const { return place().height; }
    void Move(int x, int y);
    void Resize(int width, int height);
    /// Moves and resizes it, and keeps its anchors.
    void SetBounds(int x, int y, int width, int height);
    void SetAnchors(Anchors anchors);
    /// The mouse pointer, from its top left corner.
    int PointerX() const;
    int PointerY() const;

    virtual void SetFocus();
    /// Tab visits the controls of a parent by rising number, then those without one; 0 is left out.
    void SetTabOrder(int order);
    /// Numbers from here on come even after the controls without one.
    static constexpr int late_tab_order = 1000;

    /// Raised once the whole window is declared, before its `open`; a parent's comes after its controls'.
    virtual void constructor() {}
    /// Raised after the window's `close`.
    virtual void destructor() {}
    /// The focus moved within the window. Dialogs, boxes and other programs raise neither.
    virtual void getfocus() {}
    virtual void losefocus() {}
    /// A key went down in it; raised on the control and then on its window. 1 swallows the key.
    virtual int key(Key, KeyFlags) { return 0; }
    RIRI_EVENT(Control, constructor);
    RIRI_EVENT(Control, destructor);
    RIRI_EVENT(Control, getfocus);
    RIRI_EVENT(Control, losefocus);
    RIRI_EVENT(Control, key);

    // The rest is for the run time's own control classes and the tests' driver.

    QWidget* widget() const;
    /// Called when it loses the focus, and before a menu entry or shortcut acts: the time to raise
    /// `modified`.
    virtual void finish_editing() {}
    /// Offered an Enter or Escape that the focused control left alone. A default or cancel button takes it.
    virtual bool take_window_key(Key) { return false; }
    /// For inspection: the names of the pictures it shows, and those texts that it paints itself and cuts
    /// off.
    virtual QStringList picture_names() const { return {}; }
    virtual QStringList clipped_texts() const { return {}; }

protected:
    /// Takes ownership of a widget that has no parent yet.
    explicit Control(QWidget* widget);

    void place_in(Control& parent, const QString& name, Place place);
    /// Takes in the widget of a newly placed control. A tab makes a page of it instead.
    virtual void hold(Control& child);
    /// Sets the geometry of a child's widget from its place. A tab leaves its pages alone.
    virtual void arrange(Control& child);
    /// The widget in which its controls lie, if that is not `widget()`, and the size they were designed for.
    void set_client(QWidget* client);
    QWidget* client() const;
    virtual Size designed_client_size() const;
    void arrange_controls();
    const Object& outermost() const override;

private:
    friend class Window;
    void raise_constructors();
    void raise_destructors();
    void retire_all();
    void collect_tab_stops(std::vector<QWidget*>& stops) const;
    struct Rooms;
    /// Across and down, the room in which its controls are arranged.
    Rooms rooms() const;

    struct State;
    std::unique_ptr<State> state_;
};

/// A control as a member of its window or user object. Further arguments go to the control's constructor.
///
///     Placed<u_cm_dw> dw_grid{&tabpage_line, "dw_grid", {5, 16, 3054, 1608, anchor::fill}};
template <class Class>
class Placed final : public Class {
public:
    template <class... Args>
    Placed(Control* parent, const QString& name, Place place = {}, Args&&... args)
        : Class(std::forward<Args>(args)...) {
        this->place_in(*parent, name, place);
    }
};

/// A control made of other controls.
class UserObject : public Control {
public:
    UserObject();
};

/// The control that has the focus in the active window, or null.
Control* GetFocus();

} // namespace riri
