#pragma once

#include <QString>

namespace riri {

class DataWindow;

/// Offers the cells of a statistics report's cross-tab `rep` as a text file: a line for each row, every field
/// followed by a TAB, with the row's `c_sum` as a last field when `ab_issum`, and no headings. A report that
/// has no rows, or no object yet, gives an empty file. `name` is offered for the file.
void gf_get_text(const DataWindow& dw_report, bool ab_issum, const QString& name = {});

} // namespace riri
