#include "runtime/ui/control.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/input.h"
#include "runtime/ui/internal/watcher.h"

#include <QDialog>
#include <QMenu>

namespace riri {
namespace {

constexpr int unnumbered = Control::late_tab_order - 1;

QHash<const QWidget*, Control*>& controls_by_widget() {
    static QHash<const QWidget*, Control*> controls;
    return controls;
}

/// One direction of a parent, in pixels: the room that its controls were declared for, the room that
/// it was given by its own place, and the room that it has.
struct Room {
    int declared;
    int designed;
    int actual;
    /// Whether room that is missing is taken from the controls that grow, as extra room is given to them,
    /// rather than from every control in proportion.
    bool by_anchors = false;

    bool is_short() const { return actual < designed; }
    /// Where an edge lies that follows the given share of extra room.
    int edge(int position, double share) const {
        const double placed = position + share * (designed - declared);
        if (is_short() && !by_anchors)
            return qRound(placed * actual / designed);
        return qRound(placed + share * (actual - designed));
    }
};

/// Places are rounded to pixels, so edges that meet in layout units may cross by this much.
constexpr int rounding = 2;
/// A control that grows gives up at most this share of its designed size before all controls shrink.
constexpr double largest_give = 0.5;

QRect arranged(const Place& place, const Room& across, const Room& down) {
    const auto [x, y, width, height, anchors] = place;
    const int left = across.edge(pixels_x(x), anchors.move_x);
    const int top = down.edge(pixels_y(y), anchors.move_y);
    const int right = across.edge(pixels_x(x) + pixels_x(width), anchors.move_x + anchors.grow_x);
    const int bottom = down.edge(pixels_y(y) + pixels_y(height), anchors.move_y + anchors.grow_y);
    return QRect(left, top, right - left, bottom - top);
}

QRect inner(const QRect& rect) {
    return rect.adjusted(rounding, rounding, -rounding, -rounding);
}

/// Taking the missing room from the controls that grow keeps every text at its size. It is done only where
/// it keeps the controls inside, leaves those that grow half their size, and makes none cover another.
bool fits_by_anchors(const std::vector<Place>& places, Room across, Room down) {
    const Room designed_across{across.declared, across.designed, across.designed};
    const Room designed_down{down.declared, down.designed, down.designed};
    across.by_anchors = down.by_anchors = true;
    const QRect room =
        QRect(0, 0, across.actual, down.actual).adjusted(-rounding, -rounding, rounding, rounding);
    std::vector<std::pair<QRect, QRect>> rects;
    for (const Place& place : places) {
        const QRect designed = arranged(place, designed_across, designed_down);
        const QRect shrunk = arranged(place, across, down);
        const bool keeps_half = shrunk.width() >= designed.width() * largest_give &&
                                shrunk.height() >= designed.height() * largest_give;
        if (!keeps_half || (!shrunk.isEmpty() && !room.contains(shrunk)))
            return false;
        rects.emplace_back(designed, shrunk);
    }
    for (auto one = rects.begin(); one != rects.end(); ++one)
        for (auto other = one + 1; other != rects.end(); ++other)
            if (inner(one->second).intersects(inner(other->second)) &&
                !inner(one->first).intersects(inner(other->first)))
                return false;
    return true;
}

} // namespace

struct Control::State {
    QPointer<QWidget> widget;
    QPointer<QWidget> client;
    std::unique_ptr<Watcher> resizing;
    Control* parent = nullptr;
    std::vector<Control*> children;
    Place place;
    /// The size that its class gave it, for which the class's own controls were declared.
    Size class_size;
    int tab_order = unnumbered;
    bool visible = true;
    bool enabled = true;
};

Control::Control(QWidget* widget) : state_(std::make_unique<State>()) {
    state_->widget = state_->client = widget;
    controls_by_widget().insert(widget, this);
    QObject::connect(widget, &QObject::destroyed, [widget] { controls_by_widget().remove(widget); });
}

Control::~Control() {
    retire();
    state_->resizing.reset();
    for (Control* child : state_->children)
        child->state_->parent = nullptr;
    if (state_->parent)
        std::erase(state_->parent->state_->children, this);
    if (const std::unique_ptr<QWidget> owned{widget()}) {
        // The derived class is gone, and its slots must not hear the widget's last signals.
        controls_by_widget().remove(owned.get());
        owned->blockSignals(true);
        for (QObject* part : owned->findChildren<QObject*>())
            if (part->isWidgetType())
                part->blockSignals(true);
    }
}

Control* control_of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (Control* control = controls_by_widget().value(widget))
            return control;
        if (qobject_cast<const QDialog*>(widget) || qobject_cast<const QMenu*>(widget))
            break;
    }
    return nullptr;
}

QWidget* Control::widget() const {
    return state_->widget;
}

QWidget* Control::client() const {
    return state_->client;
}

void Control::set_client(QWidget* client) {
    state_->client = client;
    state_->resizing.reset();
}

Control* Control::GetParent() const {
    return state_->parent;
}

const Object& Control::outermost() const {
    return state_->parent ? state_->parent->outermost() : *this;
}

Window* Control::window() const {
    return dynamic_cast<Window*>(const_cast<Object*>(&outermost()));
}

const std::vector<Control*>& Control::Controls() const {
    return state_->children;
}

