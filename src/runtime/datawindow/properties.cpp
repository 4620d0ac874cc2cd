/*
 * Answers requests for properties of a definition and carries out statements that change it. A
 * name is split into owner and property and looked up in the property tables of the whole report,
 * its bands, its objects or its columns; an object comes before a column of the same name.
 * Describing goes on to the caller's hook for what the definition does not know. Changes pass
 * through one modifier, which stops at the first fault, keeps what was done before it, and
 * arranges the grid once at the end. Expressions kept on an object are worked out for a single row
 * on a copy of it.
 */
#include "runtime/datawindow/properties.h"

#include "runtime/datawindow/text/entries.h"

namespace riri::dw {
namespace {

/// "emp_num.font.face" is the property "font.face" of "emp_num".
struct Address {
    // Splits at the first dot only, so the property may hold dots itself. A name without a dot has
    // an empty property.
    explicit Address(const QString& name)
        : whole(name), owner(name.section('.', 0, 0)), property(name.section('.', 1)) {}

    bool is_datawindow() const { return owner == u"datawindow"; }

    QString whole;
    QString owner;
    QString property;
};

/// For "detail.height" or "header.1.color": the band and that property of it. Two nulls for anything else.
template <class Whole>
auto band_property(Whole& definition, const QString& name) {
    using Found = std::pair<decltype(definition.band({})), const Property<BandFormat>*>;
    for (const auto& property : band_properties()) {
        // The dot is part of the comparison, so a property name cannot match the tail of a longer
        // word.
        if (!name.endsWith('.' + property.name.toString()))
            continue;
        // Dropping the property and its dot from "header.1.color" leaves "header.1" for the band.
        // If that is no band of this definition, the search goes on.
        const auto band = Band::parse(name.chopped(property.name.size() + 1));
        if (auto* format = band ? definition.band(*band) : nullptr)
            return Found{format, &property};
    }
    return Found{};
}

// An empty value is answered as "?" if the property is optional, and otherwise as an empty string.
template <class Owner>
QString answer(const Owner& owner, const Property<Owner>& property) {
    const QString value = property.get(owner);
    return value.isEmpty() && property.is(trait::optional) ? "?" : value;
}

std::optional<QString> describe_whole(const Definition& definition, const QString& name) {
    if (const auto* property = find_property(definition_properties(), name))
        return answer(definition, *property);
    if (const auto [band, property] = band_property(definition, name); band)
        return answer(*band, *property);
    return std::nullopt;
}

std::optional<QString> describe_object(const Object& object, const QString& name) {
    const auto* property = find_property(properties_of(object.kind), name);
    if (!property)
        return std::nullopt;
    // An expression takes precedence over the fixed value, and the answer is the quoted formula.
    if (object.expressions.contains(name))
        return quoted_property(Formula::of(object, *property).text());
    return answer(object, *property);
}

/// A column that no object shows is invisible, and has no value for what only an object has.
std::optional<QString> describe_column(const Definition& definition, int number, const QString& name) {
    if (name == u"type")
        return kind_name(Object::Kind::Column);
    if (name == u"id")
        return QString::number(number);
    if (name == u"visible")
        return "0";
    if (const auto* property = find_property(column_properties(), name))
        return answer(definition.columns[number - 1], *property);
    // "?" tells a property that a column object would have from an unknown one, which gets no
    // value here and so goes on to the hook.
    if (find_property(properties_of(Object::Kind::Column), name))
        return "?";
    return std::nullopt;
}

std::optional<QString> describe_stored(const Definition& definition, const Address& address) {
    if (address.is_datawindow())
        return describe_whole(definition, address.property);
    // If the object does not know the property, the column of the same name is still tried.
    if (const Object* object = definition.object(address.owner))
        if (auto value = describe_object(*object, address.property))
            return value;
    const int number = definition.column_number(address.owner);
    return number > 0 ? describe_column(definition, number, address.property) : std::nullopt;
}

// Reads the rest of "evaluate(expression, row)" after the opening bracket. The closing bracket is
// consumed before the row is judged, so a row that is no number yields "!" and the request can go
// on.
QString evaluate(Scanner& scanner, const Hooks& hooks) {
    const QString expression = scanner.value();
    scanner.expect(',');
    bool is_row = false;
    const std::int64_t row = scanner.value().toLongLong(&is_row);
    scanner.expect(')');
    return is_row && hooks.evaluate ? hooks.evaluate(expression, row) : "!";
}

QString describe_next(const Definition& definition, Scanner& scanner, const Hooks& hooks) {
    const QString name = scanner.word();
    if (name.isEmpty())
        scanner.fail("a property is missing");
    // The bracket is taken only after this name, so for other names the scanner stays where it
    // was.
    if (name == u"evaluate" && scanner.take('('))
        return evaluate(scanner, hooks);
    auto value = describe_stored(definition, Address(name));
    // The hook is asked only if the definition has no answer. Failing both, this item alone
    // becomes "!" and the next one is still read.
    if (!value && hooks.get)
        value = hooks.get(name);
    return value.value_or("!");
}

/// Carries out the statements of one Modify.
class Modifier {
public:
    Modifier(Definition& definition, const Hooks& hooks) : definition_(definition), hooks_(hooks) {}

