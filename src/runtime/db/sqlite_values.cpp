/*
 * Carries values between the program and SQLite in both directions. On the way in, a whole number
 * becomes an integer and any other number a double, while dates and texts become UTF-8; the free
 * `bind` lets SQLite copy the bytes, and HeldValues keeps them in chunks of its own until
 * `release`. On the way out, the type that SQLite reports for a cell picks the path, and the
 * declared kind and places found by `columns_of` shape the result. The two row readers share one
 * template, which has shortcuts for compact rows and falls back to `read`.
 */
#include "runtime/db/sqlite_values.h"

#include "runtime/db/driver.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

namespace riri::db::sqlite {
namespace {

using Kind = Value::Kind;

// Compared with the whole upper-case name before the parenthesis, so a type that is not listed
// leaves the column with the kind it started with.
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
    // "numeric(12,2)" becomes "NUMERIC,12,2 " and splits into "NUMERIC", "12" and "2 ", which is
    // why each part is trimmed. An empty type still splits into one empty part, so `parts[0]`
    // exists.
    const auto parts = type.replace('(', ',').replace(')', ' ').toUpper().split(',');
    const QByteArray type_name = parts[0].trimmed();
    for (const auto& [declared, kind] : declared_kinds)
        if (type_name == declared)
            column.kind = kind;
    // A part that is missing reads as 0, so plain "TEXT" has length 0. Places are set only where a
    // precision was given: "NUMERIC(12)" gets 0 places, while plain "NUMERIC" sets none and its
    // numbers are not rounded.
    column.length = parts.value(1).trimmed().toInt();
    if (column.kind == Kind::Decimal && column.length > 0)
        column.places = parts.value(2).trimmed().toInt();
    return column;
}

/// The cents of a double that is an amount, which needs no detour through a text.
std::optional<std::int64_t> cents_of(double number) {
    // Below this bound the cents are exact in a double and fit the integer. Dividing back proves
    // that nothing was lost: 12.34 gives 1234, and 1234 / 100 is the same double again, but 0.125
    // rounds to 13 cents, and 0.13 is another number. NaN and the infinities fail the comparison
    // and give none.
    constexpr double most_cents = 1e15;
    const double cents = std::round(number * 100);
    return std::abs(cents) < most_cents && cents / 100 == number
               ? std::optional(static_cast<std::int64_t>(cents))
               : std::nullopt;
}

/// Any decimal of up to 15 digits comes back from its nearest double; what lies beyond them is noise.
std::optional<Decimal> exact_digits(double number) {
    // Nearly all are amounts.
    if (const auto cents = cents_of(number))
        return Decimal::scaled(*cents, 2).normalized();
    // Fifteen digits drop the noise of binary arithmetic: 0.1 + 0.2 is held as
    // 0.30000000000000004, fails the test for cents, and is written here as "0.3". With sign,
    // point and exponent such a text stays well within the buffer.
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::general,
                                       std::numeric_limits<double>::digits10);
    return Decimal::parse(std::string_view(text, written.ptr));
}

// A computed column declares no places, and its number passes through unrounded.
Value with_declared_places(std::optional<Decimal> number, const SqlColumn& column) {
    return number && column.places ? number->rounded(*column.places) : number;
}

// The text is asked for before its size, because the call may convert the value and so change the
// number of bytes. The view borrows SQLite's memory: use or copy it before the statement steps on.
std::string_view text_of(sqlite3_value* stored) {
    const auto* start = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    return {start, static_cast<std::size_t>(sqlite3_value_bytes(stored))};
}

// In a column of any kind but Text, a text in the stored form of a moment is recognised first, and
// a Date column then keeps only its day. A text in another form goes through the conversions of
// Value below. A Text column keeps "2011-03-01 00:00:00" as the characters it is.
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
    // The comparison does the deciding: whatever integer comes out of 5.5, it is not equal to 5.5,
    // so there is none.
    const std::int64_t whole = number.integer();
    return number == Value(whole) ? std::optional(whole) : std::nullopt;
}

// The index is the exponent, from 0 to 19. The last entry is the largest power of ten that 64
// unsigned bits can hold.
constexpr std::uint64_t powers_of_ten[] = {1,
                                           10,
                                           100,
                                           1'000,
                                           10'000,
                                           100'000,
                                           1'000'000,
                                           10'000'000,
                                           100'000'000,
                                           1'000'000'000,
                                           10'000'000'000,
                                           100'000'000'000,
                                           1'000'000'000'000,
                                           10'000'000'000'000,
                                           100'000'000'000'000,
                                           1'000'000'000'000'000,
                                           10'000'000'000'000'000,
                                           100'000'000'000'000'000,
                                           1'000'000'000'000'000'000,
                                           10'000'000'000'000'000'000U};