Control* Control::find_control(const QString& name) const {
    // Its own come first: a user object may use a name that the window uses too.
    for (Control* child : Controls())
        if (child->ClassName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    for (const Control* child : Controls())
        if (Control* found = child->find_control(name))
            return found;
    return nullptr;
}

void Control::place_in(Control& parent, const QString& name, Place place) {
    set_name(name);
    widget()->setObjectName(name);
    state_->class_size = {state_->place.width, state_->place.height};
    state_->parent = &parent;
    parent.state_->children.push_back(this);
    if (!parent.state_->resizing)
        parent.state_->resizing =
            std::make_unique<Watcher>(*parent.client(), QEvent::Resize, [&parent](QEvent&) {
                parent.arrange_controls();
                return false;
            });
    parent.hold(*this);
    place.width = place.width ? place.width : state_->place.width;
    place.height = place.height ? place.height : state_->place.height;
    SetPlace(place);
}

void Control::hold(Control& child) {
    child.widget()->setParent(client());
    child.widget()->setVisible(child.Visible());
}

Size Control::designed_client_size() const {
    return {state_->place.width, state_->place.height};
}

struct Control::Rooms {
    Room across;
    Room down;
};

Control::Rooms Control::rooms() const {
    const auto room = [](int declared, int designed, int actual, auto pixels) {
        // A parent without a size of its own, such as a tab page, has nothing to compare with.
        if (designed == 0)
            return Room{actual, actual, actual};
        return Room{pixels(declared ? declared : designed), pixels(designed), actual};
    };
    const Size designed = designed_client_size();
    Rooms rooms{room(state_->class_size.width, designed.width, client()->width(), pixels_x),
                room(state_->class_size.height, designed.height, client()->height(), pixels_y)};
    if (rooms.across.is_short() || rooms.down.is_short()) {
        std::vector<Place> places;
        for (const Control* child : Controls())
            places.push_back(child->state_->place);
        rooms.across.by_anchors = rooms.down.by_anchors = fits_by_anchors(places, rooms.across, rooms.down);
    }
    return rooms;
}

void Control::arrange(Control& child) {
    const auto [across, down] = rooms();
    child.widget()->setGeometry(arranged(child.state_->place, across, down));
    // Qt sends no resize event to a hidden widget, and scripts measure controls before the window shows.
    if (!child.widget()->isVisible())
        child.arrange_controls();
}

void Control::arrange_controls() {
    for (Control* child : Controls())
        arrange(*child);
}

Place Control::place() const {
    return state_->place;
}

void Control::SetPlace(Place place) {
    state_->place = place;
    if (state_->parent)
        state_->parent->arrange(*this);
    arrange_controls();
}

void Control::SetBounds(int x, int y, int width, int height) {
    SetPlace({x, y, width, height, place().anchors});
}

void Control::Move(int x, int y) {
    SetBounds(x, y, Width(), Height());
}

void Control::Resize(int width, int height) {
    SetBounds(X(), Y(), width, height);
}

void Control::SetAnchors(Anchors anchors) {
    SetPlace({X(), Y(), Width(), Height(), anchors});
}

int Control::PointerX() const {
    return units_x(widget()->mapFromGlobal(pointer_position()).x());
}

int Control::PointerY() const {
    return units_y(widget()->mapFromGlobal(pointer_position()).y());
}

bool Control::Visible() const {
    return state_->visible;
}

bool Control::Enabled() const {
    return state_->enabled;
}

void Control::SetVisible(bool visible) {
    state_->visible = visible;
    // Before it is placed, showing the widget would make a window of it.
    if (state_->parent)
        widget()->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
    state_->enabled = enabled;
    widget()->setEnabled(enabled);
}

void Control::BringToTop() {
    widget()->raise();
}

void Control::SetRedraw(bool on) {
    widget()->setUpdatesEnabled(on);
}

void Control::paint_now() {
    widget()->repaint();
}

void Control::SetFocus() {
    if (!widget()->isEnabled() || !is_alive())
        return;
    std::vector<QWidget*> stops;
    if (widget()->focusPolicy() == Qt::NoFocus && !widget()->focusProxy())
        collect_tab_stops(stops);
    const auto inner = std::ranges::find_if(
        stops, [this](QWidget* stop) { return stop->isEnabled() && stop->isVisibleTo(widget()); });
    QWidget* target = inner == stops.end() ? widget() : *inner;
    target->setFocus();
    // Qt tells only of the active window, and a wait popup may be that just now.
    if (const Window* owner = window(); owner && target->isVisible())
        Desktop::instance().focus_moved(owner->widget()->focusWidget());
}

void Control::SetTabOrder(int order) {
    state_->tab_order = order;
    if (order == 0)
        widget()->setFocusPolicy(Qt::FocusPolicy(widget()->focusPolicy() & Qt::ClickFocus));
}

void Control::collect_tab_stops(std::vector<QWidget*>& stops) const {
    std::vector<Control*> ordered = Controls();
    std::ranges::stable_sort(ordered, {}, [](const Control* child) { return child->state_->tab_order; });
    for (const Control* child : ordered) {
        if (child->state_->tab_order == 0)
            continue;
        if (child->widget()->focusPolicy() & Qt::TabFocus)
            stops.push_back(child->widget());
        child->collect_tab_stops(stops);
    }
}

void Control::raise_constructors() {
    for (Control* child : std::vector(Controls())) {
        child->raise_constructors();
        if (child->is_alive())
            child->on_constructor();
    }
}

void Control::raise_destructors() {
    for (Control* child : std::vector(Controls())) {
        child->on_destructor();
        child->raise_destructors();
    }
}

void Control::retire_all() {
    retire();
    for (Control* child : Controls())
        child->retire_all();
}

UserObject::UserObject() : Control(new QWidget) {}

} // namespace riri
