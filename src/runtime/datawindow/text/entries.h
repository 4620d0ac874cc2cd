#pragma once

#include "runtime/datawindow/text/property_table.h"
#include "runtime/datawindow/text/scanner.h"

#include <QSet>

/// What Modify, the definition text and the stored objects share in building objects. Failures throw `Fault`.
namespace riri::dw {

template <class Owner>
const Property<Owner>& settable_property(Properties<Owner> properties, const QString& name) {
    const auto* property = find_property(properties, name);
    if (!property || !property->set)
        throw Fault{QString("there is no property \"%1\" to set").arg(name)};
    return *property;
}

template <class Owner>
void assign(Owner& owner, const Property<Owner>& property, const QString& value) {
    if (!property.set(owner, value))
        throw Fault{QString("\"%1\" is no value for %2").arg(value, property.name.toString())};
}

/// A property's constant and, if it has one, its expression. Written "constant TAB expression".
struct Formula {
    QString constant;
    QString expression;

    static Formula read(const Property<Object>& property, QString text);
    static Formula of(const Object& object, const Property<Object>& property);
    QString text() const { return expression.isEmpty() ? constant : constant + '\t' + expression; }
};

void assign(Object& object, const Property<Object>& property, const Formula& value);

Object new_object(Object::Kind kind);
/// From an entry such as `text(band=header x="9" ...)`.
Object read_object(const QString& kind, const std::vector<Assignment>& assignments);
/// Refuses an object whose name, band or column the definition cannot have.
void check_object(const Definition& definition, const Object& object);

/// Hands out each name once. A second "wage" becomes "wage_1", and its heading "wage_t" "wage_1_t".
class UniqueNames {
public:
    QString claim(const QString& wanted);

private:
    QSet<QString> taken_;
    QHash<QString, int> copies_;
};

/// The object's own name, or else one made from its column or its kind.
QString wanted_name(const Definition& definition, const Object& object);

} // namespace riri::dw
