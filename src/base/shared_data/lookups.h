#pragma once

#include "runtime/value/value.h"

#include <QStringList>

// Searches in the lists of `gu_share_datastore`. None of them changes a list, or sees what its filter hides.
namespace riri {

class DataStore;

/// What the finders work on, and what `w_cm_fastfind` is opened with and closes with.
struct st_cm_fastfind_parm {
    /// The shared list that a finder searches.
    QString ds_name;
    /// Column names on the way in; the id and name of the chosen row, or "", on the way out.
    QString id_col;
    QString name_col;
    /// The rows that the find window offers; null in what it returns.
    DataStore* ds_data = nullptr;
};

/// The text, date or decimal in `value_column` of the first row with that id; otherwise null.
Value gf_cm_get_value_from_id(const QString& list, const QString& id_column, const QString& value_column,
                              const QString& id);

/// Counts the rows whose id begins with the text, in any case. One match is put into `parm`; of several the
/// user chooses one; none leaves `parm` as it was.
int gf_cm_fastfind(const QString& id_start, st_cm_fastfind_parm& parm);
/// The same by name, except that no match empties the id and the name.
int gf_cm_fastfindid_fromname(const QString& name_start, st_cm_fastfind_parm& parm);

} // namespace riri
