/*
 * Lets several stores work on one set of rows while each keeps its own definition, selection and
 * focus. The rows and the list of sharers live in one shared block, which a core joins or leaves
 * as a whole. A change is made to the rows first, then passed to the sharers' focus, formulas and
 * stores. Focus events come last, from `rows_moved` or `rows_replaced`, so `load`, `clear_rows`
 * and the sharing calls need one of these after them.
 */
#include "runtime/datawindow/rows/store_core.h"

#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/db/transaction.h"

#include <atomic>
#include <stdexcept>

namespace riri {

// A core is a sharer of its own rows from the start, so loops over `sharers()` reach it too.
StoreCore::StoreCore(DataStore& store)
    : store_(&store), shared_(std::make_shared<Shared>()), transaction(&sqlca) {
    shared_->sharers.push_back(this);
    restamp();
}

// One counter serves all stores, and it is atomic, so two stores do not draw the same stamp even
// from different threads.
void StoreCore::restamp() {
    static std::atomic<std::uint64_t> last_stamp = 0;
    stamp_ = ++last_stamp;
}

DataStore& StoreCore::store() const {
    if (store_)
        return *store_;
    static DataStore deaf;
    return deaf;
}

// A call still running on this core finds an empty set of its own afterwards, not a null one.
// `take_in` notices the exchange by comparing `shared_`.
void StoreCore::store_destroyed() {
    store_ = nullptr;
    retrieves_on_first_use = false;
    std::erase(shared_->sharers, this);
    shared_ = std::make_shared<Shared>();
    shared_->sharers.push_back(this);
    focus.abandon();
}

void StoreCore::load(QString name, std::optional<Definition> new_definition,
                     std::optional<dw::RowSet> own_rows) {
    drop_entries();
    children.clear();
    data_object = std::move(name);
    has_object = new_definition.has_value();
    definition = std::move(new_definition).value_or(Definition());
    arguments.clear();
    focus.abandon();
    const bool has_rows = own_rows.has_value();
    // Parts from the former sharers before rows are inserted and before `definition_changed` hands
    // on sort and filter, so neither reaches them.
    take_own_rows(std::move(own_rows));
    if (!has_rows) {
        for (std::vector<Value> cells : definition.rows) {
            // Short rows are filled up to the number of columns and long ones cut off, as the
            // conversion goes column by column.
            cells.resize(definition.columns.size());
            dw::convert_cells(definition.columns, cells);
            rows().insert(std::move(cells), ItemStatus::NotModified);
        }
    }
    definition_changed(true);
}

void StoreCore::definition_changed(bool bindings_stale) {
    if (bindings_stale) {
        column_numbers_.clear();
        formulas.definition_changed();
    }
    // Sharers have one order and one division into buffers, so they must agree on sort and filter.
    for (StoreCore* sharer : sharers()) {
        sharer->definition.sort = definition.sort;
        sharer->definition.filter = definition.filter;
    }
    restamp();
    store().definition_changed();
    focus.follow_definition();
}

int StoreCore::column_number(const ColumnRef& column) const {
    if (column.name.isEmpty())
        return dw::is_among(column.number, definition.columns.size()) ? column.number : 0;
    // A miss reads as 0, which is no column number. Unknown names are not kept, so they are looked
    // up again each time.
    if (const int known = column_numbers_.value(column.name))
        return known;
    const int number = definition.column_number(column.name);
    if (number > 0)
        column_numbers_.insert(column.name, number);
    return number;
}

void StoreCore::fail_on_unknown(const ColumnRef& column) const {
    const QString name = column.name.isEmpty() ? "#" + QString::number(column.number) : column.name;
    throw std::invalid_argument(("DataWindow '" + data_object + "' has no column " + name).toStdString());
}

const dw::Object* StoreCore::object(const ColumnRef& name) const {
    if (!name.name.isEmpty())
        return definition.object(name.name);
    return column_number(name) > 0 ? definition.object_of_column(name.number) : nullptr;
}

// Leaving first means that joining the same block again does not list this core twice.
void StoreCore::join(std::shared_ptr<Shared> shared) {
    std::erase(shared_->sharers, this);
    shared_ = std::move(shared);
    shared_->sharers.push_back(this);
    retrieves_on_first_use = false;
    // Row ids are counted within each set, so an old id could select an unrelated row here.
    selected.clear();
    focus.go_to_first_row();
}

void StoreCore::share_rows_of(StoreCore& primary) {
    // Called for its side effect: rows still waiting for their first use are retrieved now, before
    // they are shared.
    primary.rows();
    definition.sort = primary.definition.sort;
    definition.filter = primary.definition.filter;
    join(primary.shared_);
}

void StoreCore::take_own_rows(std::optional<dw::RowSet> own_rows) {
    auto shared = std::make_shared<Shared>();
    if (own_rows)
        shared->rows = std::move(*own_rows);
    join(std::move(shared));
}

// A copy of the list, so it also stays fit to walk when a handler makes a store join or leave.
std::vector<std::shared_ptr<StoreCore>> StoreCore::held_sharers() const {
    std::vector<std::shared_ptr<StoreCore>> held;
    for (StoreCore* sharer : sharers())
        held.push_back(sharer->shared_from_this());
    return held;
}

void StoreCore::set_cell(dw::Record& record, int column, Value value) {
    rows().set_cell(record, column, std::move(value));
    // The focus of each sharer hears of the new value before its store is told to show it.
    for (StoreCore* sharer : sharers())
        sharer->focus.cell_was_set(record, column);
    cells_changed();
}

void StoreCore::set_cells(std::span<dw::Record* const> records, std::span<const dw::ColumnCells> columns) {
    rows().set_cells(records, columns);
    for (StoreCore* sharer : sharers())
        for (const dw::ColumnCells& set : columns)
            sharer->focus.cells_were_set(records, set.column);
    cells_changed();
}

void StoreCore::drop_entries() {
    for (StoreCore* sharer : sharers())
        sharer->focus.drop_entry();
}

bool StoreCore::accept_entries() {
    // Stops at the first sharer that refuses; the entries of those after it are not tried.
    return std::ranges::all_of(held_sharers(), [](const auto& sharer) { return sharer->focus.accept(); });
}

void StoreCore::cells_changed() {
    for (StoreCore* sharer : sharers()) {
        sharer->formulas.rows_changed();
        sharer->show_rows();
    }
}

void StoreCore::rows_moved() {
    cells_changed();
    // Every sharer stands on its new row before the first handler runs, since that may read any of them.
    for (StoreCore* sharer : sharers())
        sharer->focus.follow_rows();
    // Without news the list of held sharers need not be built. With it, they are held because
    // `announce` may run handlers.
    if (std::ranges::any_of(sharers(), [](const StoreCore* sharer) { return sharer->focus.has_news(); }))
        for (const auto& sharer : held_sharers())
            sharer->focus.announce();
}

void StoreCore::rows_replaced() {
    // A handler run by `announce` may destroy the store, and this core with it.
    const auto keep_alive = shared_from_this();
    formulas.rows_changed();
    show_rows();
    focus.announce();
}

void StoreCore::clear_rows() {
    // Must come before `rows()`, which would otherwise retrieve rows only to have them cleared.
    retrieves_on_first_use = false;
    rows().clear();
    cells_changed();
    for (StoreCore* sharer : sharers()) {
        sharer->selected.clear();
        sharer->focus.go_to_first_row();
    }
}

DbError StoreCore::database_error(QString sql) const {
    // The negative codes are the engine's own, and 0 would pass for success.
    const int code = transaction->error == SqlError::ConnectionLost
                         ? DbError::connection_lost
                         : std::max(std::abs(transaction->SQLDBCode), 1);
    return {.sqldbcode = code,
            .sqlerrtext = transaction->SQLErrText,
            .sqlsyntax = std::move(sql),
            .kind = transaction->error};
}

void StoreCore::report_error(DbError error) {
    // The store is used again after the handler returns. If the handler destroyed it, `store()`
    // answers with the deaf one.
    const auto keep_alive = shared_from_this();
    if (store().raise_dberror(error) != 1)
        show_message(error.sqlerrtext);
}

} // namespace riri
