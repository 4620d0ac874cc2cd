#pragma once

#include "runtime/datawindow/appended_column.h"
#include "runtime/datawindow/row_types.h"
#include "runtime/db/sql_types.h"
#include "runtime/expression/expression.h"
#include "runtime/value/value.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace riri {

struct Definition;
class CellTable;
class IdBlock;
class Transaction;
class StoreCore;
namespace dw {
class Focus;
}

/// A deep copy of a DataStore: definition, rows of every buffer, statuses and nested reports.
class FullState {
public:
    bool is_empty() const { return content_ == nullptr; }

private:
    friend class DataStore;
    struct Content;
    std::shared_ptr<Content> content_;
};

/// The page being drawn, for `page()`, `pagecount()` and aggregates `for page`.
struct PagePlace {
    int page = 1;
    int page_count = 1;
    RowRange rows;
};

enum class SaveAsType { Snapshot, DBase3, Excel5, Text };

/// What `dberror` is told.
struct DbError {
    static constexpr int connection_lost = -1;
    /// Someone else changed or deleted the row since it was read.
    static constexpr int row_changed = -3;
    /// The SELECT does not fit the columns, or there is no table or key to save by.
    static constexpr int unfit_object = -4;

    int sqldbcode = 0;
    QString sqlerrtext;
    QString sqlsyntax;
    Buffer buffer = Buffer::Primary;
    /// 0 when no row is to blame.
    Row row = 0;
    SqlError kind = SqlError::Other;
};

/// A DataWindow object with its rows, without a screen. The DataWindow control adds the screen.
///
/// Calls that answer an `int` give 1 for done and -1 for failed unless they say otherwise; without an
/// object they all fail. Any event handler may call back into the store, or into one that shares its rows.
class DataStore {
public:
    DataStore();
    explicit DataStore(const QString& data_object);
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;
    virtual ~DataStore();

    // The object

    /// Loads the stored object, even if it is the one in use: rows, sharing and run-time changes go.
    /// An unknown name leaves the store without an object.
    int SetDataObject(const QString& name);
    const QString& DataObject() const;
    /// As `SetDataObject`, from a definition text. A refused text changes nothing.
    int Create(const QString& syntax, QString* error = nullptr);
    int Create(Definition definition);
    bool has_object() const;
    /// Empty without an object. Do not keep references into it across a call that may change it.
    const Definition& definition() const;
    /// The typed form of `Modify`. It must leave the number and types of the result columns alone.
    void modify(const std::function<void(Definition&)>& change);

    /// "!" for an unknown object or property, "?" for no value.
    QString Describe(const QString& request) const;
    /// "" or an error text.
    QString Modify(const QString& assignments);
    QString GetSQLSelect() const;
    int SetSQLSelect(const QString& select);

    int column_count() const;
    /// 0 if there is no such result column. A second placement of a column gives that column's number.
    int column_number(const ColumnRef& column) const;
    /// In lower case; "" if there is none.
    QString column_name(const ColumnRef& column) const;

    // The database

    /// `sqlca` until another is set; it survives a change of object.
    int SetTransObject(Transaction& transaction);
    Transaction& transaction() const;

    /// `Retrieve(unit_id, year)`: by position, surplus ones ignored; with none, the last ones again.
    /// Answers `RowCount()`, or -1 after `dberror`, which leaves no rows. An object without a SELECT keeps
    /// its rows.
    template <std::convertible_to<Value>... Arguments>
    Row Retrieve(const Arguments&... arguments) {
        return Retrieve(std::vector<Value>{Value(arguments)...});
    }
    Row Retrieve(std::vector<Value> arguments);
    /// Those of the last `Retrieve`, in the order of the definition's arguments.
    const std::vector<Value>& retrieval_arguments() const;

    /// Sends deletes, updates and inserts, filtered rows included: all or nothing by itself, or as part of
    /// the caller's transaction. Without `reset_flags` the same save can be sent again after a rollback.
    [[nodiscard]] int Update(bool accept_text = true, bool reset_flags = true);
    /// Declares every row saved, and forgets the deleted ones. An untouched New row stays New.
    int ResetUpdate();
    /// Takes back all that is unsaved, in every buffer: inserted rows go, deleted rows return to their
    /// places, and changed rows get their original values.
    void undo_changes();

