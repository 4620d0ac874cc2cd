#pragma once

#include "runtime/db/transaction.h"

#include <map>
#include <string_view>

namespace riri {

/// Inserts rows in large batches, in the order in which they were added. After a failure it writes nothing
/// more, so that only `finish` needs checking. Table and column names are string literals.
class RowWriter {
public:
    struct Field {
        std::string_view column;
        Value value;
    };
    using Fields = std::vector<Field>;

    /// Records are stamped as made by the administrator on `today`.
    RowWriter(Transaction& database, QDate today) : database_(database), today_(today) {}

    /// A row with a new id, which is returned, and the audit columns.
    QString add_record(std::string_view table, Fields fields);
    /// A row of just these fields.
    void add_row(std::string_view table, Fields fields);
    /// Any other statement, in its turn. `values` fill its `:names` in order.
    void execute(QString sql, SqlRow values = {});
    QString next_id(std::string_view table);

    /// Writes what is still waiting. False leaves the first error in the transaction.
    [[nodiscard]] bool finish();

private:
    struct Table {
        QStringList unused_ids;
        qsizetype ids_drawn = 0;
        /// The INSERT used last, and its columns.
        QString insert;
        std::vector<std::string_view> columns;
    };

    void flush();

    Transaction& database_;
    QDate today_;
    std::map<std::string_view, Table> tables_;
    SqlBatch waiting_;
    bool failed_ = false;
};

} // namespace riri
