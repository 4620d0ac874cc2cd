#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/crosstab.h"
#include "runtime/datawindow/rows/first_of_each.h"
#include "runtime/datawindow/rows/ordering.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/db/transaction.h"

#include <span>

namespace riri {

namespace {

constexpr int stop_retrieving = 1;

/// A number keeps all its digits: an argument has no places to be rounded to.
Value as_argument(dw::ColumnType type, Value value) {
    if (type.is_number())
        type.kind = dw::ColumnType::Kind::Number;
    return dw::converted(type, std::move(value));
}

/// Moves the cells read to the places of their columns, leaving null in those of the columns not read.
template <class Cells>
void spread_retrieved(const std::vector<dw::Column>& columns, Cells& cells) {
    std::size_t read = cells.size();
    cells.resize(columns.size());
    for (std::size_t index = columns.size(); index-- > 0 && read < index + 1;)
        if (columns[index].retrieved)
            std::swap(cells[index], cells[--read]);
}

/// What `drop_repeats` tells rows apart by: the same for rows equal in every column.
std::size_t hash_of_cells(std::span<const CompactValue> cells) {
    std::size_t hash = 0;
    for (const CompactValue& cell : cells)
        hash = hash * 31 + cell.hash();
    return hash;
}

/// Of rows equal in every column, the first. `hashes` holds each row's `hash_of_cells`, worked out as it was
/// read, while its cells were at hand: a large result's records lie apart in memory, and only rows of one
/// hash are read again here.
void drop_repeats(std::vector<dw::RecordPtr>& records, const std::vector<std::size_t>& hashes) {
    const auto record = [&](Row row) -> const dw::Record& { return *records[row - 1]; };
    const auto equal = [&](Row kept, Row row) {
        for (int column = 1; column <= record(row).column_count(); ++column)
            if (!record(kept).stored_cell(column).same_as(record(row).stored_cell(column)))
                return false;
        return true;
    };
    // Repeats are the exception, so the table is made large enough for every row at once.
    const std::vector<Row> firsts = dw::first_of_each(
        {1, static_cast<Row>(records.size())}, [&](Row row) { return hashes[row - 1]; }, equal, nullptr,
        records.size());
    if (firsts.size() == records.size())
        return;
    std::vector<dw::RecordPtr> distinct;
    distinct.reserve(firsts.size());
    for (const Row row : firsts)
        distinct.push_back(std::move(records[row - 1]));
    records = std::move(distinct);
}

} // namespace

void StoreCore::take_arguments(std::vector<Value> new_arguments) {
    if (!new_arguments.empty())
        arguments = std::move(new_arguments);
    arguments.resize(definition.arguments.size());
    for (size_t index = 0; index < arguments.size(); ++index)
        arguments[index] = as_argument(definition.arguments[index].type, arguments[index]);
}

Row StoreCore::retrieve(std::vector<Value> new_arguments) {
    retrieves_on_first_use = false;
    if (!has_object)
        return -1;
    const auto keep_alive = shared_from_this();
    take_arguments(std::move(new_arguments));
    formulas.rows_changed();

    if (store().raise_retrievestart() == stop_retrieving)
        return rows().count();

    std::optional<DbError> error;
    if (!definition.select.isEmpty()) {
        // All rows are read before the first handler runs, which may wait for the clerk or use the
        // connection.
        // Each row is kept compact as soon as it is read, so that a large result is never held twice.
        std::vector<dw::RecordPtr> fetched;
        if (definition.crosstab) {
            std::vector<SqlRow> source;
            error = fetch<SqlRow>([&](SqlRow& row) { source.push_back(std::move(row)); });
            if (error)
                source.clear();
            clear_rows();
            for (SqlRow& row : dw::build_crosstab(*this, std::move(source)))
                fetched.push_back(dw::Record::make(row, ItemStatus::NotModified));
            definition_changed(true);
        } else {
            std::vector<std::size_t> hashes;
            error = fetch<CompactRow>([&](CompactRow& row) {
                if (definition.distinct)
                    hashes.push_back(hash_of_cells(row));
                fetched.push_back(dw::Record::make(row, ItemStatus::NotModified));
            });
            if (error)
                fetched.clear();
            if (definition.distinct && !error)
                drop_repeats(fetched, hashes);
        }
        take_in(std::move(fetched));
    } else if (definition.style == dw::Style::Composite && rows().count() == 0) {
        rows().insert(SqlRow(definition.columns.size()), ItemStatus::NotModified);
    }
    rows_moved();

    if (error)
        report_error(*error);
    const bool succeeded = !error && children.retrieve_reports();
    const Row count = rows().count();
    store().raise_retrieveend(count);
    return succeeded ? count : -1;
}

Row StoreCore::read_each(std::vector<Value> new_arguments,
                         const std::function<void(std::span<CompactValue>)>& take) {
    if (!has_object || definition.select.isEmpty() || definition.crosstab)
        return -1;
    const auto keep_alive = shared_from_this();
    take_arguments(std::move(new_arguments));
    Row count = 0;
    if (const std::optional<DbError> error = fetch<CompactRow>([&](CompactRow& row) {
            take(row);
            ++count;
        })) {
        report_error(*error);
        return -1;
    }
    return count;
}

template <class Row>
std::optional<DbError> StoreCore::fetch(const std::function<void(Row&)>& keep) {
    SqlArguments bound;
    for (size_t index = 0; index < std::min(arguments.size(), definition.arguments.size()); ++index)
        bound.push_back({definition.arguments[index].name, arguments[index]});

    const std::vector<dw::Column>& columns =
        definition.crosstab ? definition.crosstab->source : definition.columns;
    const auto retrieved = static_cast<std::size_t>(std::ranges::count_if(columns, &dw::Column::retrieved));
    bool fits = true;
    const auto take = [&](Row& row) {
        fits = row.size() == retrieved;
        if (!fits)
            return false;
        if (retrieved < columns.size())
            spread_retrieved(columns, row);
        dw::convert_cells(columns, row);
        keep(row);
        return true;
    };
    bool read = false;
    if constexpr (std::is_same_v<Row, CompactRow>)
        read = transaction->select_each_compact(definition.select, bound, take);
    else
        read = transaction->select_each(definition.select, bound, take);
    if (!read)
        return database_error(definition.select);
    if (!fits)
        return DbError{.sqldbcode = DbError::unfit_object,
                       .sqlerrtext = "查询结果的列数与数据窗口 " + data_object + " 不符。",
                       .sqlsyntax = definition.select};
    return std::nullopt;
}

void StoreCore::take_in(std::vector<dw::RecordPtr> fetched) {
    clear_rows();
    const auto filled = shared_;
    const int generation = filled->rows.generation();
    for (dw::RecordPtr& record : fetched) {
        const Row row = filled->rows.insert(std::move(record));
        formulas.rows_changed();
        const bool stop = store().raise_retrieverow(row) == stop_retrieving;
        const bool overtaken = shared_ != filled || filled->rows.generation() != generation;
        if (overtaken)
            return;
        if (stop)
            break;
    }
    dw::sort_rows(*this);
    dw::filter_rows(*this);
    for (StoreCore* sharer : sharers())
        sharer->focus.go_to_first_row();
}

} // namespace riri