    // Rows

    Row RowCount() const;
    Row FilteredCount() const;
    /// Stored rows only: an inserted row that is deleted is gone.
    Row DeletedCount() const;
    /// Rows that `Update` would change or insert, filtered ones too.
    Row ModifiedCount() const;
    Row row_count(Buffer buffer) const;
    /// Another number after any change to the rows, their cells, order or selection, the object, the
    /// current cell or the pending entry, and one that no other store has: what is worked out from them
    /// holds while it stays.
    std::uint64_t change_stamp() const;

    /// A New row with the initial values, before `before` or, with 0, at the end. Answers its number or -1.
    Row InsertRow(Row before = 0);
    /// Appends `count` rows as `InsertRow` and a `SetItem` of each of `columns` would, with the value that
    /// `cell(row, index)` gives for `columns[index]` in the `row`th of them; nothing leaves the initial
    /// value. Many rows are made this way at a small part of the cost: the initial values are worked out
    /// once, and the view and the handlers hear of the rows once, when all are in. Answers the number of the
    /// first or, for a wrong column, -1.
    Row append_rows(Row count, std::span<const int> columns,
                    const std::function<std::optional<Value>(Row, std::size_t)>& cell);
    /// The same, each column from its source (`appended_column.h`); -1 also for a source without its column,
    /// or for a column that names both a store and a table. The cells go over as the rows and the table keep
    /// them, so that a large run is made without a value of each.
    Row append_rows(Row count, std::span<const AppendedColumn> columns);
    /// A row for each cell that was put into `cells`, row by row and a row's in the order of its columns:
    /// with the cell's row key in `row_key`, its column key in `column_key`, the cell in `cell` and, in every
    /// row, each of `same_in_all`. Otherwise as the other forms.
    Row append_rows(const CellTable& cells, int row_key, int column_key, int cell,
                    std::span<const std::pair<int, Value>> same_in_all = {});
    /// 0 is the current row.
    int DeleteRow(Row row);
    /// Deletes the filtered rows as well.
    void delete_all_rows();
    /// Drops the rows of all buffers, with nothing left to save, and those of the nested reports. Filter,
    /// sort and the texts that were set stay.
    int Reset();
    /// Copies arrive as NewModified before row `before`, or at the end if there is no such row. The columns
    /// must match by position. `target` may be this store.
    int RowsCopy(Row first, Row last, Buffer from, DataStore& target, Row before,
                 Buffer to = Buffer::Primary);
    /// Moves rows, with their statuses, to another buffer of this store; they keep their places in the order.
    /// From `Delete` to `Primary` takes a deletion back.
    int RowsMove(Row first, Row last, Buffer from, Buffer to);
    /// Drops rows without deleting them from the database.
    int RowsDiscard(Row first, Row last, Buffer from = Buffer::Primary);

    /// 0 for a row that does not exist.
    RowId GetRowIdFromRow(Row row, Buffer buffer = Buffer::Primary) const;
    Row GetRowFromRowId(RowId id, Buffer buffer = Buffer::Primary) const;

    // Cells

