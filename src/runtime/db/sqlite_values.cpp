#include "runtime/db/sqlite_values.h"

#include "runtime/db/driver.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace riri::db::sqlite {
namespace {

using Kind = Value::Kind;

constexpr std::pair<const char*, Kind> declared_kinds[] = {
    {"VARCHAR", Kind::Text},       {"CHAR", Kind::Text},       {"TEXT", Kind::Text},
    {"INTEGER", Kind::Integer},    {"BIGINT", Kind::Integer},  {"SMALLINT", Kind::Integer},
    {"NUMERIC", Kind::Decimal},    {"DECIMAL", Kind::Decimal}, {"DATE", Kind::Date},
    {"TIMESTAMP", Kind::DateTime}, {"TIME", Kind::Time},       {"BYTEA", Kind::Blob},
    {"BLOB", Kind::Blob},
};

/// `type` is what the table declares, such as "NUMERIC(12,2)".
SqlColumn declared_column(const char* name, QByteArray type) {
    SqlColumn column{QString::fromUtf8(name)};
    const auto parts = type.replace('(', ',').replace(')', ' ').toUpper().split(',');
    const QByteArray type_name = parts[0].trimmed();
    for (const auto& [declared, kind] : declared_kinds)
        if (type_name == declared)
            column.kind = kind;
    column.length = parts.value(1).trimmed().toInt();
    if (column.kind == Kind::Decimal && column.length > 0)
        column.places = parts.value(2).trimmed().toInt();
    return column;
}

/// Any decimal of up to 15 digits comes back from its nearest double; what lies beyond them is noise.
std::optional<Decimal> exact_digits(double number) {
    // Nearly all are amounts, which need no detour through a text.
    constexpr double most_cents = 1e15;
    if (const double cents = std::round(number * 100); std::abs(cents) < most_cents && cents / 100 == number)
        return Decimal::scaled(static_cast<std::int64_t>(cents), 2).normalized();
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::general,
                                       std::numeric_limits<double>::digits10);
    return Decimal::parse(std::string_view(text, written.ptr));
}

Value with_declared_places(std::optional<Decimal> number, const SqlColumn& column) {
    return number && column.places ? number->rounded(*column.places) : number;
}

std::string_view text_of(sqlite3_value* stored) {
    const auto* start = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    return {start, static_cast<std::size_t>(sqlite3_value_bytes(stored))};
}

Value read_text(std::string_view stored, Kind declared) {
    if (declared != Kind::Text)
        if (const auto moment = stored_moment(stored))
            return declared == Kind::Date ? Value(moment->date) : Value(*moment);
    Value text = QString::fromUtf8(stored.data(), std::ssize(stored));
    switch (declared) {
    case Kind::Date:
        return text.date();
    case Kind::DateTime:
        return text.date_time();
    case Kind::Time:
        return text.time();
    default:
        return text;
    }
}

/// Without places, so that a text column gets "5" and not "5.0".
std::optional<std::int64_t> whole_number(const Value& number) {
    const std::int64_t whole = number.integer();
    return number == Value(whole) ? std::optional(whole) : std::nullopt;
}

} // namespace

int bind(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.is_empty())
        return sqlite3_bind_null(statement, position);
    if (value.is_number()) {
        const auto whole = whole_number(value);
        return whole ? sqlite3_bind_int64(statement, position, *whole)
                     : sqlite3_bind_double(statement, position, value.decimal().to_double());
    }
    if (const auto* blob = value.get_if<QByteArray>())
        return sqlite3_bind_blob64(statement, position, blob->constData(), blob->size(), SQLITE_TRANSIENT);
    const QByteArray text = stored_text(value);
    return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

void set_result(sqlite3_context* call, const Value& value) {
    if (value.is_null())
        sqlite3_result_null(call);
    else if (!value.is_number())
        sqlite3_result_text(call, stored_text(value).constData(), -1, SQLITE_TRANSIENT);
    else if (const auto whole = whole_number(value))
        sqlite3_result_int64(call, *whole);
    else
        sqlite3_result_double(call, value.decimal().to_double());
}

std::vector<SqlColumn> columns_of(sqlite3_stmt* statement) {
    std::vector<SqlColumn> columns;
    for (int index = 0; index < sqlite3_column_count(statement); ++index)
        columns.push_back(declared_column(sqlite3_column_name(statement, index),
                                          sqlite3_column_decltype(statement, index)));
    return columns;
}

Value read(sqlite3_value* stored, const SqlColumn& column) {
    switch (sqlite3_value_type(stored)) {
    case SQLITE_INTEGER: {
        const std::int64_t whole = sqlite3_value_int64(stored);
        return column.kind == Kind::Decimal ? with_declared_places(Decimal(whole), column) : Value(whole);
    }
    case SQLITE_FLOAT:
        return with_declared_places(exact_digits(sqlite3_value_double(stored)), column);
    case SQLITE_TEXT:
        return read_text(text_of(stored), column.kind);
    case SQLITE_BLOB: {
        const auto* start = static_cast<const char*>(sqlite3_value_blob(stored));
        return Value::blob(QByteArray(start, sqlite3_value_bytes(stored)));
    }
    default:
        return {};
    }
}

namespace {

template <class Row, class Texts>
void read_cells(sqlite3_stmt* statement, std::span<const SqlColumn> columns, std::span<Texts> texts,
                Row& row) {
    row.clear();
    row.reserve(columns.size());
    for (int index = 0; index < std::ssize(columns); ++index) {
        sqlite3_value* stored = sqlite3_column_value(statement, index);
        if (sqlite3_value_type(stored) != SQLITE_TEXT) {
            row.emplace_back(read(stored, columns[index]));
            continue;
        }
        const std::string_view text = text_of(stored);
        if constexpr (std::is_same_v<Row, CompactRow>)
            if (columns[index].kind == Kind::Text) {
                row.push_back(compact_text(texts[index], text));
                continue;
            }
        row.emplace_back(texts[index].value_of(text, [&] { return read_text(text, columns[index].kind); }));
    }
}

} // namespace

void read_row(sqlite3_stmt* statement, std::span<const SqlColumn> columns, std::span<ColumnTexts> texts,
              SqlRow& row) {
    read_cells(statement, columns, texts, row);
}

void read_row(sqlite3_stmt* statement, std::span<const SqlColumn> columns,
              std::span<CompactColumnTexts> texts, CompactRow& row) {
    read_cells(statement, columns, texts, row);
}

} // namespace riri::db::sqlite
