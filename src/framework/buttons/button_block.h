#pragma once

#include "framework/buttons/pb_cm_core.h"

#include <span>

namespace riri {

/// Where a button stands in a block of buttons: its column and its row, counted from 0.
struct BlockCell {
    pb_cm_core* button;
    int column;
    int row;
};

/// Stands buttons in a block of rows and columns whose top left corner is at (`x`, `y`), as a sheet that
/// keeps its buttons beside its conditions has them. The columns are as wide as the widest button and 18
/// apart, the rows as high as the highest and 12 apart, as the toolbar spaces its buttons. They leave the
/// toolbar.
void place_block(int x, int y, std::span<const BlockCell> cells, Anchors anchors = anchor::fixed);
/// How wide such a block is.
int block_width(std::span<const BlockCell> cells);

} // namespace riri
