#pragma once

#include "runtime/datawindow/definition.h"

#include <functional>

/// Describe and Modify: the properties of a definition by name, as text.
namespace riri::dw {

/// What only the holder of the rows can answer. Any hook may be left empty.
struct Hooks {
    /// The answer to `Evaluate('expression', row)`; "!" for a bad expression.
    std::function<QString(const QString& expression, std::int64_t row)> evaluate;
    /// A property that the definition does not hold, by its whole name in lower case
    /// ("total.coltype" of a computed field). Nothing if there is none.
    std::function<std::optional<QString>(const QString& name)> get;
    /// Whether Modify may store this expression.
    std::function<bool(const QString& expression)> accepts;
};

/// Answers "!" for an unknown object or property and "?" for one without a value. Several requests, parted by
/// blanks or TABs, are answered one to a line. A property with an expression is answered as
/// "default TAB expression" in double quotes, which Modify takes back as it stands.
QString describe(const Definition& definition, QStringView request, const Hooks& hooks = {});

struct Modified {
    /// Empty for success. The statements before the faulty one have taken effect.
    QString error;
    /// Objects came or went, or an expression, a drop-down's source or a table setting changed: whatever was
    /// bound to the definition, or pointed into it, is stale. Otherwise only looks and entry rules changed.
    bool structure_changed = false;
};

/// Carries out "object.property=value", "create kind(...)" and "destroy name" statements.
Modified modify(Definition& definition, QStringView statements, const Hooks& hooks = {});

/// One assignment without any quoting: `set_property(definition, "t_title.text", title)`.
Modified set_property(Definition& definition, QStringView name, const Value& value, const Hooks& hooks = {});

/// The text in double quotes with "~" escapes, as a value for Modify or for the definition text.
QString quoted_property(QStringView text);

/// The object as one row shows it: each of its `expressions` evaluated and put in its member.
/// A null or unfit result leaves the default.
Object for_row(const Object& object, const std::function<Value(const QString& expression)>& evaluate);

} // namespace riri::dw
