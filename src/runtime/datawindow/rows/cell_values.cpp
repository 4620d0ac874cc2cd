#include "runtime/datawindow/rows/cell_values.h"

#include "runtime/value/gbk.h"

#include <QRegularExpression>

namespace riri::dw {

namespace {

using Kind = ColumnType::Kind;

/// Fewer than the decimals' precision.
constexpr int most_held_places = 19;

bool is_of_kind(ColumnType type, const Value& value) {
    if (type.is_number())
        return value.is_number();
    if (type.is_date())
        return value.is_date();
    return value.kind() == (type.kind == Kind::Time ? Value::Kind::Time : Value::Kind::Text);
}

/// Whether a value of this kind can stay as it is; none where that depends on the value.
std::optional<bool> needs_no_conversion(ColumnType type, Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Text:
        return type.kind == Kind::Char;
    case Value::Kind::Integer:
        return type.kind == Kind::Long || type.kind == Kind::Number;
    case Value::Kind::Decimal:
        return type.kind == Kind::Decimal ? std::nullopt : std::optional(type.kind == Kind::Number);
    case Value::Kind::DateTime:
        return type.kind == Kind::DateTime;
    default:
        return false;
    }
}

/// True for most of what a database delivers, which is then not even moved.
bool needs_no_conversion(ColumnType type, const Value& value) {
    if (const auto decided = needs_no_conversion(type, value.kind()))
        return *decided;
    // A decimal for a decimal column.
    return value.get_if<Decimal>()->has_places(type.size);
}

/// An amount held in place that already has the column's places, told without making its decimal.
bool has_column_places(ColumnType type, const CompactValue& cell) {
    if (type.kind != Kind::Decimal || type.size > most_held_places)
        return false;
    const auto parts = cell.held_decimal();
    return parts && parts->exponent == -type.size && (parts->coefficient != 0 || !parts->negative);
}

std::optional<Value> unless_null(Value value) {
    return value.is_null() ? std::nullopt : std::optional(std::move(value));
}

std::optional<Value> whole_number(Decimal number) {
    const Decimal rounded = number.rounded(0);
    const std::int64_t whole = rounded.to_integer();
    return Decimal(whole) == rounded ? std::optional<Value>(whole) : std::nullopt;
}

std::optional<Value> parsed(ColumnType type, const QString& text) {
    if (type.is_number())
        return unless_null(Decimal::parse(text));
    if (type.is_date())
        return unless_null(parse_date_time(text));
    return type.kind == Kind::Time ? unless_null(parse_time(text)) : std::optional<Value>(text);
}

/// A comma may only part the digits before the point into threes, as in "12,345.50". Anywhere else it is a
/// slip for the point, and dropping it would make "1,5" fifteen.
bool groups_by_thousands(const QString& text) {
    static const QRegularExpression grouped(R"(^[^\d,]*\d{1,3}(,\d{3})+(\.\d*)?[^\d,]*$)");
    return !text.contains(u',') || grouped.match(text).hasMatch();
}

/// The same amount with `places` places, where that only adds up to fourteen zeros and keeps it in 64 bits,
/// as `Decimal::rounded` gives it.
std::optional<Decimal::Parts> with_zeros(Decimal::Parts parts, int places) {
    constexpr int most_added_zeros = 14;
    const int zeros = parts.exponent + places;
    if (zeros < 1 || zeros > most_added_zeros)
        return std::nullopt;
    std::uint64_t power = 1;
    for (int zero = 0; zero < zeros; ++zero)
        power *= 10;
    if (parts.coefficient > UINT64_MAX / power)
        return std::nullopt;
    return Decimal::Parts{parts.negative, parts.coefficient * power, -places};
}

bool can_be_typed(ColumnType type, Decimal number) {
    // No column of any table holds that much.
    static const Decimal too_large = 1e18_dec;
    return number.abs() < too_large && (type.kind != Kind::Long || number == number.truncated());
}

} // namespace

ExpressionType expression_type(ColumnType type) {
    if (type.is_number())
        return ExpressionType::Number;
    if (type.is_date())
        return ExpressionType::Date;
    return type.kind == Kind::Time ? ExpressionType::Time : ExpressionType::Text;
}

bool columns_match(const Definition& left, const Definition& right) {
    return std::ranges::equal(left.columns, right.columns, [](const Column& one, const Column& other) {
        return expression_type(one.type) == expression_type(other.type);
    });
}

std::optional<Value> fitted(ColumnType type, Value value) {
    if (needs_no_conversion(type, value))
        return value;
    if (!is_of_kind(type, value))
        return std::nullopt;
    switch (type.kind) {
    case Kind::Decimal:
        return unless_null(value.decimal().rounded(type.size));
    case Kind::Long:
        return whole_number(value.decimal());
    case Kind::Date:
        return Value(value.date());
    case Kind::DateTime:
        return Value(value.date_time());
    default:
        return value;
    }
}

std::optional<CompactValue> fitted(ColumnType type, const CompactValue& cell) {
    if (needs_no_conversion(type, cell.kind()).value_or(false))
        return cell;
    if (has_column_places(type, cell))
        return cell;
    // An amount with fewer places gains zeros, as rounding its value would give it.
    if (const auto parts = cell.held_decimal(); parts && type.kind == Kind::Decimal &&
                                                type.size <= most_held_places &&
                                                (parts->coefficient != 0 || !parts->negative))
        if (const auto gained = with_zeros(*parts, type.size))
            return CompactValue::amount(*gained);
    auto value = fitted(type, cell.value());
    return value ? std::optional(CompactValue(*value)) : std::nullopt;
}

Value converted(ColumnType type, Value value) {
    if (!value.is_null() && !is_of_kind(type, value))
        value = type.kind == Kind::Time && value.is_date() ? Value(value.time())
                                                           : parsed(type, value.text()).value_or(Value());
    return fitted(type, std::move(value)).value_or(Value());
}

void convert_cells(const std::vector<Column>& columns, std::vector<Value>& cells) {
    for (size_t index = 0; index < cells.size(); ++index)
        if (!needs_no_conversion(columns[index].type, cells[index]))
            cells[index] = converted(columns[index].type, std::move(cells[index]));
}

void convert_cells(const std::vector<Column>& columns, std::vector<CompactValue>& cells) {
    for (size_t index = 0; index < cells.size(); ++index) {
        const ColumnType type = columns[index].type;
        // Most cells are told to stay by their kind, or as amounts by their places, without being made into
        // values.
        if (needs_no_conversion(type, cells[index].kind()).value_or(false) ||
            has_column_places(type, cells[index]))
            continue;
        Value value = cells[index].value();
        if (!needs_no_conversion(type, value))
            cells[index] = CompactValue(converted(type, std::move(value)));
    }
}

std::optional<Value> entered(ColumnType type, const QString& text) {
    if (type.kind == Kind::Char) {
        if (type.size > 0 && gbk::length(text) > type.size)
            return std::nullopt;
        return Value(text);
    }
    QString bare = text.trimmed();
    if (bare.isEmpty())
        return Value();
    if (type.is_number() && !groups_by_thousands(bare))
        return std::nullopt;
    const auto value = parsed(type, type.is_number() ? bare.remove(u',') : bare);
    if (!value || (type.is_number() && !can_be_typed(type, value->decimal())))
        return std::nullopt;
    return fitted(type, *value);
}

QString entry_text(const Value& value) {
    const auto* moment = value.get_if<DateTime>();
    return moment && moment->time == QTime(0, 0) ? Value(moment->date).text() : value.text();
}

} // namespace riri::dw
