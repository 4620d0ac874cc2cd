#pragma once

#include "runtime/value/compact_value.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace riri {

enum class Dbms { SQLite, PostgreSQL };

/// Where a database is and how to log in to it.
struct ConnectionSettings {
    /// "SQLite" or "PostgreSQL", in any case.
    QString dbms;
    /// The SQLite file, which must exist (an empty file is an empty database), or the PostgreSQL database.
    QString database;
    QString login;
    /// Empty lets the driver use its own source, such as ~/.pgpass.
    QString password;
    /// "host" or "host:port".
    QString server;
    /// PostgreSQL: further "key=value" connection options. SQLite: the file, if `database` is empty.
    QString parameters;
};

/// Why a statement failed, told by the driver's code and never by its wording.
enum class SqlError {
    None,
    UniqueKey,
    ForeignKey,
    NotNull,
    /// A value is too long or too large for its column, or fails a CHECK.
    DoesNotFit,
    /// Another connection held the data for too long.
    Busy,
    /// Also: never connected.
    ConnectionLost,
    Other,
};

/// The values of one row, in the order of the SELECT list.
using SqlRow = std::vector<Value>;
/// Is given each row in turn and may move from it. False ends the reading early, which is no error.
using SqlRowReader = std::function<bool(SqlRow&)>;
/// A row as a large store keeps it, read without making a `Value` of each cell first.
using CompactRow = std::vector<CompactValue>;
using CompactRowReader = std::function<bool(CompactRow&)>;

struct SqlColumn {
    QString name;
    /// Null where the database cannot tell, as for a computed column on SQLite.
    Value::Kind kind = Value::Kind::Null;
    /// The declared characters of a text or digits of a decimal; 0 if there are none.
    int length = 0;
    /// The declared places of a decimal.
    std::optional<int> places;
};

/// What stands for `:name` in a statement. Names ignore case, and one that is not used does no harm.
struct SqlArgument {
    QString name;
    Value value;
};
using SqlArguments = std::vector<SqlArgument>;

/// Where a batch inserts rows: a table and the columns that each row fills, in order.
class SqlInsertion {
public:
    /// The names are the caller's own, never a clerk's. `cells` tells, for each column, which of a kept row's
    /// cells fills it, for rows that are given as a store keeps them.
    SqlInsertion(QString table, QStringList columns, std::vector<int> cells = {});

    const QString& table() const { return table_; }
    const QStringList& columns() const { return columns_; }
    const std::vector<int>& cells() const { return cells_; }
    /// The INSERT of a single row.
    const QString& sql() const { return sql_; }

    friend bool operator==(const SqlInsertion& left, const SqlInsertion& right) {
        return left.table_ == right.table_ && left.columns_ == right.columns_;
    }

private:
    QString table_;
    QStringList columns_;
    std::vector<int> cells_;
    QString sql_;
};

/// Many writing statements that go to the database in one exchange, in the order in which they were added.
class SqlBatch {
public:
    struct Entry {
        QString sql;
        SqlRow values;
        /// Set for a row that `insert` added. Neighbouring rows of the same insertion go to the database as
        /// it loads many rows fastest, and each is still answered on its own.
        std::shared_ptr<const SqlInsertion> insertion;
        /// In the place of `values`, the cells of a row that its store keeps until the batch has run.
        const CompactValue* cells = nullptr;
    };

    /// `values` fill the statement's `:names` in the order in which each first appears.
    void add(QString sql, SqlRow values) { entries_.push_back({std::move(sql), std::move(values), {}}); }
    /// A row of `into`'s columns.
    void insert(const std::shared_ptr<const SqlInsertion>& into, SqlRow values) {
        entries_.push_back({into->sql(), std::move(values), into});
    }
    /// A row of `into`'s columns, bound straight from the cells that `into` names, with no list of values.
    void insert(const std::shared_ptr<const SqlInsertion>& into, const CompactValue* cells) {
        entries_.push_back({into->sql(), {}, into, cells});
    }
    const std::vector<Entry>& entries() const { return entries_; }
    void reserve(std::size_t entries) { entries_.reserve(entries); }

private:
    std::vector<Entry> entries_;
};

struct BatchResult {
    bool succeeded = false;
    /// The index in `entries()` of the statement that was refused, if the failure lay with one.
    std::optional<std::size_t> failed_entry;
    /// How many rows each statement touched, up to the one that failed. 0 tells a stale update.
    std::vector<std::int64_t> affected;

    explicit operator bool() const { return succeeded; }
};

} // namespace riri
