#pragma once

#include "common/tree/u_cm_treeview.h"
#include "runtime/datawindow/datastore.h"

namespace riri {

/// The source of the children of an item at that level, or null: a single source serves every level, and of
/// several the n-th serves level n. A source without a parent column gives nothing below its own level.
const st_cm_treeview_parm* source_of_children(const std::vector<st_cm_treeview_parm>& sources,
                                              int parent_level);

/// The rows that meet the condition, in their order; none for a condition that the store refuses.
std::vector<Row> rows_found(const DataStore& rows, const QString& condition);

} // namespace riri