using NativeNumber = std::variant<std::int64_t, double>;

/// An amount has few digits, and is told apart without the arithmetic library. A coefficient below 2^53 and
/// a power of ten up to 10^19 are exact doubles, and their quotient is rounded once, to the double nearest
/// to the decimal, as the library's conversion rounds it. None for a number that needs the library.
std::optional<NativeNumber> native_amount(const std::optional<Decimal::Parts>& parts) {
    // The lower bound keeps the index within the table, and a positive exponent is left to the
    // caller's slower ways.
    if (parts && parts->exponent <= 0 && parts->exponent > -std::ssize(powers_of_ten)) {
        const std::uint64_t scale = powers_of_ten[-parts->exponent];
        // 12.00, held as 1200 with exponent -2, divides by 100 without remainder and becomes the
        // integer 12. 12.34 leaves a remainder of 34 and goes on to the double.
        const std::uint64_t whole = parts->coefficient / scale;
        // The negative side reaches one further, to 2^63. Negating while still unsigned lets that
        // smallest integer through without signed overflow.
        const std::uint64_t most = parts->negative ? std::uint64_t(1) << 63 : INT64_MAX;
        if (parts->coefficient % scale == 0 && whole <= most)
            return parts->negative ? std::int64_t(0 - whole) : std::int64_t(whole);
        constexpr std::uint64_t exact_in_double = std::uint64_t(1) << 53;
        if (parts->coefficient < exact_in_double) {
            // A zero has left as an integer above, so no negative zero is made here.
            const double magnitude = double(parts->coefficient) / double(scale);
            return parts->negative ? -magnitude : magnitude;
        }
    }
    return std::nullopt;
}

/// An amount of a column of two places or more straight from the integer or double that SQLite holds, as
/// compact as `read` would make it once it is kept; none for any other value.
std::optional<CompactValue> compact_amount(sqlite3_value* stored, int type, const SqlColumn& column) {
    // With fewer than two places the cents might need rounding, which `read` does. The upper bound
    // keeps the scale within the table of powers.
    if (column.kind != Kind::Decimal || !column.places || *column.places < 2 ||
        *column.places >= std::ssize(powers_of_ten))
        return std::nullopt;
    std::optional<std::int64_t> digits;
    int scale = *column.places;
    if (type == SQLITE_INTEGER) {
        digits = sqlite3_value_int64(stored);
    } else if (type == SQLITE_FLOAT) {
        digits = cents_of(sqlite3_value_double(stored));
        // The cents already carry two of the places. In a NUMERIC(12,4) column 12.5 gives 1250
        // cents and a scale of 2, hence the coefficient 125000 with exponent -4; the integer 7
        // keeps the scale of 4 and becomes 70000.
        scale -= 2;
    }
    if (!digits)
        return std::nullopt;
    // Negated as unsigned, since the smallest 64-bit integer has no positive counterpart.
    const auto magnitude =
        *digits < 0 ? 0 - static_cast<std::uint64_t>(*digits) : static_cast<std::uint64_t>(*digits);
    const std::uint64_t power = powers_of_ten[scale];
    // Tested by division before multiplying, because the product itself would wrap around
    // unnoticed. A number too large for this form goes through `read` instead.
    if (magnitude > UINT64_MAX / power)
        return std::nullopt;
    return CompactValue::amount(
        {.negative = *digits < 0, .coefficient = magnitude * power, .exponent = -*column.places});
}

/// The form in which SQLite is given a number: a whole one as an integer, any other as its nearest double.
NativeNumber native_number(const Value& number) {
    // The cheap ways come first. `whole_number` then catches whole numbers that `native_amount`
    // passes over, such as one with a positive exponent, so that they too are stored as integers.
    if (const auto* whole = number.get_if<std::int64_t>())
        return *whole;
    if (const auto amount = native_amount(number.decimal().parts()))
        return *amount;
    if (const auto whole = whole_number(number))
        return *whole;
    return number.decimal().to_double();
}