    /// A column or a computed field; an unknown name is a system error. A row that does not exist reads as
    /// null, though a computed field that needs no row is still evaluated.
    Value GetItem(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    /// Of these rows, the first to hold each value of a column, in their order. A pass over all rows that
    /// reads the same of the same value need only look at these. Given `group_of`, this also tells for each
    /// of the rows, from the first of them, the index among these of the one that holds its value.
    std::vector<Row> first_of_each_value(int column, RowRange rows, Buffer buffer = Buffer::Primary,
                                         std::vector<std::uint32_t>* group_of = nullptr) const;
    /// The length of `GetItem(row, column).text()`, told for a stored text without making its value.
    qsizetype text_size(Row row, int column, Buffer buffer = Buffer::Primary) const;
    /// Of these rows, those that hold no text beyond ASCII in a column, in their order, told without making
    /// their values: the only rows whose text there can be a number.
    std::vector<Row> rows_within_ascii(int column, RowRange rows, Buffer buffer = Buffer::Primary) const;
    /// Of these rows, the first to hold the least value of a column and the first to hold the greatest, nulls
    /// passed over, told without making their values; none where all are null.
    std::optional<std::pair<Row, Row>> least_and_greatest(int column, RowRange rows,
                                                          Buffer buffer = Buffer::Primary) const;
    /// Of these rows, in their order, those whose cell of the column holds a value other than `value`: a pass
    /// over many rows without making a value of each.
    std::vector<Row> rows_not_holding(int column, const Value& value, RowRange rows,
                                      Buffer buffer = Buffer::Primary) const;
    /// As it was retrieved or last saved; null in an inserted row.
    Value original_item(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    // `GetItem`, converted to one kind. Null stays null.
    Value GetItemString(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    Value GetItemNumber(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    Value GetItemDecimal(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    Value GetItemDate(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;
    Value GetItemDateTime(Row row, const ColumnRef& column, Buffer buffer = Buffer::Primary) const;

    /// Rounds to the column's places and marks the row modified, even for an equal value. It ignores
    /// protection, raises no event, and fails quietly on a wrong row, name or type (text is not a number).
    int SetItem(Row row, const ColumnRef& column, Value value, Buffer buffer = Buffer::Primary);
    /// `SetItem` of one column in many rows of a buffer, each to its own value or, given one value, all to
    /// that, with the same statuses and original values; the view and the formulas hear of it once. Nothing
    /// is set if a row does not exist, the column is wrong, a value is refused or the counts differ.
    int set_items(std::span<const Row> rows, const ColumnRef& column, std::span<const Value> values,
                  Buffer buffer = Buffer::Primary);
    /// The values of one column for `set_items` of several: one for each row, or one for all; or, for a
    /// column of record ids, those of `ids` from the one at `first_id` on, one for each row, which are made
    /// without a text of each.
    struct ColumnValues {
        int column = 0;
        std::span<const Value> values = {};
        const IdBlock* ids = nullptr;
        qsizetype first_id = 0;
    };
    /// `set_items` of each of `columns` in turn, in one pass over the rows: a large store's rows are each
    /// reached once rather than once a column. A column that `set_items` would refuse is left as it is, and
    /// the answer is then -1; nothing at all is set if a row does not exist.
    int set_items(std::span<const Row> rows, std::span<const ColumnValues> columns,
                  Buffer buffer = Buffer::Primary);

    /// Column 0 is the whole row.
    ItemStatus GetItemStatus(Row row, const ColumnRef& column = 0, Buffer buffer = Buffer::Primary) const;
    /// NotModified declares the present values to be the stored ones; New and NewModified, which only a
    /// whole row can be, that the row is not stored.
    int SetItemStatus(Row row, const ColumnRef& column, Buffer buffer, ItemStatus status);
    /// The first DataModified or NewModified row after `after`; 0 if there is none.
    Row GetNextModified(Row after, Buffer buffer = Buffer::Primary) const;
    /// Gives a stored row its original values back, and leaves it NotModified.
    int restore_row(Row row, Buffer buffer = Buffer::Primary);

    // Searching and ordering

    /// The first row from `start` to `end` that meets the condition, backwards if `end` is the lower.
    /// 0 for none, -1 for a bad condition. Values enter it through `quoted`.
    Row Find(const QString& condition, Row start, Row end) const;
    Row Find(const QString& condition) const;
    /// The first row that holds `key`, or 0; null matches nothing. It uses an index, which is built at the
    /// first call and serves until rows move or these columns change.
    Row find_row(const ColumnRef& column, const Value& key) const;
    /// `find_row({"emp_id", "item_id"}, {emp_id, item_id})`
    Row find_row(std::initializer_list<ColumnRef> columns, std::initializer_list<Value> key) const;

    /// "" for none. A bad condition is refused, and the former one stays.
    int SetFilter(const QString& condition);
    /// Rows keep their order through any number of filters. A pending entry is accepted before its row is
    /// hidden; if it is refused, that row stays.
    int Filter();
    /// "name A, #2 D, left(code, 2) desc"; "" for none. A bad list is refused, and the former one stays.
    int SetSort(const QString& keys);
    /// Stable, with null first.
    int Sort();
    /// Breaks follow the rows by themselves; this only has them found and drawn again.
    int GroupCalc();
    /// The rows of the group of that level (1 is the outermost) that holds `row`. A group starts at `row` if
    /// that is its `first`, and every break is a break of the inner levels too.
    RowRange group_rows(int level, Row row) const;

    // Expressions and display

    /// Checked against this object's names; look at `is_valid` and `type`. Good until the object changes.
    Expression compile(const QString& text) const;
    Value evaluate(const Expression& expression, Row row, const PagePlace* page = nullptr) const;
    /// The same as `evaluate` on each of the rows in turn, at less cost when they are many.
    std::vector<Value> evaluate(const Expression& expression, RowRange rows) const;
    /// Null for a bad text. Compiled texts are remembered, so a painter may call it for every cell.
    Value evaluate(const QString& text, Row row, const PagePlace* page = nullptr) const;
    /// What `Describe("Evaluate('text', row)")` answers: "" for null, "!" for a bad text.
    QString Evaluate(const QString& text, Row row) const;

    /// What a drop-down or a code table shows for `value`, even if a filter hides that entry; otherwise
    /// the value's own text.
    QString lookup_display(const ColumnRef& column, const Value& value) const;
    /// All that the column's drop-down or code table can show, hidden entries included, in no order.
    QStringList labels(const ColumnRef& column) const;
    /// What the column or computed field of that name shows: looked up, or through its mask or format.
    QString display_text(Row row, const ColumnRef& object, const PagePlace* page = nullptr) const;

    // Sharing, children and copies

    /// From now on `secondary` works on this store's rows, statuses, sort and filter, with its own current
    /// row, selection, layout and update settings. -1 unless the columns match by position.
    int ShareData(DataStore& secondary);
    /// Leaves the shared rows to the others, and goes on with none.
    int ShareDataOff();
    bool shares_rows_with(const DataStore& other) const;

    /// The list of a drop-down column or the store of a nested report; nothing for any other name. It lives
    /// until this store's object, or the name of the child's, changes. A list that nobody has shared,
    /// retrieved or reset retrieves itself when its rows are first used.
    DataStore* GetChild(const ColumnRef& column) const;
    /// A drop-down's list, ready to be shown: one that nobody has shared, retrieved or filled retrieves
    /// itself.
    DataStore* filled_child(const ColumnRef& column) const;
    /// The nested report of that name as it stands in `row`, retrieved with that row's arguments.
    DataStore* nested_report(const QString& name, Row row = 1) const;

    FullState GetFullState() const;
    /// Becomes that copy, without reading the database, and stops sharing.
    int SetFullState(const FullState& state);
    /// The same, taking the rows over instead of copying them when no one else holds the state.
    int SetFullState(FullState&& state);

    // Files

    /// Writes the stored values of every result column, whole or not at all. `headings` puts a line of them
    /// first in a text or a workbook. A snapshot also holds the layout, the lists and the nested reports.
    [[nodiscard]] int SaveAs(const QString& path, SaveAsType type, bool headings) const;
    /// Becomes what a snapshot holds, with its path as `DataObject`. A damaged one changes nothing. No SQL
    /// comes from the file: the rows can be saved only if the present object has the same columns.
    [[nodiscard]] int open_snapshot(const QString& path);

    // Selection

    /// Row 0 is every row.
    int SelectRow(Row row, bool select);
    bool IsSelected(Row row) const;
    /// The first selected row after `after`; 0 if there is none.
    Row GetSelectedRow(Row after = 0) const;

    // The focus: a current row and column, and what was typed there but has not reached the row yet.
    // The current row stays with its record through inserts, sorts and filters.

    Row GetRow() const;
    /// Accepts the pending entry and asks `rowfocuschanging`; either may refuse. A row before the first
    /// or after the last stands for that one. Answers the new current row, or -1.
    Row ScrollToRow(Row row);
    Row ScrollNextRow();
    Row ScrollPriorRow();
    /// As `ScrollToRow`, but the row must exist.
    int SetRow(Row row);
    /// 0 and "" when no column can take the focus.
    int GetColumn() const;
    QString GetColumnName() const;
    /// Accepts the pending entry first. Fails for a column that is not placed, or is outside the tab order.
    int SetColumn(const ColumnRef& column);
    /// Both at once, as a click does. Column 0 keeps the column.
    int move_focus(Row row, const ColumnRef& column);
    /// The placed columns that have a tab position, in that order, by their object names.
    QStringList tab_order() const;
    /// Whether the clerk may put the caret there: placed, visible, in the tab order and not protected.
    bool can_focus(Row row, const ColumnRef& column) const;
    /// Whether the clerk may also change it: neither the column display-only nor the whole object read-only.
    bool can_edit(Row row, const ColumnRef& column) const;

    /// The pending entry, or else the current cell's data value as text (dates as yyyy-mm-dd).
    QString GetText() const;
    /// Makes `text` the pending entry of the current cell. It is a data value: a drop-down's code, not its
    /// label.
    int SetText(const QString& text);
    bool has_pending_entry() const;
    void discard_entry();
    /// Converts, checks and stores the pending entry of every sharer. -1 if one is refused and stays.
    int AcceptText();

    // Events. Column names arrive in lower case.

    /// Another record became current, perhaps under the same number; 0 when no row is left.
    virtual void rowfocuschanged(Row /*currentrow*/) {}
    /// 1 refuses the move.
    virtual int rowfocuschanging(Row /*currentrow*/, Row /*newrow*/) { return 0; }
    /// Before the entry is stored. 1 rejects it and keeps the focus; 2 drops it and lets the focus go.
    virtual int itemchanged(Row /*row*/, const QString& /*column*/, const QString& /*data*/) { return 0; }
    /// The entry failed conversion, validation or the required test. 0 shows a message and keeps the
    /// focus; 1 keeps it silently; 3 drops the entry and lets the focus go.
    virtual int itemerror(Row /*row*/, const QString& /*column*/, const QString& /*data*/) { return 0; }
    virtual void itemfocuschanged(Row /*row*/, const QString& /*column*/) {}
    /// 1 calls the retrieve off.
    virtual int retrievestart() { return 0; }
    /// 1 stops the retrieve and keeps the rows so far.
    virtual int retrieverow(Row /*row*/) { return 0; }
    /// Follows every `retrievestart` that let the retrieve begin, also after a failure.
    virtual void retrieveend(Row /*rowcount*/) {}
    /// May still set items. 1 refuses the update.
    virtual int updatestart() { return 0; }
    /// 1 keeps the server's text from being shown.
    virtual int dberror(const DbError& /*error*/) { return 0; }

protected:
    // For the view. The first four only take note, and must not call scripts.

    /// Cells, the set of rows, their order, the selection or a drop-down's list changed. This comes once
    /// for every `SetItem`, so it has to be cheap.
    virtual void rows_changed() {}
    virtual void definition_changed() {}
    /// The current row, its number or the current column changed, or a script scrolled to the current row.
    virtual void focus_changed() {}
    /// `GetText` changed: the entry was set, stored or dropped, or the cell was set.
    virtual void entry_changed() {}
    /// A refused entry or a database error that no handler has dealt with.
    virtual void show_message(const QString& /*title*/, const QString& /*text*/) {}
    /// For `Evaluate`: the page on which a row stands, on the screen or on paper.
    virtual std::optional<PagePlace> page_of(Row /*row*/) const { return std::nullopt; }

    // The engine raises every event through these, so that a control can add its window's scripts.

    virtual void raise_rowfocuschanged(Row currentrow) { rowfocuschanged(currentrow); }
    virtual int raise_rowfocuschanging(Row currentrow, Row newrow) {
        return rowfocuschanging(currentrow, newrow);
    }
    virtual int raise_itemchanged(Row row, const QString& column, const QString& data) {
        return itemchanged(row, column, data);
    }
    virtual int raise_itemerror(Row row, const QString& column, const QString& data) {
        return itemerror(row, column, data);
    }
    virtual void raise_itemfocuschanged(Row row, const QString& column) { itemfocuschanged(row, column); }
    virtual int raise_retrievestart() { return retrievestart(); }
    virtual int raise_retrieverow(Row row) { return retrieverow(row); }
    virtual void raise_retrieveend(Row rowcount) { retrieveend(rowcount); }
    virtual int raise_updatestart() { return updatestart(); }
    virtual int raise_dberror(const DbError& error) { return dberror(error); }

private:
    friend class StoreCore;
    friend class dw::Focus;

    int become(FullState::Content content);

    std::shared_ptr<StoreCore> core_;
};

} // namespace riri
