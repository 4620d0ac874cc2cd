#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/rows/record.h"
#include "runtime/db/sql_types.h"

namespace riri::dw {

/// Writes a store's unsaved changes to its update table, in one transaction. It changes no row and raises
/// no event.
class ChangeWriter {
public:
    explicit ChangeWriter(StoreCore& core);

    /// By the time it answers an error, the work has been rolled back.
    [[nodiscard]] std::optional<DbError> write();

private:
    struct Change {
        const Record* record;
        void (ChangeWriter::*add_statement)(const Record&);
    };

    /// Which of the kinds of change the rows hold, in the order of sending.
    struct Kinds {
        bool deletes = false;
        bool updates = false;
        bool inserts = false;
    };

    /// Told from the statuses alone, and without walking all rows again for each kind.
    Kinds kinds_of_change() const;
    /// Hands the changes on in the order of sending: deletes, updates, inserts. The rows are walked only for
    /// the kinds that there are.
    void for_each_change(Kinds kinds, const std::function<void(const Change&)>& take) const;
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
