#include "framework/datawindow/unseen_rows.h"

#include "runtime/db/transaction.h"

#include <QSet>

namespace riri {

bool UnseenRows::read(const DataStore& list, const QString& unit_id) {
    SetDataObject(list.DataObject());
    DataStore stored(list.DataObject());
    if (!sqlca.hold_rows("cd_org_unit", "row_id = :unit", {{"unit", unit_id}}) ||
        stored.Retrieve(list.retrieval_arguments()) < 0)
        return false;

    QSet<Value> seen;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter, Buffer::Delete})
        for (Row row = 1; row <= list.row_count(buffer); ++row)
            seen << list.GetItem(row, "row_id", buffer);
    for (Row row = 1; row <= stored.RowCount(); ++row)
        if (!seen.contains(stored.GetItem(row, "row_id")))
            stored.RowsCopy(row, row, Buffer::Primary, *this, RowCount() + 1);
    return true;
}

std::optional<bool> UnseenRows::exist(const DataStore& list, const QString& unit_id) {
    UnseenRows others;
    if (!others.read(list, unit_id))
        return {};
    return others.RowCount() > 0;
}

} // namespace riri
