#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

class DataWindow;

/// Previews a report, first scaling it down if that brings it onto one sheet across and leaves it legible.
void preview_fitted(DataWindow& copy);

/// Previews an item grid as it stands, under a title and a line that says whose amounts they are, which on
/// the screen the rest of the sheet tells.
void preview_item_grid(const DataStore& grid, const QString& title, const QString& subject);

} // namespace riri
