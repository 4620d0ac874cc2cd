#pragma once

#include "runtime/db/transaction.h"

#include <QHash>

#include <map>
#include <string>
#include <string_view>

namespace riri {

/// Inserts rows in large batches, in which the new rows of a table go to the database together. After a
/// failure it writes nothing more, so that only `finish` needs checking. Table and column names are string
/// literals.
class RowWriter {
public:
    struct Field {
        std::string_view column;
        Value value;
    };
    using Fields = std::vector<Field>;

    /// Records are stamped as made by the administrator on `today`.
    RowWriter(Transaction& database, QDate today) : database_(database), today_(today) {}

    /// A row with a new id, which is returned, and the audit columns. It may be written before rows that were
    /// added earlier, but after every record whose id it holds in a foreign key, every row that was not added
    /// as a record and every record that could not join the earlier rows of its table.
    QString add_record(std::string_view table, Fields fields);
    /// A row of just these fields, written in its turn.
    void add_row(std::string_view table, Fields fields);
    /// Any other statement, in its turn. `values` fill its `:names` in order.
    void execute(QString sql, SqlRow values = {});
    QString next_id(std::string_view table);

    /// Writes what is still waiting. False leaves the first error in the transaction.
    [[nodiscard]] bool finish();
    /// How many groups of rows, each sent as one statement, and statements of their own have been sent.
    std::size_t groups_sent() const { return groups_sent_; }

private:
    static constexpr std::size_t no_group = ~std::size_t();

    struct Table;
    /// A column that holds the id of a record of another table, or of its own.
    struct Reference {
        std::size_t field;
        const Table* table;
    };
    /// Rows of a table with the same columns.
    struct Shape {
        std::vector<std::string_view> columns;
        std::shared_ptr<const SqlInsertion> insertion;
        /// The columns that hold ids of records.
        std::vector<Reference> references;
        /// The last of `groups_` that holds rows of `insertion`.
        std::size_t group = no_group;
    };
    struct Table {
        QStringList unused_ids;
        qsizetype ids_drawn = 0;
        /// The columns that hold ids of records and their tables, read from the database with the first row.
        std::vector<std::pair<QString, const Table*>> keys;
        bool keys_read = false;
        /// Each set of columns that rows have had, and the one used last.
        std::vector<Shape> shapes;
        std::size_t last_shape = 0;
        /// The group of each waiting record.
        QHash<QString, std::size_t> waiting;
    };
    /// Waiting rows of one insertion, or statements of their own.
    struct Group {
        std::shared_ptr<const SqlInsertion> insertion;
        std::vector<SqlBatch::Entry> entries;
    };

    Table& table_named(std::string_view name);
    /// Reads which columns of the table hold ids of records, and of which tables.
    void read_keys(std::string_view name, Table& table);
    /// `id` is that of a record.
    void add(std::string_view table, Fields fields, const std::optional<QString>& id);
    Shape& shape_of(std::string_view name, Table& table, const Fields& fields);
    /// The tables of the records that the values name in groups after the shape's.
    static std::vector<const Table*> tables_named_later(const Shape& shape, const Fields& fields);
    /// Gives each table's rows a new group after those of `moved`, which had to leave the group `place` for
    /// records of the `later` tables: in their order, but with the `later` tables moved before `moved`.
    void reopen_after_move(const Shape& moved, std::size_t place, const std::vector<const Table*>& later);
    /// A new group at the end for each, in this order, before which no row may join a group.
    void reopen(const std::vector<Shape*>& order);
    /// `group`, or a new one at the end.
    std::size_t take(std::size_t group, std::shared_ptr<const SqlInsertion> insertion, SqlBatch::Entry entry);
    void flush();

    Transaction& database_;
    QDate today_;
    std::map<std::string, Table, std::less<>> tables_;
    std::vector<Group> groups_;
    /// Rows join no group before this one, which holds a row or statement that keeps its turn, or a record
    /// that could not join the rows of its table.
    std::size_t first_open_group_ = 0;
    std::size_t waiting_ = 0;
    std::size_t groups_sent_ = 0;
    bool failed_ = false;
};

} // namespace riri
