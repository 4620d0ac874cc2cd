#pragma once

namespace riri {

class DataStore;

/// The content scale, in per cent, at which the rows are as wide as one sheet of paper.
int zoom_to_paper_width(const DataStore& report);

} // namespace riri
