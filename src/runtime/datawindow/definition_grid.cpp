/*
 * Lays the visible columns and computes of the detail band side by side, from x 0 and without
 * gaps. The public methods change one cell or the order of the cells and hand that order to
 * line_up, which places the cells and then moves headings and other attached objects along with
 * them. The order itself is kept nowhere but in the x of the cells, so visible_cells gets it back
 * by sorting on x.
 */
#include "runtime/datawindow/definition.h"

#include <QHash>

#include <algorithm>

namespace riri {
namespace {

using dw::Object;

// Far beyond any paper, and far below an overflow.
constexpr int max_extent = 1'000'000;

bool is_cell(const Object& object) {
    return object.band.kind == dw::Band::Kind::Detail &&
           (object.kind == Object::Kind::Column || object.kind == Object::Kind::Compute);
}

template <class Objects>
auto visible_cells(Objects& objects) {
    std::vector<decltype(objects.data())> cells;
    for (auto& object : objects)
        if (is_cell(object) && object.visible)
            cells.push_back(&object);
    // Stable, so cells with the same x stay in the order of the object list.
    std::ranges::stable_sort(cells, {}, &Object::x);
    return cells;
}

/// A heading belongs to the cell it is named after, and anything else to the cell whose edges it has.
void attach_to_cells(std::vector<Object>& objects, const QHash<QString, const Object*>& cells) {
    const auto shown = visible_cells(objects);
    for (Object& object : objects) {
        const bool in_layer =
            object.band.kind == dw::Band::Kind::Foreground || object.band.kind == dw::Band::Kind::Background;
        // A link that still names an existing cell is kept; name and edges decide only for objects
        // without one.
        if (is_cell(object) || in_layer || cells.contains(object.grid_cell))
            continue;
        const auto above = std::ranges::find_if(
            shown, [&](const Object* cell) { return cell->x == object.x && cell->width == object.width; });
        if (object.name.endsWith("_t") && cells.contains(object.name.chopped(2)))
            object.grid_cell = object.name.chopped(2);
        else
            object.grid_cell = above == shown.end() ? QString() : (*above)->name;
    }
}

void line_up(std::vector<Object>& objects, const std::vector<Object*>& order) {
    QHash<QString, const Object*> cells;
    for (const Object& object : objects)
        if (is_cell(object))
            cells.insert(object.name, &object);
    // Edges are compared with the old positions, so this has to run before the cells move.
    attach_to_cells(objects, cells);

    int x = 0;
    for (Object* cell : order) {
        cell->x = x;
        cell->width = std::clamp(cell->width, 0, max_extent);
        // Widths of 100 and 50 put the cells at 0 and 100. Hidden cells are not in `order` and
        // keep their old x.
        x = std::min(x + cell->width, max_extent);
    }
    for (Object& object : objects) {
        if (const Object* cell = cells.value(object.grid_cell); cell && !is_cell(object)) {
            object.x = cell->x;
            object.width = cell->width;
            // Can hide an attached object but not show it again, which is why show_grid_cell sets
            // the flags before it calls line_up.
            object.visible = object.visible && cell->visible;
        }
    }
}

} // namespace

std::vector<const Object*> Definition::grid_cells() const {
    // The pointers lead into `objects` and hold only until that vector grows or shrinks.
    return visible_cells(objects);
}

void Definition::resize_grid_cell(QStringView name, int width) {
    if (Object* cell = object(name)) {
        cell->width = width;
        arrange_grid();
    }
}

void Definition::move_grid_cell(QStringView name, int position) {
    Object* cell = object(name);
    auto order = visible_cells(objects);
    // Also covers an unknown name, since a null pointer is never in the order.
    if (std::erase(order, cell) == 0)
        return;
    // Positions count from 1 among the cells that remain. With a, b, c and a moved to 3, the order
    // is b, c, and a goes in at index 2, the end.
    order.insert(order.begin() + std::clamp<std::ptrdiff_t>(position, 1, std::ssize(order) + 1) - 1, cell);
    line_up(objects, order);
}

void Definition::show_grid_cell(QStringView name, bool visible) {
    Object* cell = object(name);
    if (!cell || cell->visible == visible)
        return;
    auto order = visible_cells(objects);
    // A cell that is shown again joins at the right end, whatever x it had before.
    if (visible && is_cell(*cell))
        order.push_back(cell);
    else
        std::erase(order, cell);
    for (Object& other : objects)
        if (&other == cell || other.grid_cell == cell->name)
            other.visible = visible;
    line_up(objects, order);
}

void Definition::arrange_grid() {
    if (style == dw::Style::Grid)
        line_up(objects, visible_cells(objects));
}

} // namespace riri
