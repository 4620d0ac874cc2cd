/*
 * Writes a definition as syntax text and reads such text back, both driven by the same property
 * lists. Writing leaves out what equals the default, and reading starts from default values, so
 * the two must agree on those defaults. Reading takes two passes: read_frame handles the table
 * block and the groups, then read_definition handles the entries that depend on them. Errors
 * travel as Fault up to parse_definition_text, which turns them into a message.
 */
#include "runtime/datawindow/definition_text.h"

#include "runtime/datawindow/properties.h"
#include "runtime/datawindow/text/entries.h"

namespace riri {
namespace {

using namespace dw;

// Definition properties with this prefix are written in the table block, without the prefix;
// read_table puts it back on.
constexpr QStringView table_prefix = u"table.";

QString setting(QStringView name, const QString& value) {
    // The space at the end separates this setting from the next.
    return name.toString() + '=' + quoted_property(value) + ' ';
}

/// The settings in which `owner` differs from a new one, of those whose names begin with `prefix`.
template <class Owner>
QString settings(const Owner& owner, Properties<Owner> properties, QStringView prefix = {}) {
    // A default-made owner supplies the values to compare with.
    const Owner plain;
    QString text;
    for (const auto& property : properties) {
        const bool in_table = property.name.startsWith(table_prefix);
        // For a definition this sends each property to exactly one place: those with the table
        // prefix to the table block, the others to the "datawindow" entry.
        if (property.is(trait::derived) || in_table != (prefix == table_prefix))
            continue;
        if (const QString value = property.get(owner); value != property.get(plain))
            text += setting(property.name.sliced(prefix.size()), value);
    }
    return text;
}

QString entry(const QString& kind, const QString& contents) {
    return kind + '(' + contents + ")\r\n";
}

// Columns are written in the order of the definition, which gives them the numbers that rows use
// later.
QString table_block(const Definition& definition) {
    QString text;
    for (const Column& column : definition.columns)
        text += entry("column=", settings(column, column_properties())) + ' ';
    for (const Argument& argument : definition.arguments)
        text += entry("argument=", settings(argument, argument_properties())) + ' ';
    return entry("table", text + settings(definition, definition_properties(), table_prefix));
}

QString object_entry(const Object& object) {
    // Each setting is tried on the object as a reader has it by then, because one can imply another.
    Object read = new_object(object.kind);
    QString text;
    for (const auto& property : properties_of(object.kind)) {
        const Formula value = Formula::of(object, property);
        if (property.is(trait::derived) || value.text() == property.get(read))
            continue;
        // Keeps `read` in step with what a reader would hold after this setting, so the
        // comparisons that follow take implied values into account. This relies on the settings
        // being written in the order of the loop.
        property.set(read, value.constant);
        text += setting(property.name, value.text());
    }
    return entry(kind_name(object.kind), text);
}

QString band_entries(const Definition& definition) {
    using enum Band::Kind;
    std::vector<Band> bands = {{Header}, {Detail}, {Summary}, {Footer}};
    // Groups count from 1, and each has a header and a trailer band.
    for (int group = 1; group <= std::ssize(definition.groups); ++group)
        bands.insert(bands.end(), {{GroupHeader, group}, {GroupTrailer, group}});
    QString text;
    for (const Band band : bands)
        text += entry(band.text(), settings(*definition.band(band), band_properties()));
    return text;
}

/// Cells go by column number, so that a row stays right when columns are added to the text.
QString row_entry(const std::vector<Value>& row) {
    QString text;
    // Null cells are left out: a row whose second of three cells is null has only the settings 1
    // and 3.
    for (std::size_t index = 0; index < row.size(); ++index)
        if (!row[index].is_null())
            text += setting(QString::number(index + 1), row[index].text());
    return entry("row", text);
}

// One "kind(...)" of the text, split up but not yet interpreted.
struct Entry {
    QString kind;
    std::vector<Assignment> assignments;
};

// Starts from the given owner rather than from a new one, so values that the assignments do not
// mention survive. Later assignments to the same name win over earlier ones.
template <class Owner>
Owner with_settings(Owner owner, Properties<Owner> properties, const std::vector<Assignment>& assignments) {
    for (const Assignment& assignment : assignments)
        assign(owner, settable_property(properties, assignment.name), assignment.value);
    return owner;
}

void read_table(Definition& definition, const Entry& table) {
    // Makes the column names of this block differ from one another.
    UniqueNames names;
    for (const auto& [name, value, inner] : table.assignments) {
        if (name == u"column") {
            Column column = with_settings({}, column_properties(), inner);
            // Checked before claim(), so the message shows the name as it was in the text.
            if (!is_name(column.name))
                throw Fault{QString("\"%1\" cannot be a column's name").arg(column.name)};
            column.name = names.claim(column.name);
            definition.columns.push_back(std::move(column));
        } else if (name == u"argument") {
            definition.arguments.push_back(with_settings({}, argument_properties(), inner));
        } else {
            // Whatever is neither a column nor an argument is taken as a setting of the definition
            // itself.
            assign(definition, settable_property(definition_properties(), table_prefix.toString() + name),
                   value);
        }
    }
}

std::vector<Value> read_row(const Definition& definition, const Entry& entry) {
    // One value per column from the start, so cells the entry does not mention stay as default
    // values.
    std::vector<Value> row(definition.columns.size());
    for (const Assignment& cell : entry.assignments) {
        // The cell's name is a column number, so "3" is looked up as "#3". An unknown column and
        // an unreadable value both end in the fault below.
        const int number = definition.column_number('#' + cell.name);
        const auto value = number > 0 ? definition.columns[number - 1].type.read(cell.value) : std::nullopt;
        if (!value)
            throw Fault{QString("\"%1\" is no value for column %2").arg(cell.value, cell.name)};
        row[number - 1] = *value;
    }
    return row;
}

/// Reads the table block and the groups, which the other entries refer to, and returns those others.
std::vector<Entry> read_frame(Definition& definition, QStringView text) {
    std::vector<Entry> others;
    int tables = 0;
    // Goes through the whole text, because a table block or a group may stand after entries that
    // need it.
    for (Scanner scanner(text); !scanner.at_end();) {
        Entry entry{scanner.word(), scanner.assignments()};
        if (entry.kind == u"table") {
            read_table(definition, entry);
            ++tables;
        } else if (entry.kind == u"group") {
            definition.groups.push_back(with_settings({}, group_properties(), entry.assignments));
        } else {
            others.push_back(std::move(entry));
        }
    }
    // Fails on a missing block as well as on a second one.
    if (tables != 1)
        throw Fault{"there must be one table block"};
    return others;
}

Definition read_definition(QStringView text) {
    Definition definition;
    UniqueNames names;
    // Columns and groups are complete when this loop starts, so rows can use the column types and
    // group bands can be found.
    for (const Entry& entry : read_frame(definition, text)) {
        const auto band = Band::parse(entry.kind);
        // A kind that is no band, or names a band this definition lacks, gives null here and goes
        // on to the later branches.
        if (BandFormat* format = band ? definition.band(*band) : nullptr) {
            *format = with_settings(*format, band_properties(), entry.assignments);
        } else if (entry.kind == u"datawindow") {
            // The definition goes in and comes out again, so the columns, groups and objects read
            // so far are kept.
            definition = with_settings(std::move(definition), definition_properties(), entry.assignments);
        } else if (entry.kind == u"row") {
            definition.rows.push_back(read_row(definition, entry));
        } else {
            Object object = read_object(entry.kind, entry.assignments);
            check_object(definition, object);
            // Claiming the name keeps objects apart even if two entries ask for the same one.
            object.name = names.claim(wanted_name(definition, object));
            definition.objects.push_back(std::move(object));
        }
    }
    // Has to come last, as it needs all the objects and the style, and the "datawindow" entry may
    // be the final one.
    definition.arrange_grid();
    return definition;
}

} // namespace

// Writes groups and rows after the table and objects, then the bands and general settings;
// read_definition does not depend on this order.
QString definition_text(const Definition& definition) {
    QString text = table_block(definition);
    for (const Object& object : definition.objects)
        text += object_entry(object);
    for (const Group& group : definition.groups)
        text += entry("group", settings(group, group_properties()));
    for (const auto& row : definition.rows)
        text += row_entry(row);
    return text + band_entries(definition) +
           entry("datawindow", settings(definition, definition_properties()));
}

DefinitionResult parse_definition_text(QStringView text) {
    try {
        return {read_definition(text), {}};
    } catch (const Fault& fault) {
        // What was read before the fault is dropped, so a caller never sees half a definition.
        return {std::nullopt, fault.message};
    }
}

} // namespace riri