    // A fault ends the run, but the statements before it are not undone. The grid is arranged even
    // then, since objects may already have moved.
    Modified run(const std::function<void()>& statements) {
        try {
            statements();
        } catch (const Fault& fault) {
            result_.error = fault.message;
        }
        if (objects_moved_)
            definition_.arrange_grid();
        return result_;
    }

    void statement(Scanner& scanner) {
        const QString word = scanner.word();
        if (word == u"create") {
            // The kind is read in a statement of its own, because C++ does not fix the order in
            // which call arguments are evaluated and the assignments come after it in the text.
            const QString kind = scanner.word();
            create(read_object(kind, scanner.assignments()));
        } else if (word == u"destroy") {
            destroy(scanner.word());
        } else {
            scanner.expect('=');
            set(Address(word), scanner.value(), true);
        }
    }

    void set(const Address& address, const QString& value, bool may_hold_expression) {
        // For anything but the report itself the object is tried first and the column second. A
        // refusal by both raises the fault below.
        const bool done = address.is_datawindow()
                              ? set_whole(address.property, value)
                              : set_object(address, value, may_hold_expression) || set_column(address, value);
        if (!done)
            throw Fault{QString("there is no property \"%1\" to set").arg(address.whole)};
    }

private:
    template <class Owner>
    bool allows(const Property<Owner>* property) {
        // Refuses an unknown property, one without a setter and one that is fixed, so callers may
        // pass the result of a failed lookup.
        if (!property || !property->set || property->is(trait::fixed))
            return false;
        // Set before the value is checked, so it can be true even if the statement then fails.
        result_.structure_changed |= property->is(trait::structural);
        return true;
    }

    template <class Owner>
    bool set_member(Owner& owner, const Property<Owner>* property, const QString& value) {
        if (!allows(property))
            return false;
        assign(owner, *property, value);
        return true;
    }

    bool set_whole(const QString& name, const QString& value) {
        if (const auto [band, property] = band_property(definition_, name); band)
            return set_member(*band, property, value);
        return set_member(definition_, find_property(definition_properties(), name), value);
    }

    bool set_column(const Address& address, const QString& value) {
        const int number = definition_.column_number(address.owner);
        // The number is tested first, because 0 would index before the first column.
        return number > 0 && set_member(definition_.columns[number - 1],
                                        find_property(column_properties(), address.property), value);
    }

    bool set_object(const Address& address, const QString& value, bool may_hold_expression) {
        Object* object = definition_.object(address.owner);
        const auto* property =
            object ? find_property(properties_of(object->kind), address.property) : nullptr;
        if (!allows(property))
            return false;

        // Without leave to hold an expression, the value is taken as a constant just as it stands.
        const Formula formula = may_hold_expression ? Formula::read(*property, value) : Formula{value, {}};
        // For a formula property the constant is itself the expression to check; for others it is
        // the expression beside the constant.
        check_expression(property->is(trait::formula) ? formula.constant : formula.expression);
        // The change is made and checked on a copy, so a fault leaves the object in the definition
        // as it was.
        Object changed = *object;
        assign(changed, *property, formula);
        check_object(definition_, changed);
        // Adding, changing or removing an expression also counts as a change of structure.
        result_.structure_changed |= changed.expressions != object->expressions;
        replace(*object, std::move(changed));
        return true;
    }

