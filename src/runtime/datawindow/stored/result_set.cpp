/*
 * Reads the data side of a definition: columns, SELECT statement, arguments, fixed rows, sorting
 * and filter. The order in read_result_set matters, as each step uses what the last one left in
 * the definition. The update table decides which columns are updatable by default, the columns
 * must exist before the update settings can mark them, and those marks decide which columns the
 * SELECT lists. Rows come after the columns because their values are read by column type.
 */
#include "runtime/datawindow/stored/build.h"
#include "runtime/datawindow/text/scanner.h"

namespace riri::dw {
namespace {

ColumnType read_type(const Setting& setting) {
    const auto type = ColumnType::parse(setting.text());
    // Relies on fail not returning, since the optional is read right after it. read_value does the
    // same.
    if (!type)
        setting.fail(QString("\"%1\" is no type").arg(setting.text()));
    return *type;
}

Value read_value(const Setting& setting, const Column& column) {
    const auto value = column.type.read(setting.text());
    if (!value)
        setting.fail(QString("\"%1\" is no value for %2").arg(setting.text(), column.name));
    return *value;
}

Column read_column(const Setting& entry, const QString& main_table, const QString& update_table) {
    Column column;
    column.name = entry.at(u"name").name();
    if (!is_name(column.name))
        entry.fail(QString("\"%1\" cannot be a name").arg(column.name));
    column.type = read_type(entry.at(u"type"));

    // A column with its own `sql` belongs to no table, so its name gets no table in front.
    const QString table = entry.find(u"sql") ? QString() : entry.text(u"table", main_table).toLower();
    column.db_name = entry.text(u"db", column.name);
    // `city` in table customer becomes customer.city; a name that already has a dot is left alone.
    if (!table.isEmpty() && !column.db_name.contains('.'))
        column.db_name.prepend(table + '.');
    // By default a column can be saved if it lies in the update table. The dot keeps orders_old.id
    // from passing for a column of orders, and case is ignored because update_table keeps the case
    // it was written in.
    column.updatable =
        entry.on(u"updatable", column.db_name.startsWith(update_table + '.', Qt::CaseInsensitive));
    column.key = entry.on(u"key");

    column.initial = entry.text(u"initial");
    // Needs the type read above. A text that yields null is refused here, while an empty one means
    // there is no initial value.
    if (!column.initial.isEmpty() && column.initial_value().is_null())
        entry.fail(QString("\"%1\" is no initial value for %2").arg(column.initial, column.name));
    column.validation = entry.text(u"validation");
    column.validation_message = entry.text(u"validation_message");
    return column;
}

/// Returns what a SELECT of these columns lists for each of them.
QStringList read_columns(Definition& definition, const Setting& settings, const QString& main_table) {
    QStringList select_list;
    for (const Setting& entry : settings.list(u"columns")) {
        // Computed entries are no part of the result set, so they get neither a column nor a place
        // in the SELECT.
        if (entry.find(u"compute"))
            continue;
        const Column column = read_column(entry, main_table, definition.update_table);
        // Column numbers start at 1, and 0 means there is none. The check has to come before the
        // column is added, or it would find itself.
        if (definition.column_number(column.name) != 0)
            entry.fail(QString("there is already a column \"%1\"").arg(column.name));
        if (entry.on(u"version") && column.updatable)
            definition.version_column = column.name;
        const QString source = entry.text(u"sql", column.db_name);
        // An alias is added where the last part of the source differs from the name: customer.city
        // serves `city` as it is, but for `town` it becomes "customer.city AS town".
        select_list << (source.section('.', -1) == column.name ? source : source + " AS " + column.name);
        definition.columns.push_back(column);
    }
    return select_list;
}

/// Those of the retrieved columns.
QString retrieved_list(const Definition& definition, const QStringList& select_list) {
    QStringList retrieved;
    // The list belongs to the last columns of the definition, so any that were there before it are
    // stepped over.
    const std::size_t first = definition.columns.size() - select_list.size();
    for (qsizetype index = 0; index < select_list.size(); ++index)
        if (definition.columns[first + index].retrieved)
            retrieved << select_list[index];
    return retrieved.join(", ");
}

/// Sets a flag on the named columns and clears it on the others.
void mark_columns(Definition& definition, const Setting* names, bool Column::*flag) {
    // Without a list, the flags keep what read_column gave them. With one, the list replaces them
    // entirely.
    if (!names)
        return;
    for (Column& column : definition.columns)
        column.*flag = false;
    for (const Setting& name : names->one_or_more()) {
        const int number = definition.column_number(name.text());
        if (number == 0)
            name.fail(QString("there is no column \"%1\"").arg(name.text()));
        definition.columns[number - 1].*flag = true;
    }
}

void read_update(Definition& definition, const Setting& update) {
    update.allow_only({u"table", u"key", u"only", u"unread"});
    mark_columns(definition, update.find(u"key"), &Column::key);
    mark_columns(definition, update.find(u"only"), &Column::updatable);
    // Checked after the marks, so a key may come from the column's entry or from the update's
    // `key`.
    if (std::ranges::none_of(definition.columns, &Column::key))
        update.fail("no column is a key");
    // A column that a save sets before it writes, as it does a stamp, need not be read; rows read faster.
    if (const Setting* unread = update.find(u"unread"))
        for (const Setting& name : unread->one_or_more()) {
            const int number = definition.column_number(name.text());
            if (number == 0)
                name.fail(QString("there is no column \"%1\"").arg(name.text()));
            Column& column = definition.columns[number - 1];
            // Keys, the version column and columns that are not updatable must stay in the SELECT.
            // The test depends on `key` and `only` having been applied above.
            if (!column.updatable || column.key || column.name == definition.version_column)
                name.fail(QString("\"%1\" is read to be saved").arg(name.text()));
            column.retrieved = false;
        }
}

QString statement(const Setting& settings, const QString& main_table) {
    const QString where = settings.text(u"where").trimmed();
    const QString order = settings.text(u"order_by").trimmed();
    const Setting* select = settings.find(u"select");
    // A written SELECT carries its own conditions. With neither `select` nor a table the statement
    // is empty, as for a definition that has just `rows`.
    if (select || main_table.isEmpty()) {
        if (!where.isEmpty() || !order.isEmpty())
            settings.fail("\"where\" and \"order_by\" go with \"table\", not with \"select\"");
        return select ? select->text().trimmed() : QString();
    }
    return "SELECT ${columns} FROM " + main_table + (where.isEmpty() ? "" : " WHERE " + where) +
           (order.isEmpty() ? "" : " ORDER BY " + order);
}

std::vector<Value> read_row(const Setting& cells, const std::vector<Column>& columns) {
    // A short row is allowed, and the columns it leaves out keep a default Value.
    if (cells.list().size() > columns.size())
        cells.fail("there are more values than columns");
    std::vector<Value> row(columns.size());
    for (std::size_t index = 0; index < cells.items.size(); ++index)
        row[index] = read_value(cells.items[index], columns[index]);
    return row;
}

} // namespace

// Keys of a column's entry that are used up here. `name` and `compute` are looked at here too but
// do not count among them.
bool is_result_set_key(const QString& key) {
    static const QStringList keys = {"type",    "table",     "db",      "sql",        "key",
                                     "version", "updatable", "initial", "validation", "validation_message"};
    return keys.contains(key);
}

void read_result_set(Definition& definition, const Setting& settings) {
    std::optional<Setting> update;
    // `update = false` is the same as leaving it out: update_table is not set and no key is
    // demanded.
    if (const Setting* given = settings.find(u"update"); given && !given->is_off()) {
        update = given->spelt_out("table");
        definition.update_table = update->at(u"table").text();
    }
    // Without a `table`, the SELECT reads from the table that is updated.
    const QString main_table = settings.text(u"table", definition.update_table).toLower();
    const QStringList select_list = read_columns(definition, settings, main_table);
    if (update)
        read_update(definition, *update);
    // Comes after read_update, which may clear `retrieved`. The placeholder is filled in a written
    // `select` too, so that one can also use ${columns}.
    definition.select =
        statement(settings, main_table).replace("${columns}", retrieved_list(definition, select_list));

    if (const Setting* arguments = settings.find(u"arguments"))
        for (const Setting& argument : arguments->table())
            definition.arguments.push_back({argument.key.trimmed().toLower(), read_type(argument)});
    for (const Setting& row : settings.list(u"rows"))
        definition.rows.push_back(read_row(row, definition.columns));
    definition.sort = settings.text(u"sort");
    definition.filter = settings.text(u"filter");
    definition.distinct = settings.on(u"distinct");
}

} // namespace riri::dw
