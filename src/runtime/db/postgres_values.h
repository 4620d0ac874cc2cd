#pragma once

#include "runtime/db/column_texts.h"
#include "runtime/db/driver.h"

#include <libpq-fe.h>

/// How values go to PostgreSQL and come back.
namespace riri::db::postgres {

/// A type for each name of a statement.
using Types = std::vector<Oid>;
/// That of null.
constexpr Oid any_type = ~Oid();

/// The server's numbers for its types.
namespace type {
constexpr Oid open = 0, boolean = 16, bytea = 17, int8 = 20, int2 = 21, int4 = 23, text = 25, float4 = 700,
              float8 = 701, bpchar = 1042, varchar = 1043, date = 1082, time = 1083, timestamp = 1114,
              timestamptz = 1184, numeric = 1700;
}

Types types_of(const SqlRow& values);
/// Whether a statement that was prepared for one set of types takes values of another.
bool serves(const Types& prepared, const Types& given);

/// One way of putting a statement's placeholders to the server.
struct Binding {
    /// For each slot, its parameter.
    std::vector<qsizetype> parameters;
    /// For each parameter, the name that fills it, and its type.
    std::vector<qsizetype> names;
    Types types;

    friend bool operator==(const Binding&, const Binding&) = default;
};

/// PostgreSQL fixes each parameter's type when it prepares a statement, and refuses mixtures that SQLite
/// takes. These are the ways to try, from the most exact to the most lenient.
std::vector<Binding> bindings_to_try(const ParsedSql& sql, const Types& types);

/// The arrays in which libpq takes a statement's values.
class Parameters {
public:
    Parameters(const Binding& binding, const SqlRow& values);

    int count() const { return int(starts.size()); }

    std::vector<const char*> starts;
    std::vector<int> lengths;
    std::vector<int> formats;

private:
    std::vector<QByteArray> bytes_;
};

std::vector<SqlColumn> columns_of(const PGresult* result);

/// Gives a reader the rows of a statement's results, which may come one at a time: as values, or as a
/// large store keeps them, whose texts are made straight from the bytes that arrive.
template <class Row>
class RowReading {
public:
    explicit RowReading(const std::function<bool(Row&)>& reader) : reader_(reader) {}

    /// Whether the reader wants more rows.
    bool take(const PGresult* result);
    /// How many rows the reader was given.
    std::int64_t rows() const { return rows_; }

private:
    const std::function<bool(Row&)>& reader_;
    std::vector<SqlColumn> columns_;
    /// A compact row shares one kept copy of a text that repeats down a column.
    std::vector<std::conditional_t<std::is_same_v<Row, CompactRow>, CompactColumnTexts, ColumnTexts>> texts_;
    Row row_;
    std::int64_t rows_ = 0;
};

extern template class RowReading<SqlRow>;
extern template class RowReading<CompactRow>;

/// Creates the functions that transaction.h lists.
extern const char* const functions_script;

} // namespace riri::db::postgres
