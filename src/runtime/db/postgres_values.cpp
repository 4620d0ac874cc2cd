/*
 * Chooses PostgreSQL types for outgoing values, lays the values out as libpq takes them, and turns
 * the text that comes back into values. `types_of`, `serves` and `bindings_to_try` decide how a
 * statement is prepared, and `Parameters` fills the chosen binding from a row. On the way back
 * `columns_of` gives each column a kind, by which `RowReading` reads its cells.
 */
#include "runtime/db/postgres_values.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace riri::db::postgres {
namespace {

using Kind = Value::Kind;

/// Text is left open, so that it takes the type of whatever it meets.
Oid type_of(const Value& value) {
    // An empty value says nothing of its type, so it is told apart from an open one: `serves` lets
    // it join any variant.
    if (value.is_empty())
        return any_type;
    switch (value.kind()) {
    case Kind::Integer:
        // 2147483647 goes as int4 and 2147483648 as int8, so one placeholder can lead to two
        // variants.
        return std::in_range<std::int32_t>(value.integer()) ? type::int4 : type::int8;
    case Kind::Decimal:
        return type::numeric;
    case Kind::Date:
    case Kind::DateTime:
        return type::timestamp;
    case Kind::Blob:
        return type::bytea;
    default:
        return type::open;
    }
}

Kind kind_of(Oid oid) {
    switch (oid) {
    case type::boolean:
    case type::int2:
    case type::int4:
    case type::int8:
        return Kind::Integer;
    case type::float4:
    case type::float8:
    case type::numeric:
        return Kind::Decimal;
    case type::date:
        return Kind::Date;
    case type::time:
        return Kind::Time;
    case type::timestamp:
    case type::timestamptz:
        return Kind::DateTime;
    case type::bytea:
        return Kind::Blob;
    default:
        return Kind::Text;
    }
}

Value read(std::string_view text, Kind kind) {
    const auto unicode = [text] { return QString::fromUtf8(text.data(), std::ssize(text)); };
    switch (kind) {
    case Kind::Integer: {
        // A boolean arrives as "t" or "f". `from_chars` leaves the number alone if it finds no
        // digits, so "t" stays 1, "f" stays 0, and "42" becomes 42.
        std::int64_t whole = text == "t";
        std::from_chars(text.data(), text.data() + text.size(), whole);
        return whole;
    }
    case Kind::Decimal:
        return Decimal::parse(text);
    case Kind::Date:
        return parse_date(unicode());
    case Kind::Time:
        return parse_time(unicode());
    case Kind::DateTime:
        // Fractions of a second and the zone are cut off: "2024-05-01 10:20:30.25+08" is read as
        // "2024-05-01 10:20:30".
        return stored_moment(text.substr(0, std::strlen("yyyy-mm-dd hh:mm:ss")));
    case Kind::Blob:
        // Expects the hex form, in which the bytes of "Hi" arrive as "\x4869".
        text.remove_prefix(std::strlen("\\x"));
        return Value::blob(QByteArray::fromHex(QByteArray::fromRawData(text.data(), std::ssize(text))));
    default:
        return unicode();
    }
}

enum class Leniency {
    /// One parameter for each name, as an expression that is repeated in GROUP BY needs it.
    None,
    /// One for each slot, so that a name may meet columns of several types.
    Separate,
    /// And the server chooses the types, so that a number may meet a text.
    Untyped,
};

// For a name of type int4 in two slots, `None` gives parameters {0, 0} and names {0}, while the
// others give {0, 1} and {0, 0}. A null test has its own parameter even under `None`.
Binding binding(const ParsedSql& sql, const Types& types, Leniency leniency) {
    Binding made;
    QHash<qsizetype, qsizetype> parameter_of_name;
    for (const auto& [name, null_test] : sql.slots()) {
        const bool shared = leniency == Leniency::None && !null_test;
        if (shared && parameter_of_name.contains(name)) {
            made.parameters.push_back(parameter_of_name[name]);
            continue;
        }
        if (shared)
            parameter_of_name[name] = std::ssize(made.names);
        // A blob keeps its type even when the rest are untyped, because it is sent in binary and
        // the server would read those bytes by whatever type it chose.
        const bool left_open =
            types[name] == any_type || (leniency == Leniency::Untyped && types[name] != type::bytea);
        const Oid oid = left_open ? type::open : types[name];
        made.parameters.push_back(std::ssize(made.names));
        made.names.push_back(name);
        // A bare null test gives the server nothing to infer a type from, and it would refuse an
        // open parameter there.
        made.types.push_back(null_test && oid == type::open ? type::text : oid);
    }
    return made;
}

} // namespace

