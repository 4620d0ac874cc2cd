#include "framework/buttons/button_block.h"

namespace riri {
namespace {

constexpr int spacing = 18;
constexpr int row_gap = 12;

/// The size of a cell: that of the largest button.
Size cell_size(std::span<const BlockCell> cells) {
    Size size{0, 0};
    for (const BlockCell& cell : cells)
        size = {std::max(size.width, cell.button->Width()), std::max(size.height, cell.button->Height())};
    return size;
}

} // namespace

void place_block(int x, int y, std::span<const BlockCell> cells, Anchors anchors) {
    const Size cell = cell_size(cells);
    for (const BlockCell& each : cells)
        each.button->SetPlace({x + each.column * (cell.width + spacing),
                               y + each.row * (cell.height + row_gap), each.button->Width(),
                               each.button->Height(), anchors});
}

int block_width(std::span<const BlockCell> cells) {
    int columns = 0;
    for (const BlockCell& cell : cells)
        columns = std::max(columns, cell.column + 1);
    return columns * (cell_size(cells).width + spacing) - spacing;
}

} // namespace riri
