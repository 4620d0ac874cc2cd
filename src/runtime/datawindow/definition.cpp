/*
 * Converts column types and band names between text and structs, turns stored text into cell
 * values, and finds columns, objects and bands inside a Definition. Two name tables drive both
 * directions, so parsing and writing share one list of spellings. Failed parsing gives nullopt and
 * failed lookups give 0 or null. Finding an object by name falls back on column_number and then
 * object_of_column, so a column's name or "#n" also leads to the object showing it. Pointers
 * returned by the lookups go into the Definition's own members and vectors, and adding or removing
 * elements can invalidate them.
 */
#include "runtime/datawindow/definition.h"

#include <QRegularExpression>

#include <algorithm>

namespace riri {
namespace {

bool same_name(QStringView left, QStringView right) {
    return left.size() == right.size() && left.compare(right, Qt::CaseInsensitive) == 0;
}

constexpr int max_places = 18;

// The first name of a kind is the one that is written.
using TypeKind = dw::ColumnType::Kind;
constexpr std::pair<QStringView, TypeKind> type_names[] = {
    {u"char", TypeKind::Char},     {u"string", TypeKind::Char},       {u"decimal", TypeKind::Decimal},
    {u"long", TypeKind::Long},     {u"int", TypeKind::Long},          {u"integer", TypeKind::Long},
    {u"number", TypeKind::Number}, {u"real", TypeKind::Number},       {u"date", TypeKind::Date},
    {u"time", TypeKind::Time},     {u"datetime", TypeKind::DateTime},
};

using BandKind = dw::Band::Kind;
// A trailing dot marks a band that needs a group number; text() appends the number and parse()
// demands it.
constexpr std::pair<QStringView, BandKind> band_names[] = {
    {u"header", BandKind::Header},         {u"header.", BandKind::GroupHeader},
    {u"detail", BandKind::Detail},         {u"trailer.", BandKind::GroupTrailer},
    {u"summary", BandKind::Summary},       {u"footer", BandKind::Footer},
    {u"foreground", BandKind::Foreground}, {u"background", BandKind::Background},
};

template <class Names, class Kind>
QString name_of(const Names& names, Kind kind) {
    // The result of the search is dereferenced unchecked, so every kind must have a row in its
    // table.
    return std::ranges::find(names, kind, &std::pair<QStringView, Kind>::second)->first.toString();
}

template <class Held>
std::optional<Value> as_value(const std::optional<Held>& held) {
    // Keeps "not readable" (nullopt) apart from a Value that is merely empty.
    return held ? std::optional<Value>(std::in_place, *held) : std::nullopt;
}

} // namespace

QString dw::ColumnType::text() const {
    const QString name = name_of(type_names, kind);
    return kind == Kind::Char || kind == Kind::Decimal ? name + '(' + QString::number(size) + ')' : name;
}

std::optional<dw::ColumnType> dw::ColumnType::parse(QStringView text) {
    // At most five digits are accepted, so the size always fits an int. Text that does not match
    // leaves the captures empty, which equals no type name.
    static const QRegularExpression pattern(R"(^\s*(\w+)\s*(?:\(\s*([0-9]{1,5})\s*\))?\s*$)");
    const auto match = pattern.match(text.toString());
    for (const auto& [name, kind] : type_names) {
        if (!same_name(name, match.capturedView(1)))
            continue;
        const bool sized = match.hasCaptured(2);
        const int size = match.capturedView(2).toInt();
        // A decimal must state 0 to 18 places, a char may state a size, and the rest must not:
        // "decimal", "decimal(19)" and "long(4)" fail, while "char" passes with size 0.
        if (kind == Kind::Decimal ? !sized || size > max_places : sized && kind != Kind::Char)
            return std::nullopt;
        return ColumnType{kind, size};
    }
    return std::nullopt;
}

std::optional<Value> dw::ColumnType::read(const QString& text) const {
    // Tested before the empty check, so an empty text stays a text in a char column but becomes an
    // empty Value in the others.
    if (kind == Kind::Char)
        return Value(text);
    if (text.isEmpty())
        return Value();
    if (kind == Kind::Date)
        return as_value(parse_date(text));
    if (kind == Kind::DateTime)
        return as_value(parse_date_time(text));
    if (kind == Kind::Time)
        return as_value(parse_time(text));
    const auto number = Decimal::parse(text);
    if (!number)
        return std::nullopt;
    if (kind == Kind::Long)
        return Value(number->to_integer());
    return Value(kind == Kind::Decimal ? number->rounded(size) : *number);
}

QString dw::Column::field_name() const {
    return db_name.section('.', -1);
}

Value dw::Column::initial_value() const {
    if (initial.isEmpty())
        return {};
    // In a column that is not a date or datetime, "today" is read like any other text.
    if (type.is_date() && same_name(initial, u"today")) {
        const DateTime now = DateTime::now();
        return type.kind == ColumnType::Kind::Date ? Value(now.date) : Value(now);
    }
    // An unreadable initial text gives an empty Value, not an error.
    return type.read(initial).value_or(Value());
}

QString dw::Band::text() const {
    const QString name = name_of(band_names, kind);
    return name.endsWith('.') ? name + QString::number(group) : name;
}

std::optional<dw::Band> dw::Band::parse(QStringView text) {
    for (const auto& [name, kind] : band_names) {
        if (!name.endsWith('.')) {
            if (same_name(name, text))
                return Band{kind};
        } else if (text.startsWith(name, Qt::CaseInsensitive)) {
            // toInt gives 0 for what is no number, so "header.", "header.x" and "header.0" are
            // refused, while "trailer.2" gives group 2.
            if (const int group = text.sliced(name.size()).toInt(); group > 0)
                return Band{kind, group};
        }
    }
    return std::nullopt;
}

QString dw::Object::expression_of(const QString& property) const {
    // Unlike the name lookups below, this one is case-sensitive.
    const auto found = expressions.find(property);
    return found == expressions.end() ? QString() : found->second;
}

int Definition::column_number(QStringView name) const {
    if (name.startsWith('#')) {
        const int number = name.sliced(1).toInt();
        // With five columns "#3" gives 3, while "#0", "#6" and "#x" give 0.
        return number >= 1 && number <= std::ssize(columns) ? number : 0;
    }
    for (int index = 0; index < std::ssize(columns); ++index)
        if (same_name(columns[index].name, name))
            return index + 1;
    // Reached only when no column has the name, so a column wins over an object named alike.
    for (const dw::Object& placed : objects)
        if (placed.kind == dw::Object::Kind::Column && same_name(placed.name, name))
            return placed.column;
    return 0;
}

const dw::Object* Definition::object(QStringView name) const {
    for (const dw::Object& placed : objects)
        if (same_name(placed.name, name))
            return &placed;
    // An unknown name arrives as 0, so this relies on placed columns being numbered from 1.
    return object_of_column(column_number(name));
}

dw::Object* Definition::object(QStringView name) {
    // as_const selects the const overload; without it this would call itself endlessly.
    return const_cast<dw::Object*>(std::as_const(*this).object(name));
}

const dw::Object* Definition::object_of_column(int number) const {
    for (const dw::Object& placed : objects)
        if (placed.kind == dw::Object::Kind::Column && placed.column == number)
            return &placed;
    return nullptr;
}

const dw::BandFormat* Definition::band(dw::Band which) const {
    // Groups count from 1 but the vector from 0: group 2 is groups[1]. Any number out of range
    // gives null.
    const dw::Group* group =
        which.group >= 1 && which.group <= std::ssize(groups) ? &groups[which.group - 1] : nullptr;
    switch (which.kind) {
    case BandKind::Header:
        return &header;
    case BandKind::Detail:
        return &detail;
    case BandKind::Summary:
        return &summary;
    case BandKind::Footer:
        return &footer;
    case BandKind::GroupHeader:
        return group ? &group->header : nullptr;
    case BandKind::GroupTrailer:
        return group ? &group->trailer : nullptr;
    case BandKind::Foreground:
    case BandKind::Background:
        break;
    }
    return nullptr;
}

dw::BandFormat* Definition::band(dw::Band which) {
    return const_cast<dw::BandFormat*>(std::as_const(*this).band(which));
}

} // namespace riri
