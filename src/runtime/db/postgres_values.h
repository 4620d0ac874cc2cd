#pragma once

#include "runtime/db/column_texts.h"
#include "runtime/db/driver.h"

#include <QStringEncoder>

#include <libpq-fe.h>

/// How values go to PostgreSQL and come back.
namespace riri::db::postgres {

/// A type for each name of a statement.
using Types = std::vector<Oid>;
/// That of null.
constexpr Oid any_type = ~Oid();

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

/// Rows in the binary form in which COPY takes them: the server reads each value as it is held, without
/// parsing a text made of it.
class CopyData {
public:
    /// Begins with the header.
    CopyData();

    /// Whether a column of this type can be given its values so.
    static bool takes(Oid column);
    /// False, with nothing of the row written, where a value is of a kind that the server would convert, so
    /// that the rows must go as statements to come out the same.
    bool add(const SqlRow& values, const Types& columns);
    /// Adds the trailer.
    void end();

    /// What is still to be sent.
    QByteArray& bytes() { return bytes_; }

private:
    bool add_value(const Value& value, Oid column);
    void add_text(QStringView text);
    /// False for a number that would take more digits than any column has.
    bool add_number(const Decimal& number);

    QByteArray bytes_;
    QStringEncoder utf8_{QStringEncoder::Utf8};
};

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
