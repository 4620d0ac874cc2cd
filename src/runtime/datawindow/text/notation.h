#pragma once

#include "runtime/datawindow/definition.h"

#include <algorithm>

/// How each type of property is written as text and read back. `read` is false for a text that does not fit.
namespace riri::dw::notation {

struct Text {
    static QString write(const QString& text) { return text; }
    static bool read(const QString& text, QString& into);
};

/// Kept in lower case.
struct Name : Text {
    static bool read(const QString& text, QString& into);
};

std::optional<int> whole_number(const QString& text, int least, int most);

template <int least, int most>
struct Range {
    static QString write(int number) { return QString::number(number); }
    static bool read(const QString& text, int& into) {
        const auto number = whole_number(text, least, most);
        into = number.value_or(into);
        return number.has_value();
    }
};

/// Small enough that sums of places and sizes cannot overflow.
inline constexpr int max_units = 1'000'000;
using Units = Range<-max_units, max_units>;
using Count = Range<0, max_units>;
using PerCent = Range<1, 1000>;

/// A number, "#rrggbb", "rgb(r, g, b)" or the name of one of the constants in `color`.
struct Colour : Count {
    static bool read(const QString& text, Color& into);
};

/// Both notations of a switch read yes, no, true, false, 1 and 0.
struct YesNo {
    static QString write(bool on) { return on ? "yes" : "no"; }
    static bool read(const QString& text, bool& into);
};

struct OneZero : YesNo {
    static QString write(bool on) { return on ? "1" : "0"; }
};

/// "1" is transparent; "0" and "2" are opaque.
struct BackgroundMode {
    static QString write(bool opaque) { return opaque ? "2" : "1"; }
    static bool read(const QString& text, bool& opaque);
};

/// An enumeration whose values have the given names, in order. Either the name or the number is read.
template <const auto& names>
struct Named {
    template <class Enum>
    static QString write(Enum value) {
        return names[static_cast<int>(value)];
    }
    template <class Enum>
    static bool read(const QString& text, Enum& into) {
        const auto named = std::ranges::find(names, text.trimmed().toLower());
        const auto index = named != std::end(names) ? static_cast<int>(named - std::begin(names))
                                                    : whole_number(text, 0, std::size(names) - 1);
        if (index)
            into = static_cast<Enum>(*index);
        return index.has_value();
    }
};

template <const auto& names>
struct Numbered : Named<names> {
    template <class Enum>
    static QString write(Enum value) {
        return QString::number(static_cast<int>(value));
    }
};

/// A type with `text` and `parse` of its own.
struct Parsed {
    static QString write(const auto& value) { return value.text(); }
    template <class Type>
    static bool read(const QString& text, Type& into) {
        const auto value = Type::parse(text);
        into = value.value_or(into);
        return value.has_value();
    }
};

/// "/" after each item, and "\" before a "/", TAB or "\" that belongs to it.
struct List {
    static QString write(const QStringList& items);
    static bool read(const QString& text, QStringList& into);
};

/// A list whose items are "display TAB data".
struct CodeTable {
    static QString write(const std::vector<Code>& codes);
    static bool read(const QString& text, std::vector<Code>& into);
};

} // namespace riri::dw::notation
