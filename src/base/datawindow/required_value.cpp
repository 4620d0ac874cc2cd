/*
 * Stops an entry that lacks a required value and leads the user back to the cell.
 */
#include "base/datawindow/required_value.h"

#include "runtime/ui/datawindow.h"
#include "runtime/ui/dialogs.h"

namespace riri {

bool gf_cm_isnull(DataWindow& data, const QString& column, const QString& label, char kind) {
    // An unknown `kind` returns before the cell is read.
    if (!QByteArray("SsDdNn").contains(kind) || !data.GetItem(data.GetRow(), column).is_empty())
        return false;
    MessageBox("信息提示", label + "不能为空！", Icon::Exclamation);
    data.SetFocus();
    data.SetColumn(column);
    return true;
}

} // namespace riri
