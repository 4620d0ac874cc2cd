/*
 * Gathers conditions on a control's columns, one grid row each, and turns them into a narrowed
 * SELECT or a filter. Double-clicking a column in lv_1 appends a row to dw_filter; conditions()
 * later reads the rows back through value(), which swaps displayed names for codes. ue_ok drives
 * the SELECT path and leaves the dialog open while wf_buildselect returns nothing. Both paths call
 * AcceptText first, so that an entry still being typed counts.
 */
#include "common/query/w_cm_query.h"

#include "base/messages/messages.h"

namespace riri {
namespace {

using query::Operator;

Operator operator_named(const QString& name) {
    static const QHash<QString, Operator> operators{{"前面象", Operator::BeginsWith},
                                                    {"后面象", Operator::EndsWith},
                                                    {"象", Operator::Contains},
                                                    {"介于", Operator::Between}};
    // An unknown or empty name counts as Equals.
    return operators.value(name, Operator::Equals);
}

bool can_be_queried(const st_cm_dw_colinfo& column) {
    return column.dbname.contains('.') && column.lable != column.name;
}

/// The code of the one entry of the column's drop-down that shows `label`, unless that is a code itself.
std::optional<QString> code_named(const DataStore& store, const QString& column, const QString& label) {
    const DataStore* list = store.filled_child(column);
    if (!list)
        return std::nullopt;
    const dw::Edit& edit = store.definition().object(column)->edit;
    QStringList codes;
    for (Row row = 1; row <= list->RowCount(); ++row) {
        const QString code = list->GetItem(row, edit.data_column).text();
        // A text that is itself a code wins over a label, even in a later row, so the loop has to
        // reach the end before a label match counts.
        if (code == label)
            return std::nullopt;
        if (!code.isEmpty() && list->GetItem(row, edit.display_column).text() == label)
            codes << code;
    }
    // Two entries with the same label leave the choice open, and the caller keeps the typed text.
    return codes.size() == 1 ? std::optional(codes.front()) : std::nullopt;
}

} // namespace

w_cm_query::w_cm_query() : column_dialog("请选择查询条件", {3218, 1332}) {
    pb_ok.Move(2455, 1108);
    pb_cancel.Move(2807, 1108);
    lv_1.on_doubleclicked.extend(this, &w_cm_query::add_condition);
    dw_filter.on_key.extend(this, &w_cm_query::ue_keydown);
    // The operator list is one child shared by the rows, so it is filtered anew for the column of
    // the row that gains focus.
    dw_filter.on_rowfocuschanged.extend([this](Row row) {
        if (const QString column = cell(row, "colname"); !column.isEmpty())
            wf_setwhere(column);
    });
    dw_filter.on_buttonclicked.extend([this](Row row, const QString&) {
        // wf_getvalues works on the current row, so the clicked row has to become current first;
        // if that fails, nothing is picked.
        if (row > 0 && dw_filter.ScrollToRow(row) == row)
            wf_getvalues();
    });
}

void w_cm_query::ue_postopen() {
    for (const st_cm_dw_colinfo& column : columns()) {
        if (!can_be_queried(column))
            continue;
        lv_1.add(column);
        dw_filter.offer(column);
    }
}

void w_cm_query::add_condition(int index) {
    const auto item = lv_1.GetItem(index);
    if (!item)
        return;
    // The item's Data must name an entry in columns(), because the result of find is dereferenced
    // untested.
    const st_cm_dw_colinfo& column =
        *std::ranges::find(columns(), item->Data.text(), &st_cm_dw_colinfo::name);
    const Row row = dw_filter.append(column.name);
    dw_filter.SetItem(row, "dbname", column.dbname);
    dw_filter.SetItem(row, "editstyle", column.editstyle);
    dw_filter.SetItem(row, "dwname", idw_dw->DataObject());
    wf_setwhere(column.name);
    dw_filter.ScrollToRow(row);
    dw_filter.SetFocus();
    dw_filter.SetColumn("where");
}

// F9 confirms from any cell. Enter steps through the row and, from its last value cell (colvalue2
// for a range, otherwise colvalue1), returns to the column list for the next condition. The result
// is 1 for a key dealt with here, and 0 for other keys or without a row.
int w_cm_query::ue_keydown(Key pressed, KeyFlags) {
    const Row row = dw_filter.GetRow();
    if (row < 1 || (pressed != Key::F9 && pressed != Key::Enter))
        return 0;
    const bool is_range = operator_named(cell(row, "where")) == Operator::Between;
    if (pressed == Key::F9)
        on_ue_ok();
    else if (dw_filter.GetColumnName() == (is_range ? "colvalue2" : "colvalue1"))
        lv_1.SetFocus();
    else
        dw_filter.tab_forward();
    return 1;
}

void w_cm_query::wf_setwhere(const QString& column) {
    DataStore& operators = *dw_filter.GetChild("where");
    // Mind the sense of the flag: entries marked '1' are hidden for Char columns, those marked '0'
    // for the other types.
    operators.SetFilter(type_of(column) == dw::ColumnType::Kind::Char ? "ischar <> '1'" : "ischar <> '0'");
    operators.Filter();
}

void w_cm_query::wf_getvalues() {
    if (dw_filter.GetColumnName() != "colvalue2")
        dw_filter.SetColumn("colvalue1");
    dw_filter.AcceptText();
    const Row row = dw_filter.GetRow();
    const QString column = cell(row, "colname");
    const QString code = idw_dw->pick_from_list(column);
    if (code.isEmpty())
        return;
    // Keyed by row id rather than row number, so the code stays with its condition when row
    // numbers shift.
    picked_codes_[{dw_filter.GetRowIdFromRow(row), dw_filter.GetColumnName()}] = code;
    dw_filter.SetItem(row, dw_filter.GetColumnName(), label_of(column, code));
}

QString w_cm_query::label_of(const QString& column, const QString& code) const {
    const QString label = idw_dw->lookup_display(column, code);
    return label.isEmpty() ? code : label;
}

// A picked code is used with any operator while its label is in the cell. If North was picked with
// code 07, the result is 07; once the cell is changed to Nor, the text counts. Typed text is
// turned into a code only for Equals, as the other operators may be given part of a name or a
// bound.
QString w_cm_query::value(Row row, const QString& name) const {
    const QString column = cell(row, "colname");
    const QString text = cell(row, name);
    // Names are not unique, so what was picked counts for as long as its name stands in the cell.
    const auto picked = picked_codes_.find({dw_filter.GetRowIdFromRow(row), name});
    if (picked != picked_codes_.end() && label_of(column, picked->second) == text)
        return picked->second;
    const bool is_equality = operator_named(cell(row, "where")) == Operator::Equals;
    return is_equality && !text.isEmpty() ? code_named(*idw_dw, column, text).value_or(text) : text;
}

void w_cm_query::ue_ok() {
    if (!idw_dw || dw_filter.AcceptText() != 1)
        on_ue_cancel();
    else if (const auto select = wf_buildselect())
        finish(*select);
}

std::optional<QString> w_cm_query::wf_buildselect() {
    const auto sql = query::to_sql(conditions());
    if (const auto* bad = std::get_if<query::BadValue>(&sql)) {
        show_notice(bad->message);
        dw_filter.SetFocus();
        // conditions() yields one entry per grid row, empty ones included, so the line is also the
        // row number.
        dw_filter.ScrollToRow(bad->line);
        dw_filter.SetColumn("colvalue" + QString::number(bad->value));
        return std::nullopt;
    }
    const QString& where = std::get<QString>(sql);
    if (where.isEmpty() &&
        !confirm(notice_title, "尚未选择任何查询条件，如果继续查询将查询所有数据，\r是否继续？"))
        return std::nullopt;
    return wf_addwhere(idw_dw->is_sqlselect, where).trimmed();
}

QString w_cm_query::wf_buildfilter() {
    return dw_filter.AcceptText() == 1 ? query::to_filter(conditions()) : u_cm_dw::dialog_cancelled;
}

void w_cm_query::wf_save_where() {
    std::vector<std::vector<Value>> rows(dw_filter.RowCount());
    for (Row row = 1; row <= dw_filter.RowCount(); ++row)
        for (int column = 1; column <= dw_filter.column_count(); ++column)
            rows[row - 1].emplace_back(dw_filter.GetItem(row, column).text());
    // With an empty grid the rows stored earlier stay. Only cell texts are stored, not
    // picked_codes_.
    if (!rows.empty())
        dw_filter.modify([&](Definition& grid) { grid.rows = std::move(rows); });
}

std::vector<query::Condition> w_cm_query::conditions() const {
    std::vector<query::Condition> all;
    for (Row row = 1; row <= dw_filter.RowCount(); ++row)
        all.push_back({.column = cell(row, "colname"),
                       .db_name = cell(row, "dbname"),
                       .type = type_of(cell(row, "colname")),
                       .comparison = operator_named(cell(row, "where")),
                       .value1 = value(row, "colvalue1"),
                       .value2 = value(row, "colvalue2"),
                       .or_next = cell(row, "and_or") == "OR"});
    return all;
}

dw::ColumnType::Kind w_cm_query::type_of(const QString& column) const {
    const auto type = dw::ColumnType::parse(idw_dw->Describe(column + ".coltype"));
    return type.value_or(dw::ColumnType{}).kind;
}

RIRI_WINDOW(w_cm_query);

} // namespace riri
