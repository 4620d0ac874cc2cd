// The DataStore's selection, current cell and pending entry.

#include "runtime/datawindow/properties.h"
#include "runtime/datawindow/rows/store_core.h"

namespace riri {

namespace {

/// Null unless it is a placed column in the tab order.
const dw::Object* tab_stop(const StoreCore& core, const ColumnRef& column) {
    const dw::Object* object = core.object(column);
    return object && object->kind == dw::Object::Kind::Column && object->tab > 0 ? object : nullptr;
}

} // namespace

// Row 0 stands for all rows. The selection holds record ids, not row numbers, so it stays with a
// record when rows change places.
int DataStore::SelectRow(Row row, bool select) {
    if (!has_object() || row < 0 || row > RowCount())
        return -1;
    if (row == 0 && select) {
        for (const dw::RecordPtr& record : core_->rows().primary())
            core_->selected.insert(record->id());
    } else if (row == 0) {
        // This empties the whole set, including ids of records that have since left the primary
        // buffer, whereas selecting all adds only the primary ones.
        core_->selected.clear();
    } else if (select) {
        core_->selected.insert(GetRowIdFromRow(row));
    } else {
        core_->selected.erase(GetRowIdFromRow(row));
    }
    core_->show_rows();
    return 1;
}

bool DataStore::IsSelected(Row row) const {
    // A row that is not there has the id 0, which SelectRow does not insert because it refuses
    // such rows first.
    return core_->selected.contains(GetRowIdFromRow(row));
}

// Looks strictly after the given row, so each answer can be passed back in. With rows 2 and 5
// selected, 0 gives 2, 2 gives 5 and 5 gives 0, which ends the walk.
Row DataStore::GetSelectedRow(Row after) const {
    for (Row row = std::max(after, 0) + 1; row <= RowCount(); ++row)
        if (IsSelected(row))
            return row;
    return 0;
}

Row DataStore::GetRow() const {
    return RowCount() > 0 ? core_->focus.row() : 0;
}

Row DataStore::ScrollToRow(Row row) {
    // The copy keeps the core alive should this DataStore be destroyed while the focus moves.
    // After the move only the copy is used.
    const auto core = core_;
    // The row is clamped rather than refused: with 10 rows, row 11 leads to 10, so ScrollNextRow
    // on the last row stays there. The empty case must come first, as std::clamp needs a lower
    // bound no greater than the upper.
    if (RowCount() == 0 || !core->focus.move(std::clamp(row, 1, RowCount()), {}))
        return -1;
    return core->focus.row();
}

Row DataStore::ScrollNextRow() {
    return ScrollToRow(GetRow() + 1);
}

Row DataStore::ScrollPriorRow() {
    return ScrollToRow(GetRow() - 1);
}

int DataStore::SetRow(Row row) {
    // Column 0 means the whole row, so move_focus passes on an empty name instead of a column.
    return move_focus(row, 0);
}

int DataStore::GetColumn() const {
    return core_->focus.column();
}

QString DataStore::GetColumnName() const {
    return core_->focus.object();
}

int DataStore::SetColumn(const ColumnRef& column) {
    // A whole-row reference is refused here because move_focus would accept it as a move that
    // names no column.
    return column.is_whole_row() ? -1 : move_focus(GetRow(), column);
}

// Unlike ScrollToRow, a row outside the store is refused, not clamped. A column must be a tab stop
// unless the reference is to the whole row.
int DataStore::move_focus(Row row, const ColumnRef& column) {
    const dw::Object* object = tab_stop(*core_, column);
    if (row < 1 || row > RowCount() || (!object && !column.is_whole_row()))
        return -1;
    return core_->focus.move(row, object ? QString(object->name) : QString()) ? 1 : -1;
}

QStringList DataStore::tab_order() const {
    return core_->focus.tab_order();
}

bool DataStore::can_focus(Row row, const ColumnRef& column) const {
    const dw::Object* object = tab_stop(*core_, column);
    if (!object || row < 1 || row > RowCount())
        return false;
    const auto is_open = [](const dw::Object& shown) { return shown.visible && !shown.protect; };
    if (object->expressions.empty())
        return is_open(*object);
    // With expressions, visibility and protection can differ from row to row, so they are worked
    // out for this row. The early return above spares plain objects that cost.
    return is_open(dw::for_row(*object, [&](const QString& text) { return evaluate(text, row); }));
}

bool DataStore::can_edit(Row row, const ColumnRef& column) const {
    // The order matters: can_focus has shown that the object exists before it is dereferenced for
    // its edit style.
    return !definition().read_only && can_focus(row, column) && !core_->object(column)->edit.display_only;
}

QString DataStore::GetText() const {
    return core_->focus.text();
}

int DataStore::SetText(const QString& text) {
    return core_->focus.set_text(text) ? 1 : -1;
}

bool DataStore::has_pending_entry() const {
    return core_->focus.entry_record() != nullptr;
}

void DataStore::discard_entry() {
    core_->focus.drop_entry();
}

int DataStore::AcceptText() {
    return has_object() && core_->accept_entries() ? 1 : -1;
}

} // namespace riri