int bind_native(sqlite3_stmt* statement, int position, const NativeNumber& native) {
    if (const auto* whole = std::get_if<std::int64_t>(&native))
        return sqlite3_bind_int64(statement, position, *whole);
    return sqlite3_bind_double(statement, position, std::get<double>(native));
}

int bind_number(sqlite3_stmt* statement, int position, const Value& number) {
    return bind_native(statement, position, native_number(number));
}

/// Writes the text's UTF-8 if it is ASCII without NUL, which is then the same as its bytes; false for any
/// other text.
bool put_ascii(const QString& text, char* bytes) {
    // The buffer must have room for `text.size()` bytes, and part of it may already be written
    // when the answer is false.
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (units[index] == 0 || units[index] >= 0x80)
            return false;
        bytes[index] = char(units[index]);
    }
    return true;
}

} // namespace

int bind(sqlite3_stmt* statement, int position, const Value& value) {
    // Tested first, so that whatever counts as empty is stored as null and reaches none of the
    // branches below.
    if (value.is_empty())
        return sqlite3_bind_null(statement, position);
    if (value.is_number())
        return bind_number(statement, position, value);
    if (const auto* blob = value.get_if<QByteArray>())
        return sqlite3_bind_blob64(statement, position, blob->constData(), blob->size(), SQLITE_TRANSIENT);
    // This array ends with the call, so SQLite is told to make its own copy.
    const QByteArray text = stored_text(value);
    return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int HeldValues::bind(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.is_empty())
        return sqlite3_bind_null(statement, position);
    if (value.is_number())
        return bind_number(statement, position, value);
    // SQLITE_STATIC promises that the bytes stay put while they are bound, so they are first
    // copied into a chunk; the caller's value may go away at once.
    if (const auto* blob = value.get_if<QByteArray>())
        return sqlite3_bind_blob64(statement, position, held(*blob).data(), blob->size(), SQLITE_STATIC);
    std::optional<std::string_view> text;
    if (const auto* characters = value.get_if<QString>()) {
        const auto size = std::size_t(characters->size());
        // ASCII takes one byte for each UTF-16 unit, so the size is known beforehand and no array
        // is made in between. If another character turns up, the room stays taken until `release`,
        // and the text is converted and placed again below.
        if (char* room = place(size); put_ascii(*characters, room))
            text = std::string_view(room, size);
    } else if (value.is_date()) {
        // The rows of a save mostly share their moments.
        const DateTime moment = value.date_time();
        // A row with the same moment as the one before binds the same bytes again. The view
        // remains good because chunks do not move their contents.
        if (!last_moment_ || last_moment_->first != moment)
            last_moment_ = {moment, held(stored_text(value))};
        text = last_moment_->second;
    }
    if (!text)
        text = held(stored_text(value));
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
}

int HeldValues::bind(sqlite3_stmt* statement, int position, const CompactValue& cell) {
    if (cell.is_null())
        return sqlite3_bind_null(statement, position);
    // Ids and codes are bound from the cell itself, which outlasts the statement's run.
    if (const auto text = cell.held_text();
        text && !text->empty() && text->find('\0') == std::string_view::npos)
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    // A cell that holds no decimal gives no parts and falls through to the next test.
    if (const auto amount = native_amount(cell.held_decimal()))
        return bind_native(statement, position, *amount);
    // The rows of a save mostly share their moments, which are told apart as they are kept.
    if (const Kind kind = cell.kind(); kind == Kind::Date || kind == Kind::DateTime) {
        if (!last_cell_moment_ || !last_cell_moment_->first.is_same(cell))
            last_cell_moment_ = {cell, held(stored_text(cell.value()))};
        const std::string_view text = last_cell_moment_->second;
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // What is left, such as an empty text or one with a NUL in it, takes the longer way. The value
    // made here is a temporary, which is fine because the other overload copies texts and blobs
    // into the chunks.
    return bind(statement, position, cell.value());
}

void HeldValues::release() {
    for (std::string& chunk : chunks_)
        chunk.clear();
    // These views point into the chunks just emptied. Kept, they would bind bytes that the next
    // rows write over.
    last_moment_.reset();
    last_cell_moment_.reset();
}

char* HeldValues::place(std::size_t size) {
    // Only the last chunk is filled. With 50,000 of 65,536 bytes used, a text of 20,000 does not
    // fit the 15,536 left and goes to another chunk; the rest stays unused until `release`. A text
    // larger than `chunk_size` gets a chunk of its own size.
    if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < size) {
        // A chunk never grows, so that what it holds stays where it was bound.
        const auto free = std::ranges::find_if(
            chunks_, [size](const std::string& chunk) { return chunk.empty() && chunk.capacity() >= size; });
        // A chunk emptied by `release` still has its memory and is used again. Swapping strings of
        // this size exchanges their buffers and moves no bytes, so earlier bindings stay valid, as
        // they do when the vector itself grows.
        if (free != chunks_.end())
            std::iter_swap(free, chunks_.end() - 1);
        else
            chunks_.emplace_back().reserve(std::max(size, chunk_size));
    }
    std::string& chunk = chunks_.back();
    const std::size_t start = chunk.size();
    // This stays within the reserved capacity, so the string does not reallocate.
    chunk.resize(start + size);
    return chunk.data() + start;
}