    // Puts the changed object in place. In a grid, the comparisons with the old object have to
    // come before the final assignment, which overwrites it.
    void replace(Object& object, Object changed) {
        if (definition_.style == Style::Grid) {
            if (changed.visible != object.visible) {
                definition_.show_grid_cell(object.name, changed.visible);
                // Showing or hiding the cell may move the object in the definition, so its x is
                // taken over; otherwise the assignment at the end would put the old one back.
                changed.x = object.x;
            }
            // A heading is as wide as its cell, so it is the cell that changes.
            if (Object* cell = definition_.object(changed.grid_cell); cell && changed.width != object.width)
                cell->width = changed.width;
            objects_moved_ |=
                changed.x != object.x || changed.width != object.width || changed.band != object.band;
        }
        object = std::move(changed);
    }

    void check_expression(const QString& expression) const {
        // An empty expression passes, and so does every expression if the caller gave no hook to
        // judge them.
        if (!expression.isEmpty() && hooks_.accepts && !hooks_.accepts(expression))
            throw Fault{QString("\"%1\" is no valid expression").arg(expression)};
    }

    // All checks come before the object is added, so a fault leaves the list of objects unchanged.
    void create(Object object) {
        check_object(definition_, object);
        check_expression(object.expression);
        for (const auto& [property, expression] : object.expressions)
            check_expression(expression);

        UniqueNames names;
        for (const Object& other : definition_.objects)
            names.claim(other.name);
        const QString name = names.claim(wanted_name(definition_, object));
        // Existing names are claimed first, so a name that is taken comes back altered. For an
        // object that asked for that name this is a fault; an unnamed object keeps whatever name
        // it was given.
        if (!object.name.isEmpty() && name != object.name)
            throw Fault{QString("there is already an object \"%1\"").arg(object.name)};
        object.name = name;
        definition_.objects.push_back(std::move(object));
        result_.structure_changed = objects_moved_ = true;
    }

    void destroy(const QString& name) {
        if (std::erase_if(definition_.objects, [&](const Object& object) { return object.name == name; }) ==
            0)
            throw Fault{QString("there is no object \"%1\"").arg(name)};
        // Objects that name the destroyed one as their grid cell, such as its heading, go with it.
        std::erase_if(definition_.objects, [&](const Object& object) { return object.grid_cell == name; });
        result_.structure_changed = objects_moved_ = true;
    }

    Definition& definition_;
    const Hooks& hooks_;
    Modified result_;
    // Gathers over all statements whether the grid must be arranged, so that this happens once at
    // the end.
    bool objects_moved_ = false;
};

} // namespace

QString describe(const Definition& definition, QStringView request, const Hooks& hooks) {
    QStringList answers;
    try {
        Scanner scanner(request);
        // The loop runs at least once, so an empty request has a missing property and is answered
        // with "!".
        do
            answers << describe_next(definition, scanner, hooks);
        while (!scanner.at_end());
    } catch (const Fault&) {
        // A fault ends the request: the answers so far are kept, one "!" is added, and what
        // follows is not read.
        answers << "!";
    }
    return answers.join('\n');
}

Modified modify(Definition& definition, QStringView statements, const Hooks& hooks) {
    Modifier modifier(definition, hooks);
    return modifier.run([&] {
        // The scanner is made inside the callback, so that its faults are caught by `run` as well.
        for (Scanner scanner(statements); !scanner.at_end();)
            modifier.statement(scanner);
    });
}

Modified set_property(Definition& definition, QStringView name, const Value& value, const Hooks& hooks) {
    Modifier modifier(definition, hooks);
    // The name is put in lower case here, while the value is passed on as a constant and never
    // read as an expression.
    return modifier.run([&] { modifier.set(Address(name.toString().toLower()), value.text(), false); });
}

// Returns a copy with the per-row expressions worked out; the given object stays as it is.
Object for_row(const Object& object, const std::function<Value(const QString&)>& evaluate) {
    Object shown = object;
    for (const auto& [name, expression] : object.expressions) {
        const auto* property = find_property(properties_of(object.kind), name);
        if (!property || !property->is(trait::per_row))
            continue;
        // If the expression yields null, the property keeps its fixed value.
        if (const Value value = evaluate(expression); !value.is_null())
            property->set(shown, value.text());
    }
    return shown;
}

} // namespace riri::dw
