/*
 * Loads a table's column descriptions from the catalogue into parallel lists. The lists are
 * cleared before the query runs, so a failed read leaves no earlier columns in the leading
 * entries.
 */
#include "base/datawindow/query_parameters.h"

#include "runtime/db/transaction.h"

namespace riri {
namespace {

constexpr qsizetype cleared_entries = 100;

/// The later entries keep what an earlier call left.
template <class List>
void clear_leading(List& list) {
    // A list of 3 grows to 100 so that the fill stays within it; one of 120 keeps its last 20
    // entries.
    if (list.size() < cleared_entries)
        list.resize(cleared_entries);
    std::fill_n(list.begin(), cleared_entries, typename List::value_type());
}

// Grows the list only past its end: entry 100 makes a list of 100 into one of 101.
template <class List>
void set_entry(List& list, qsizetype entry, typename List::value_type value) {
    if (list.size() <= entry)
        list.resize(entry + 1);
    list[entry] = std::move(value);
}

} // namespace

void gf_cm_set_query_parm(const QString& as_tablename, st_cm_query_sort_search_parm& ast_query_parm) {
    clear_leading(ast_query_parm.id);
    clear_leading(ast_query_parm.name);
    clear_leading(ast_query_parm.datatype);
    clear_leading(ast_query_parm.win);
    // Columns of one place come in the order of their names, the same on both databases.
    const auto columns = sqlca.select_all(
        "SELECT scol_code, scol_header, cdata_type, svalue_sel_win FROM sc_table_col_catalog "
        "WHERE stable_code = :table AND nsort_num IS NOT NULL AND nsort_num > 0 ORDER BY nsort_num, scol_code",
        {{"table", as_tablename}});
    // -1 tells a failed read from a table without offered columns, which gives 0.
    if (!columns) {
        ast_query_parm.length = -1;
        return;
    }
    for (qsizetype entry = 0; entry < std::ssize(*columns); ++entry) {
        const SqlRow& column = columns->at(entry);
        set_entry(ast_query_parm.id, entry, as_tablename + "." + column[0].text());
        set_entry(ast_query_parm.name, entry, column[1].text());
        const QString type = column[2].text();
        // `front` needs a text that is not empty; a missing type becomes a null character.
        set_entry(ast_query_parm.datatype, entry, type.isEmpty() ? QChar() : type.front());
        set_entry(ast_query_parm.win, entry, column[3].text());
    }
    // Readers must go by this count, as the lists themselves hold at least a hundred entries.
    ast_query_parm.length = static_cast<int>(columns->size());
}

} // namespace riri
