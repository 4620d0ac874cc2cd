/*
 * Builds objects from parsed assignments and checks them against a definition. read_object makes
 * the object with its kind's defaults and then applies the assignments in order, so a later one
 * overrules an earlier one. Each value is split into constant and expression before it is stored.
 */
#include "runtime/datawindow/text/entries.h"

namespace riri::dw {

Formula Formula::read(const Property<Object>& property, QString text) {
    // A TAB in any other property, such as tag, is plain text.
    if (!property.is(trait::per_row) || !text.contains('\t'))
        return {text, {}};
    // An answer of Describe, put in quotes once more.
    if (text.startsWith('"') && text.endsWith('"'))
        text = Scanner(text).value();
    // Splits at the first TAB only; later ones stay in the expression.
    return {text.section('\t', 0, 0), text.section('\t', 1).trimmed()};
}

Formula Formula::of(const Object& object, const Property<Object>& property) {
    return {property.get(object), object.expression_of(property.name.toString())};
}

void assign(Object& object, const Property<Object>& property, const Formula& value) {
    // Throws on a bad constant before the expressions are touched. A constant alone then drops an
    // older expression.
    assign(object, property, value.constant);
    if (value.expression.isEmpty())
        object.expressions.erase(property.name.toString());
    else
        object.expressions[property.name.toString()] = value.expression;
}

Object new_object(Object::Kind kind) {
    Object object;
    object.kind = kind;
    if (kind == Object::Kind::Button)
        object.alignment = Alignment::Center;
    return object;
}

Object read_object(const QString& kind, const std::vector<Assignment>& assignments) {
    const auto known = kind_named(kind);
    if (!known)
        throw Fault{QString("\"%1\" is no kind of object").arg(kind)};
    Object object = new_object(*known);
    for (const Assignment& assignment : assignments) {
        const auto& property = settable_property(properties_of(*known), assignment.name);
        assign(object, property, Formula::read(property, assignment.value));
    }
    return object;
}

void check_object(const Definition& definition, const Object& object) {
    if (!object.name.isEmpty() && (!is_name(object.name) || object.name == u"datawindow"))
        throw Fault{QString("\"%1\" cannot be a name").arg(object.name)};
    if (object.band.group > std::ssize(definition.groups))
        throw Fault{QString("there is no band %1").arg(object.band.text())};
    // Columns count from 1: with three columns, 0 and 4 are refused.
    if (object.kind == Object::Kind::Column &&
        (object.column < 1 || object.column > std::ssize(definition.columns)))
        throw Fault{QString("there is no column %1 for \"%2\" to show").arg(object.column).arg(object.name)};
}

QString UniqueNames::claim(const QString& wanted) {
    const QString ending = wanted.endsWith("_t") ? "_t" : "";
    QString name = wanted;
    // A made name may be taken too: if "wage" and "wage_1" are, the next "wage" counts on to
    // "wage_2".
    while (taken_.contains(name))
        name = wanted.chopped(ending.size()) + '_' + QString::number(++copies_[wanted]) + ending;
    taken_.insert(name);
    return name;
}

QString wanted_name(const Definition& definition, const Object& object) {
    if (!object.name.isEmpty())
        return object.name;
    // Relies on the range that check_object enforces, as the index is not checked here.
    if (object.kind == Object::Kind::Column)
        return definition.columns[object.column - 1].name;
    return "obj_" + kind_name(object.kind);
}

} // namespace riri::dw
