#pragma once

#include "runtime/datawindow/definition.h"

#include <algorithm>
#include <span>

namespace riri::dw {

namespace trait {
/// May carry an expression.
inline constexpr unsigned per_row = 1;
/// Changing it makes bindings stale.
inline constexpr unsigned structural = 2;
/// Empty is described as "?".
inline constexpr unsigned optional = 4;
/// Another view of what other properties hold, so the definition text leaves it out.
inline constexpr unsigned derived = 8;
/// Given when its owner is created, and never modified.
inline constexpr unsigned fixed = 16;
/// Its value is itself an expression.
inline constexpr unsigned formula = 32;
} // namespace trait

/// One line of the tables behind Describe, Modify, the definition text and the stored objects.
template <class Owner>
struct Property {
    QStringView name;
    QString (*get)(const Owner&);
    /// False for a value that does not fit. Null if the property can only be read.
    bool (*set)(Owner&, const QString&);
    unsigned traits = 0;

    bool is(unsigned trait) const { return traits & trait; }
};

template <class Owner>
using Properties = std::span<const Property<Owner>>;

Properties<Object> properties_of(Object::Kind kind);
Properties<Column> column_properties();
Properties<Argument> argument_properties();
Properties<BandFormat> band_properties();
Properties<Group> group_properties();
/// Named without "datawindow.".
Properties<Definition> definition_properties();

/// `name` is in lower case. Null if there is none.
template <class Owner>
const Property<Owner>* find_property(Properties<Owner> properties, QStringView name) {
    const auto found = std::ranges::find(properties, name, &Property<Owner>::name);
    return found == properties.end() ? nullptr : &*found;
}

/// "column", "text", "compute", "bitmap", ...
QString kind_name(Object::Kind kind);
std::optional<Object::Kind> kind_named(const QString& name);

} // namespace riri::dw
