#pragma once

#include <QString>

namespace riri {

class DataWindow;

/// Whether the current row lacks a value in that column. If so, it tells the user and puts the caret there.
/// `kind` is 'S' for a text, 'D' for a date or 'N' for a number, in either case; any other checks nothing.
[[nodiscard]] bool gf_cm_isnull(DataWindow& data, const QString& column, const QString& label, char kind);

} // namespace riri
