/*
 * Picks the source that serves a level and collects the rows that meet a condition, the two
 * lookups that the trees use to read children.
 */
#include "common/tree/tree_sources.h"

namespace riri {

const st_cm_treeview_parm* source_of_children(const std::vector<st_cm_treeview_parm>& sources,
                                              int parent_level) {
    const int source_level = sources.size() == 1 ? 1 : parent_level;
    if (source_level > std::ssize(sources))
        return nullptr;
    const st_cm_treeview_parm& source = sources[source_level - 1];
    // A lone flat list serves parent level 1 alone: at parent level 3 its source_level is still 1,
    // so the answer is null.
    if (!source.datastore || (source.pid_col.isEmpty() && source_level != parent_level))
        return nullptr;
    return &source;
}

std::vector<Row> rows_found(const DataStore& rows, const QString& condition) {
    std::vector<Row> found;
    for (Row row = rows.Find(condition); row > 0; row = rows.Find(condition, row + 1, rows.RowCount()))
        found.push_back(row);
    return found;
}

} // namespace riri
