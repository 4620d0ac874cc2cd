#pragma once

#include "runtime/ui/datawindow.h"

namespace riri {

/// Takes away the spaces typed before or after each code. With them a code would look like another row's on
/// the screen, yet pass as a code of its own. Stored codes are left as they are.
inline void trim_codes(DataWindow& rows, const ColumnRef& column) {
    for (Row row = 1; row <= rows.RowCount(); ++row)
        if (const QString code = rows.GetItem(row, column).text();
            code != code.trimmed() && rows.GetItemStatus(row, column) != ItemStatus::NotModified)
            rows.SetItem(row, column, code.trimmed());
}

} // namespace riri
