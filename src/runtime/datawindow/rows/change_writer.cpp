/*
 * Turns the unsaved changes of a store into DELETE, UPDATE and INSERT statements and runs them in
 * one transaction. `write` first learns from the statuses which kinds there are, then collects
 * changes up to a batch and passes them to `send`. That builds the statements through the `add_`
 * methods, runs them and looks for rows that were not hit. `batch_` and `senders_` grow in step,
 * so that the index of an entry leads back to its record. The first error ends all sending and
 * leaves the transaction uncommitted.
 */
#include "runtime/datawindow/rows/change_writer.h"

#include "runtime/datawindow/rows/store_core.h"
#include "runtime/db/transaction.h"

namespace riri::dw {

namespace {

/// Few enough exchanges not to matter, without a second copy of a large run in memory. Where rows go in bulk,
/// each batch has a savepoint of its own, and a run of 2,000,000 amounts is to take few.
constexpr size_t statements_per_batch = 100'000;

// The placeholder's number is the value's position, so the first value gives ":v1". Values must
// therefore be bound in the order in which one statement's parts are put together.
QString bind(SqlRow& values, Value value) {
    values.push_back(std::move(value));
    return ":v" + QString::number(values.size());
}

} // namespace

ChangeWriter::ChangeWriter(StoreCore& core)
    : core_(core), table_(core.definition.update_table),
      version_column_(core.column_number(core.definition.version_column)) {
    QStringList inserted;
    std::vector<int> cells;
    int number = 0;
    for (const Column& column : core.definition.columns) {
        // Counted up before use: column numbers start at 1, and `fields_` already holds an empty
        // entry at 0, so `fields_[number]` needs no shift.
        ++number;
        fields_ << column.field_name();
        if (column.key)
            keys_.push_back(number);
        if (column.updatable) {
            updatable_.push_back(number);
            inserted << fields_.back();
            // The insertion picks from a record's stored cells, which count from 0.
            cells.push_back(number - 1);
        }
    }
    insertion_ = std::make_shared<const SqlInsertion>(table_, inserted, std::move(cells));
}

std::optional<DbError> ChangeWriter::write() {
    const Kinds kinds = kinds_of_change();
    if (!kinds.deletes && !kinds.updates && !kinds.inserts)
        return std::nullopt;
    // Inserts need a table but no key, since only updates and deletes have to find their row
    // again. The test comes before the transaction starts.
    const bool needs_key = kinds.deletes || kinds.updates;
    if (table_.isEmpty() || (needs_key && keys_.empty()))
        return DbError{.sqldbcode = DbError::unfit_object,
                       .sqlerrtext = "数据窗口 " + core_.data_object + " 没有更新表或主键，无法保存。"};

    TransactionGuard work(*core_.transaction);
    // A batch at a time, so that a large run has no second list of its rows.
    std::vector<Change> pending;
    std::optional<DbError> error;
    // Once there is an error, later batches are dropped unsent. The list is emptied either way.
    const auto send_pending = [&] {
        if (!error && !pending.empty())
            error = send(pending);
        pending.clear();
    };
    for_each_change(kinds, [&](const Change& change) {
        // The walk itself cannot be stopped, so the remaining changes are passed over here.
        if (error)
            return;
        pending.push_back(change);
        if (pending.size() == statements_per_batch)
            send_pending();
    });
    // Sends what did not fill a batch: of 250,000 changes, two batches of 100,000 have gone out in
    // the loop and 50,000 are left.
    send_pending();
    if (error) {
        // The database saw nothing wrong, and a store without a screen has no other way to tell.
        if (error->sqldbcode == DbError::row_changed)
            work.refuse(error->sqlerrtext);
        return error;
    }
    if (!work.commit())
        return core_.database_error("COMMIT");
    return std::nullopt;
}

ChangeWriter::Kinds ChangeWriter::kinds_of_change() const {
    // A deleted row that was never stored is unknown to the database and needs no statement.
    Kinds kinds{.deletes = std::ranges::any_of(core_.rows().in(Buffer::Delete), &Record::is_stored)};
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (const RecordPtr& record : core_.rows().in(buffer)) {
            kinds.updates = kinds.updates || record->status() == ItemStatus::DataModified;
            kinds.inserts = kinds.inserts || record->status() == ItemStatus::NewModified;
            // Nothing further can be learned from the remaining rows.
            if (kinds.updates && kinds.inserts)
                return kinds;
        }
    return kinds;
}

// Deletes go first, so that a new or changed row can take over the key of a deleted one. The
// conditions on the records must agree with those in `kinds_of_change`, or changes would be
// skipped.
void ChangeWriter::for_each_change(Kinds kinds, const std::function<void(const Change&)>& take) const {
    if (kinds.deletes)
        for (const RecordPtr& record : core_.rows().in(Buffer::Delete))
            if (record->is_stored())
                take({record.get(), &ChangeWriter::add_delete});
    if (kinds.updates)
        core_.rows().for_each_undeleted([&](const Record& record) {
            if (record.status() == ItemStatus::DataModified)
                take({&record, &ChangeWriter::add_update});
        });
    if (kinds.inserts)
        core_.rows().for_each_undeleted([&](const Record& record) {
            if (record.status() == ItemStatus::NewModified)
                take({&record, &ChangeWriter::add_insert});
        });
}

std::optional<DbError> ChangeWriter::send(std::span<const Change> changes) {
    batch_ = {};
    batch_.reserve(changes.size());
    senders_.clear();
    senders_.reserve(changes.size());
    for (const Change& change : changes)
        (this->*change.add_statement)(*change.record);
    // Happens when no update in the batch touches an updatable column, as `add_update` then adds
    // no entry.
    if (senders_.empty())
        return std::nullopt;

    const BatchResult result = core_.transaction->execute(batch_);
    // Only entries before a failed one have a count that means anything: if entry 4 failed,
    // entries 0 to 3 are looked at.
    const size_t answered = std::min(result.affected.size(), result.failed_entry.value_or(senders_.size()));
    for (size_t index = 0; index < answered; ++index)
        if (result.affected[index] == 0)
            return blame({.sqldbcode = DbError::row_changed,
                          .sqlerrtext = "该记录在读取之后已被修改或删除，本次更改没有保存。",
                          .sqlsyntax = batch_.entries()[index].sql},
                         *senders_[index]);
    if (result)
        return std::nullopt;
    // The failure belongs to no single entry, so neither a statement nor a row can be named.
    if (!result.failed_entry)
        return core_.database_error({});
    return blame(core_.database_error(batch_.entries()[*result.failed_entry].sql),
                 *senders_[*result.failed_entry]);
}

// The record must still lie in a buffer, as its buffer is read without a test.
DbError ChangeWriter::blame(DbError error, const Record& record) const {
    error.buffer = *record.buffer();
    error.row = core_.rows().row_of(record);
    return error;
}

void ChangeWriter::add_delete(const Record& record) {
    SqlRow values;
    const QString sql = "DELETE FROM " + table_ + where_original(record, keys_, values);
    add(record, sql, std::move(values));
}

void ChangeWriter::add_update(const Record& record) {
    SqlRow values;
    QStringList assignments;
    for (const int column : updatable_)
        if (record.is_changed(column))
            assignments << fields_[column] + " = " + bind(values, record.cell(column));
    // Only columns that are not saved have changed.
    if (assignments.isEmpty())
        return;
    // The version column joins the condition only if this record changed it. Its original value
    // then makes the update miss a row that has moved on to another version, which `send` sees as
    // 0 affected rows.
    std::vector<int> guards = keys_;
    if (version_column_ > 0 && record.is_changed(version_column_))
        guards.push_back(version_column_);
    // The assignments are already bound, so the condition continues their numbers: two changed
    // fields and one key give ":v1" and ":v2" after SET and ":v3" after WHERE.
    const QString sql =
        "UPDATE " + table_ + " SET " + assignments.join(", ") + where_original(record, guards, values);
    add(record, sql, std::move(values));
}

// The batch runs before any row can change.
void ChangeWriter::add_insert(const Record& record) {
    batch_.insert(insertion_, record.stored_cells());
    senders_.push_back(&record);
}

// Compares with the values as read, since the key itself may have been edited. `columns` must not
// be empty; `write` sees to that by refusing updates and deletes without a key.
QString ChangeWriter::where_original(const Record& record, const std::vector<int>& columns,
                                     SqlRow& values) const {
    QStringList conditions;
    for (const int column : columns) {
        const Value original = record.original(column);
        // In SQL "= NULL" matches no row, so an empty original is asked for with IS NULL and binds
        // nothing.
        conditions << fields_[column] +
                          (original.is_empty() ? QString(" IS NULL") : " = " + bind(values, original));
    }
    return " WHERE " + conditions.join(" AND ");
}

void ChangeWriter::add(const Record& record, const QString& sql, SqlRow values) {
    // Neighbours mostly have the same statement; one copy of its text is enough.
    const bool repeats = !senders_.empty() && batch_.entries().back().sql == sql;
    // Passing the previous entry's string shares its text, as a QString copies its characters only
    // when changed.
    batch_.add(repeats ? batch_.entries().back().sql : sql, std::move(values));
    senders_.push_back(&record);
}

} // namespace riri::dw
