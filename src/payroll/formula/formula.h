#pragma once

#include "runtime/datawindow/datastore.h"

// An item's formula is kept twice: as the clerk wrote it, with item names, and with item codes, which is an
// expression over the columns of a grid that `u_cm_dw_convert` has built.
namespace riri {

/// The most that the written form may have, in GBK bytes.
inline constexpr int max_formula_bytes = 255;

struct FormulaItem {
    QString code;
    QString name;
};

/// The written form with the items' names replaced by their codes. Where several names fit, the longest
/// wins; of equal names, the first.
QString formula_with_codes(const QString& written, const std::vector<FormulaItem>& items);

/// The code form, ready for `grid.evaluate`; nothing unless it is sound there and yields a number.
std::optional<Expression> compile_formula(const DataStore& grid, const QString& formula);

} // namespace riri
