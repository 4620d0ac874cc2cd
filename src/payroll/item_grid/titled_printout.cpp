/*
 * Builds a printable copy of an item grid and previews it. `preview_item_grid` copies the grid's
 * full state, puts two heading lines above its header and passes the copy to `preview_fitted`,
 * which may scale it to the paper before the preview opens.
 */
#include "payroll/item_grid/titled_printout.h"

#include "base/datawindow/printing.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/paper_fit.h"

namespace riri {
namespace {

constexpr int title_height = 140;
constexpr int subject_height = 96;
constexpr int narrowest_heading = 2450;

// The right edge of the last grid cell, or 0 without cells; the caller then falls back on
// `narrowest_heading`.
int width_of_cells(const Definition& page) {
    const auto cells = page.grid_cells();
    return cells.empty() ? 0 : cells.back()->x + cells.back()->width;
}

dw::Object header_text(const QString& name, const QString& text, int y, int width, int height) {
    dw::Object line;
    line.name = name;
    line.band = {dw::Band::Kind::Header};
    line.text = text;
    line.y = y;
    line.width = width;
    line.height = height;
    return line;
}

void add_heading(Definition& page, const QString& title, const QString& subject, int width) {
    // The old header objects move down by 140 + 96 = 236 before the new lines are added, or those
    // would be shifted too.
    for (dw::Object& object : page.objects)
        if (object.band.kind == dw::Band::Kind::Header)
            object.y += title_height + subject_height;
    page.header.height += title_height + subject_height;

    // `top` must be finished before the next `push_back`, which may move the objects and leave the
    // reference dangling.
    dw::Object& top = page.objects.emplace_back(header_text("t_title", title, 0, width, title_height));
    top.alignment = dw::Alignment::Center;
    top.font = {.face = "黑体", .height = -18};
    page.objects.push_back(header_text("t_subject", subject, title_height, width, subject_height));
}

} // namespace

void preview_fitted(DataWindow& copy) {
    constexpr int smallest_legible_zoom = 60;
    // A zoom of 85 is applied; at 45 or at 100 the page keeps the zoom it has.
    if (const int zoom = zoom_to_paper_width(copy); zoom >= smallest_legible_zoom && zoom < 100)
        copy.modify([&](Definition& page) { page.zoom = zoom; });
    gf_cm_dw_printpreview(copy);
}

void preview_item_grid(const DataStore& grid, const QString& title, const QString& subject) {
    DataWindow copy;
    copy.SetFullState(grid.GetFullState());
    copy.modify([&](Definition& page) {
        add_heading(page, title, subject, std::max(width_of_cells(page), narrowest_heading));
        page.print.document_name = title;
    });
    preview_fitted(copy);
}

} // namespace riri
