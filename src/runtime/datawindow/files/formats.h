#pragma once

#include "runtime/datawindow/datastore.h"

/// The bytes of the files that `SaveAs` writes. Each is nothing if the format cannot hold the rows.
namespace riri::dw {

/// The caption above a result column, or else its name.
QString heading_of(const DataStore& store, int column);

[[nodiscard]] std::optional<QByteArray> dbase_table(const DataStore& store);
[[nodiscard]] std::optional<QByteArray> excel_workbook(const DataStore& store, bool headings);

QByteArray snapshot_of(const DataStore& store);
/// Empty if the bytes are not a whole snapshot. See `DataStore::open_snapshot` for `present`.
[[nodiscard]] FullState read_snapshot(const QByteArray& bytes, const QString& name,
                                      const Definition& present);

} // namespace riri::dw
