#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

/// Previews an item grid as it stands, under a title and a line that says whose amounts they are, which on
/// the screen the rest of the sheet tells. A wide grid is scaled down, to keep names and amounts on one
/// sheet.
void preview_item_grid(const DataStore& grid, const QString& title, const QString& subject);

} // namespace riri
