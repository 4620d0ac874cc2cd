#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/rows/record.h"
#include "runtime/db/sql_types.h"

namespace riri::dw {

/// Writes a store's unsaved changes to its update table, in one transaction. It changes no row and raises
/// no event.
class RowWriter {
public:
    explicit RowWriter(StoreCore& core);

    /// By the time it answers an error, the work has been rolled back.
    [[nodiscard]] std::optional<DbError> write();

private:
    struct Change {
        const Record* record;
        void (RowWriter::*add_statement)(const Record&);
    };

    /// Whether the first change is one to a stored row; nothing if there is no change.
    std::optional<bool> first_is_stored() const;
    /// Hands the changes on in the order of sending: deletes, updates, inserts.
    void for_each_change(const std::function<void(const Change&)>& take) const;
    std::optional<DbError> send(std::span<const Change> changes);
    DbError blame(DbError error, const Record& record) const;

    void add_delete(const Record& record);
    void add_update(const Record& record);
    void add_insert(const Record& record);
    QString where_original(const Record& record, const std::vector<int>& columns, SqlRow& values) const;
    void add(const Record& record, const QString& sql, SqlRow values);

    StoreCore& core_;
    const QString table_;
    /// By column number.
    QStringList fields_{QString()};
    std::vector<int> updatable_;
    std::vector<int> keys_;
    int version_column_;
    /// New rows go to the database together, as it loads many rows fastest.
    std::shared_ptr<const SqlInsertion> insertion_;

    SqlBatch batch_;
    /// The record of each entry of the batch.
    std::vector<const Record*> senders_;
};

} // namespace riri::dw
