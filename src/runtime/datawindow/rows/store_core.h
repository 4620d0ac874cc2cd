#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/rows/children.h"
#include "runtime/datawindow/rows/focus.h"
#include "runtime/datawindow/rows/formulas.h"
#include "runtime/datawindow/rows/row_set.h"

#include <unordered_set>

namespace riri {

/// The state behind a DataStore, and what keeps the sharers of its rows in step.
///
/// A call that raises an event holds a `shared_ptr` to it, so a handler may destroy any store, even its own.
class StoreCore : public std::enable_shared_from_this<StoreCore> {
public:
    explicit StoreCore(DataStore& store);
    static StoreCore& of(const DataStore& store) { return *store.core_; }
    /// Whose events to raise. Once the store is gone, one that ignores them.
    DataStore& store() const;
    void store_destroyed();

    /// Starts afresh, without an object if `new_definition` is nothing. `rows_moved` must follow.
    void load(QString name, std::optional<Definition> new_definition,
              std::optional<dw::RowSet> own_rows = std::nullopt);
    /// `bindings_stale`: objects came or went, or an expression changed.
    void definition_changed(bool bindings_stale);
    int column_number(const ColumnRef& column) const;
    /// Reading a column that the store lacks is a system error.
    [[noreturn]] void fail_on_unknown(const ColumnRef& column) const;
    const dw::Object* object(const ColumnRef& name) const;

    /// Every use of the rows comes through here, which is when a drop-down's list retrieves itself.
    dw::RowSet& rows() {
        if (retrieves_on_first_use)
            retrieve({});
        return shared_->rows;
    }
    /// Null for a row that the buffer lacks.
    dw::Record* record(Row row, Buffer buffer) { return dw::record_at(rows().in(buffer), row); }
    void share_rows_of(StoreCore& primary);
    /// Goes on alone, with no rows or with these.
    void take_own_rows(std::optional<dw::RowSet> own_rows = std::nullopt);
    /// This store included. Not to be walked while events are raised.
    const std::vector<StoreCore*>& sharers() const { return shared_->sharers; }

    void set_cell(dw::Record& record, int column, Value value);
    void set_cells(std::span<dw::Record* const> records, std::span<const dw::ColumnCells> columns);
    void drop_entries();
    /// Of all sharers.
    bool accept_entries();
    /// Tells all sharers that values or statuses changed.
    void cells_changed();
    /// Tells them that rows came, went or moved, and raises their `rowfocuschanged`.
    void rows_moved();
    /// After this store alone has changed over to other rows.
    void rows_replaced();
    /// Drops all rows, entries and selections, but raises nothing yet.
    void clear_rows();

    Row retrieve(std::vector<Value> new_arguments);
    Row read_each(std::vector<Value> new_arguments, const std::function<void(std::span<CompactValue>)>& take);
    /// Raises `dberror`, and shows the text unless the handler has dealt with it.
    void report_error(DbError error);
    /// What the transaction says of its last statement.
    DbError database_error(QString sql) const;

    void show_rows() {
        restamp();
        store().rows_changed();
    }
    void show_focus() {
        restamp();
        store().focus_changed();
    }
    void show_entry() {
        restamp();
        store().entry_changed();
    }
    void show_message(const QString& text) { store().show_message("系统提示", text); }

    /// Drawn afresh at every change that the store is told of, from a count that all stores share.
    std::uint64_t stamp() const { return stamp_; }

private:
    struct Shared {
        dw::RowSet rows;
        std::vector<StoreCore*> sharers;
    };

    void join(std::shared_ptr<Shared> shared);
    /// For raising events: these stay alive, though a handler may part any of them from the rows.
    std::vector<std::shared_ptr<StoreCore>> held_sharers() const;
    /// With `CompactRow`, as the rows are kept; with `SqlRow`, as values to work on first.
    template <class Row>
    std::optional<DbError> fetch(const std::function<void(Row&)>& keep);
    void take_in(std::vector<dw::RecordPtr> fetched);
    /// Keeps them, converted to the definition's arguments, for this and later retrieves.
    void take_arguments(std::vector<Value> new_arguments);
    void restamp();

    DataStore* store_;
    std::shared_ptr<Shared> shared_;
    /// By the name as it was asked for, so that it need not be put in lower case each time.
    mutable QHash<QString, int> column_numbers_;
    std::uint64_t stamp_ = 0;

public:
    QString data_object;
    bool has_object = false;
    Definition definition;
    Transaction* transaction;
    std::vector<Value> arguments;
    bool retrieves_on_first_use = false;
    std::unordered_set<RowId> selected;

    dw::Formulas formulas{*this};
    dw::Focus focus{*this};
    dw::Children children{*this};
};

} // namespace riri
