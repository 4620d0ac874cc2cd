#include "payroll/item_grid/titled_printout.h"

#include "base/datawindow/printing.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/datawindow.h"

namespace riri {
namespace {

constexpr int title_height = 140;
constexpr int subject_height = 96;
/// A4 on its side, within the margins.
constexpr int paper_width = 4900;
/// Room for an amount of five figures, and for the padding that paper adds to a cell.
constexpr int amount_width = 220;
constexpr int cell_padding = 64;
constexpr int smallest_legible_zoom = 50;

/// Answers the width of all cells together.
int make_room_for_amounts(Definition& page) {
    int width = 0;
    for (const dw::Object* shown : page.grid_cells()) {
        dw::Object& cell = *page.object(shown->name);
        if (cell.tab > 0)
            cell.width = std::max(cell.width, amount_width);
        cell.width += cell_padding;
        width += cell.width;
    }
    page.arrange_grid();
    return width;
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
    for (dw::Object& object : page.objects)
        if (object.band.kind == dw::Band::Kind::Header)
            object.y += title_height + subject_height;
    page.header.height += title_height + subject_height;

    dw::Object& top = page.objects.emplace_back(header_text("t_title", title, 0, width, title_height));
    top.alignment = dw::Alignment::Center;
    top.font = {.face = "黑体", .height = -18};
    page.objects.push_back(header_text("t_subject", subject, title_height, width, subject_height));
}

} // namespace

void preview_item_grid(const DataStore& grid, const QString& title, const QString& subject) {
    DataWindow copy;
    copy.SetFullState(grid.GetFullState());
    copy.modify([&](Definition& page) {
        const int width = std::max(make_room_for_amounts(page), paper_width / 2);
        add_heading(page, title, subject, width);
        page.zoom = std::clamp(100 * paper_width / width, smallest_legible_zoom, 100);
        page.print.document_name = title;
    });
    gf_cm_dw_printpreview(copy);
}

} // namespace riri