Types types_of(const SqlRow& values) {
    Types types(values.size());
    std::ranges::transform(values, types.begin(), type_of);
    return types;
}

// The test runs one way: (int4, numeric) serves (int4, null), but (int4, null) does not serve
// (int4, numeric).
bool serves(const Types& prepared, const Types& given) {
    return std::ranges::equal(prepared, given,
                              [](Oid have, Oid need) { return need == have || need == any_type; });
}

std::vector<Binding> bindings_to_try(const ParsedSql& sql, const Types& types) {
    std::vector<Binding> bindings;
    for (const auto leniency : {Leniency::None, Leniency::Separate, Leniency::Untyped})
        bindings.push_back(binding(sql, types, leniency));
    // Equal bindings would only repeat a refused attempt. One int4 name used once leaves two:
    // typed and untyped. Looking at neighbours is enough, for if the first and last are equal, so
    // is the middle one.
    bindings.erase(std::unique(bindings.begin(), bindings.end()), bindings.end());
    return bindings;
}

// `starts` points into the arrays that `bytes_` owns, so this object must live until libpq has
// taken the values.
Parameters::Parameters(const Binding& binding, const SqlRow& values) {
    bytes_.reserve(binding.names.size());
    starts.reserve(binding.names.size());
    lengths.reserve(binding.names.size());
    formats.reserve(binding.names.size());
    for (const qsizetype name : binding.names) {
        const Value& value = values[name];
        const bool binary = value.kind() == Kind::Blob;
        const QByteArray& bytes = bytes_.emplace_back(binary ? value.bytes() : stored_text(value));
        // A null pointer is how libpq is told of null; an empty text has a pointer and length 0.
        // libpq heeds the lengths only for binary values.
        starts.push_back(value.is_empty() ? nullptr : bytes.constData());
        lengths.push_back(int(bytes.size()));
        formats.push_back(binary);
    }
}

std::vector<SqlColumn> columns_of(const PGresult* result) {
    constexpr int modifier_offset = 4;
    std::vector<SqlColumn> columns;
    for (int index = 0; index < PQnfields(result); ++index) {
        const Oid oid = PQftype(result, index);
        // The server adds 4 to a declared size and reports -1 for none. numeric(10,2) comes as
        // 655366, which less 4 is 10 << 16 | 2; varchar(20) comes as 24. Without a size the result
        // is negative and the column's length stays unset.
        const int size = PQfmod(result, index) - modifier_offset;
        SqlColumn column{QString::fromUtf8(PQfname(result, index)), kind_of(oid)};
        if (size >= 0 && oid == type::numeric) {
            column.length = size >> 16;
            column.places = size & 0xffff;
        } else if (size >= 0 && (oid == type::varchar || oid == type::bpchar)) {
            column.length = size;
        }
        columns.push_back(column);
    }
    return columns;
}

template <class Row>
bool RowReading<Row>::take(const PGresult* result) {
    // The columns are worked out from the first result and kept, since in single-row mode each row
    // is a result of its own.
    if (columns_.empty()) {
        columns_ = columns_of(result);
        texts_.resize(columns_.size());
    }
    for (int index = 0; index < PQntuples(result); ++index) {
        row_.clear();
        row_.reserve(columns_.size());
        for (int column = 0; column < std::ssize(columns_); ++column) {
            const std::string_view text(PQgetvalue(result, index, column),
                                        PQgetlength(result, index, column));
            const Kind kind = columns_[column].kind;
            // libpq gives an empty text for null too, so only empty cells need the second
            // question.
            if (text.empty() && PQgetisnull(result, index, column)) {
                row_.emplace_back();
                continue;
            }
            if constexpr (std::is_same_v<Row, CompactRow>)
                if (kind == Kind::Text) {
                    row_.push_back(compact_text(texts_[column], text));
                    continue;
                }
            row_.emplace_back(texts_[column].value_of(text, [&] { return read(text, kind); }));
        }
        // The row at which the reader stops is counted as well, since it was given.
        ++rows_;
        if (!reader_(row_))
            return false;
    }
    return true;
}

// The header declares these as extern, so another type of row needs its own line here and there.
template class RowReading<SqlRow>;
template class RowReading<CompactRow>;

} // namespace riri::db::postgres
