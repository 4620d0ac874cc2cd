#pragma once

namespace riri {

class Button;
class DataWindow;

// What the print previews' commands have in common.

/// Lets the four buttons leaf through the pages that `pages` previews.
void leaf_with(DataWindow& pages, Button& first, Button& prior, Button& next, Button& last);

/// Prints as the DataWindow's print settings ask, and tells the clerk when that failed. Answers as `Print`:
/// 1 printed, 0 no file was chosen, -1 failed.
int print_telling_failure(DataWindow& data);

} // namespace riri