// Even no bytes at all get a real address, since SQLite would take a null pointer for a null
// value.
std::string_view HeldValues::held(const QByteArray& bytes) {
    char* room = place(std::size_t(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), room);
    return {room, std::size_t(bytes.size())};
}

void set_result(sqlite3_context* call, const Value& value) {
    // Asks for null where `bind` asks for empty, so a function can return an empty text as such.
    if (value.is_null())
        sqlite3_result_null(call);
    else if (!value.is_number())
        sqlite3_result_text(call, stored_text(value).constData(), -1, SQLITE_TRANSIENT);
    else if (const auto native = native_number(value); const auto* whole = std::get_if<std::int64_t>(&native))
        sqlite3_result_int64(call, *whole);
    else
        sqlite3_result_double(call, std::get<double>(native));
}

// SQLite has no declared type for a computed column and gives a null pointer, which becomes an
// empty type.
std::vector<SqlColumn> columns_of(sqlite3_stmt* statement) {
    std::vector<SqlColumn> columns;
    for (int index = 0; index < sqlite3_column_count(statement); ++index)
        columns.push_back(declared_column(sqlite3_column_name(statement, index),
                                          sqlite3_column_decltype(statement, index)));
    return columns;
}

Value read(sqlite3_value* stored, const SqlColumn& column) {
    // The type of the stored cell decides, not that of the column, because SQLite lets a column
    // hold values of other types than it declares.
    switch (sqlite3_value_type(stored)) {
    case SQLITE_INTEGER: {
        const std::int64_t whole = sqlite3_value_int64(stored);
        // Whole amounts arrive here, since they are bound as integers: 5.00 in a NUMERIC(12,2)
        // column is stored as 5 and must still come back as a decimal.
        return column.kind == Kind::Decimal ? with_declared_places(Decimal(whole), column) : Value(whole);
    }
    case SQLITE_FLOAT:
        return with_declared_places(exact_digits(sqlite3_value_double(stored)), column);
    case SQLITE_TEXT:
        return read_text(text_of(stored), column.kind);
    case SQLITE_BLOB: {
        // For a blob without bytes SQLite gives a null pointer, which together with size 0 makes
        // an empty array.
        const auto* start = static_cast<const char*>(sqlite3_value_blob(stored));
        return Value::blob(QByteArray(start, sqlite3_value_bytes(stored)));
    }
    default:
        return {};
    }
}

namespace {

// `texts` needs an entry for each column, as it is indexed without a check. The row is cleared and
// not replaced, so a caller that passes the same one again reuses its memory.
template <class Row, class Texts>
void read_cells(sqlite3_stmt* statement, std::span<const SqlColumn> columns, std::span<Texts> texts,
                Row& row) {
    row.clear();
    row.reserve(columns.size());
    for (int index = 0; index < std::ssize(columns); ++index) {
        sqlite3_value* stored = sqlite3_column_value(statement, index);
        // The type is asked for before the text is fetched, because a conversion could change the
        // answer.
        if (const int type = sqlite3_value_type(stored); type != SQLITE_TEXT) {
            if constexpr (std::is_same_v<Row, CompactRow>)
                if (auto amount = compact_amount(stored, type, columns[index])) {
                    row.push_back(std::move(*amount));
                    continue;
                }
            row.emplace_back(read(stored, columns[index]));
            continue;
        }
        const std::string_view text = text_of(stored);
        if constexpr (std::is_same_v<Row, CompactRow>)
            if (columns[index].kind == Kind::Text) {
                row.push_back(compact_text(texts[index], text));
                continue;
            }
        // Parsing is handed over as a function, so that `value_of` decides whether it runs at all.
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
