#pragma once

#include <QList>
#include <QString>

namespace riri {

// The columns offered to a query, sort or search dialog, by parallel lists: entry i of each describes the
// same column. The type is 'S' text, 'C' a single character, 'D' a date or 'N' a number.

/// A table's columns as `sc_table_col_catalog` offers them, with the picker of a value and the conditions.
struct st_cm_query_sort_search_parm {
    /// "table.column".
    QStringList id;
    /// The heading that users know the column by.
    QStringList name;
    QList<QChar> datatype;
    /// The window that picks a value, or "".
    QStringList win;
    QString sort_cond;
    QString query_cond;
    /// The number of entries filled; -1 when the catalogue could not be read.
    int length = 0;
};

/// A list of columns, described as above.
struct st_cm_column {
    QStringList id;
    QStringList name;
    QList<QChar> datatype;
    int length = 0;
};

/// Fills the lists with the catalogue's columns of that table in their order there, and leaves the conditions
/// alone. The first hundred entries are cleared first; those after them keep what an earlier call left. A
/// catalogue that cannot be read wholly gives no columns at all, so that a shortened list never looks
/// complete.
void gf_cm_set_query_parm(const QString& as_tablename, st_cm_query_sort_search_parm& ast_query_parm);

} // namespace riri
