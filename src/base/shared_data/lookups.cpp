/*
 * Looks up values in the shared lists and finds rows by the start of an id or name. Both finders
 * run the same search on a filtered copy and differ in the column searched and in what they leave
 * after no match. The parameter struct carries column names in and the chosen values out, so it
 * must be filled anew before each search.
 */
#include "base/shared_data/lookups.h"

#include "base/datawindow/column_info.h"
#include "base/errors/debug.h"
#include "base/shared_data/share_datastore.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

// May return null after the assertion, so callers test the result.
DataStore* shared_list(const QString& name) {
    DataStore* list = gu_share_datastore->uf_find_datastore(name);
    debug_assert(list != nullptr, "SHARE DS: 在open event of application添加共享数据存储! \r\n " + name);
    return list;
}

bool holds_text(const DataStore& list, const QString& column) {
    return short_column_type(list, column) == "char";
}

QString first_text(const DataStore& list, const QString& column) {
    return holds_text(list, column) ? list.GetItem(1, column).text() : QString();
}

// `matches` belongs to the caller and is lent to the window for the length of this call.
st_cm_fastfind_parm let_user_choose(DataStore& matches, st_cm_fastfind_parm parm) {
    parm.ds_data = &matches;
    OpenWithParm("w_cm_fastfind", parm);
    // A window that closed without an answer leaves the question in `message`.
    const auto* answer = message.get<st_cm_fastfind_parm>();
    // The answer points into `message`, so it is copied before the reset. Closing without a choice
    // gives an empty struct, which clears the id and the name.
    const st_cm_fastfind_parm chosen = answer && !answer->ds_data ? *answer : st_cm_fastfind_parm{};
    message.object.reset();
    return chosen;
}

/// Filters a copy, so that the drop-downs that share the list keep their rows.
int find_by_start(const QString& column, const QString& start, st_cm_fastfind_parm& parm) {
    DataStore* list = shared_list(parm.ds_name);
    if (!list || list->RowCount() < 1)
        return 0;
    DataStore matches(list->DataObject());
    matches.Reset();
    list->RowsCopy(1, list->RowCount(), Buffer::Primary, matches, 1);
    // With column "name" and start "Ab" the condition is lower(name) like "ab%". Lowering both
    // sides is what makes the case irrelevant.
    if (matches.SetFilter("lower(" + column + ") like " + quoted(start.toLower() + "%")) != 1)
        return 0;
    matches.Filter();

    const Row count = matches.RowCount();
    if (count == 1) {
        // From here `parm.id_col` holds a value instead of a column name. `column` may refer to
        // this very field, so it must not be used after this point.
        parm.id_col = first_text(matches, parm.id_col);
        parm.name_col = first_text(matches, parm.name_col);
    } else if (count > 1) {
        parm = let_user_choose(matches, parm);
    }
    // The count of matches, even if the user chose none of them: 3 with an empty id is possible.
    return count;
}

} // namespace

Value gf_cm_get_value_from_id(const QString& list, const QString& id_column, const QString& value_column,
                              const QString& id) {
    const DataStore* store = shared_list(list);
    // An id column that is not text counts as no match.
    const Row row = store && holds_text(*store, id_column) ? store->find_row(id_column, id) : 0;
    if (row < 1)
        return {};
    const QString type = short_column_type(*store, value_column);
    if (type == "char")
        return store->GetItemString(row, value_column);
    if (type == "date")
        return store->GetItemDateTime(row, value_column);
    if (type == "deci" || type == "long")
        return store->GetItemDecimal(row, value_column);
    return {};
}

int gf_cm_fastfind(const QString& id_start, st_cm_fastfind_parm& parm) {
    return find_by_start(parm.id_col, id_start, parm);
}

int gf_cm_fastfindid_fromname(const QString& name_start, st_cm_fastfind_parm& parm) {
    const int count = find_by_start(parm.name_col, name_start, parm);
    // Also reached when the list is missing or empty or the filter is refused. `parm` then still
    // holds column names, which a caller could take for a found id and name.
    if (count == 0) {
        parm.id_col.clear();
        parm.name_col.clear();
    }
    return count;
}

} // namespace riri
