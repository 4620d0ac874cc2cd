// A snapshot is a line that names the format, a line with the SHA-256 of the rest, and the store as JSON. Its
// drop-down lists and nested reports are stores within that store.

#include "runtime/datawindow/definition_text.h"
#include "runtime/datawindow/files/formats.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/datawindow/rows/store_core.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace riri::dw {
namespace {

// Reading compares this line byte for byte, newline included, so a change of any character makes
// existing snapshots unreadable.
constexpr QByteArrayView format_line = "RIRI report snapshot 1\n";

// The digest covers the JSON bytes alone. These lines are 88 bytes long whatever the JSON is: 23
// for the format line, 64 hex digits and a newline. `read_snapshot` relies on that to find where
// the JSON begins.
QByteArray opening_lines(const QByteArray& json) {
    return format_line.toByteArray() + QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex() +
           '\n';
}

/// A letter for the value's kind, and its text.
QJsonValue written(const Value& value) {
    // Null becomes a JSON null, which reads back as an empty string and so as null again. An empty
    // text is written as "s", which keeps the two apart.
    if (value.is_null())
        return {};
    const char kind = value.is_number() ? 'n' : value.is_date() ? 'd' : value.is_text() ? 's' : 't';
    return kind + value.text();
}

QJsonArray written(const std::vector<Value>& values) {
    QJsonArray array;
    for (const Value& value : values)
        array << written(value);
    return array;
}

// Undoes `written` for one value: "n12.5" is read as the number 12.5, and "sn1" as the text "n1".
// Text that its type cannot read becomes null and does not fail the row.
Value read_value(const QString& text) {
    using enum ColumnType::Kind;
    if (text.isEmpty())
        return {};
    if (text.front() == 's')
        return text.sliced(1);
    const ColumnType type{text.front() == 'n' ? Number : text.front() == 'd' ? DateTime : Time};
    return type.read(text.sliced(1)).value_or(Value());
}

std::vector<Value> read_values(const QJsonValue& array) {
    std::vector<Value> values;
    for (const QJsonValue& value : array.toArray())
        values.push_back(read_value(value.toString()));
    return values;
}

QJsonObject written(const Record& record) {
    QJsonObject row{{"cells", written(record.cells())}};
    if (!record.is_stored())
        row["new"] = true;
    // The original values are added for a stored row with changes, so that it is still a changed
    // row after reading. Without them `read_row` takes the cells as the stored values.
    if (record.status() == ItemStatus::DataModified) {
        std::vector<Value> stored;
        for (int column = 1; column <= record.column_count(); ++column)
            stored.push_back(record.original(column));
        row["stored"] = written(stored);
    }
    return row;
}

/// A list keeps the rows that its filter hides, since they still have labels to give.
QJsonObject written(const DataStore& store, bool with_hidden_rows) {
    StoreCore& core = StoreCore::of(store);
    // A child is held as a state, not as a store, so it is loaded into a temporary store and
    // written by this same function, down through all levels.
    const auto child = [](const FullState& state, bool is_list) {
        DataStore copy;
        copy.SetFullState(state);
        return written(copy, is_list);
    };
    QJsonArray rows, lists, reports;
    // Hidden rows follow the visible ones in the same array, with no mark of their buffer.
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        if (buffer == Buffer::Primary || with_hidden_rows)
            for (const RecordPtr& record : core.rows().in(buffer))
                rows << written(*record);
    const Children::State children = core.children.state();
    for (const auto& [key, state] : children.lists)
        lists << QJsonObject{{"column", key.first}, {"name", key.second}, {"store", child(state, true)}};
    for (const Children::ReportState& report : children.reports)
        reports << QJsonObject{{"name", report.name},
                               {"arguments", written(report.asked_with)},
                               {"store", child(report.state, false)}};

    // The copy lets the SELECT and the rows be dropped without touching the store. Rows travel
    // under their own key, and the SELECT is not written.
    Definition layout = store.definition();
    layout.select.clear();
    layout.rows.clear();
    return {{"definition", definition_text(layout)},
            {"arguments", written(core.arguments)},
            {"rows", rows},
            {"lists", lists},
            {"reports", reports}};
}

/// Anyone can edit a file, so what reaches the database comes from the program's own object or not at all.
void take_database_settings(Definition& opened, const Definition& present) {
    // The columns must match and also have the same names in the same order. If they do, the
    // program's own columns replace the opened ones; if not, the SELECT, update table and version
    // column are left empty.
    const bool same = columns_match(opened, present) &&
                      std::ranges::equal(opened.columns, present.columns, {}, &Column::name, &Column::name);
    if (same)
        opened.columns = present.columns;
    opened.select = same ? present.select : QString();
    opened.update_table = same ? present.update_table : QString();
    opened.version_column = same ? present.version_column : QString();
    opened.print.filename.clear();
}

// Adds one row to the store, or returns false if the number of values differs from the number of
// columns.
bool read_row(StoreCore& core, const QJsonObject& row) {
    const std::vector<Column>& columns = core.definition.columns;
    std::vector<Value> cells = read_values(row["cells"]);
    std::vector<Value> stored = row.contains("stored") ? read_values(row["stored"]) : cells;
    if (cells.size() != columns.size() || stored.size() != columns.size())
        return false;
    convert_cells(columns, cells);
    convert_cells(columns, stored);
    // The row goes in with its stored values, and the cells that differ are set afterwards, so the
    // originals survive. With stored values 1, "A" and cells 1, "B", the row is inserted with "A"
    // and then column 2 is set to "B".
    core.rows().insert(stored, row.contains("new") ? ItemStatus::NewModified : ItemStatus::NotModified);
    for (size_t index = 0; index < cells.size(); ++index)
        if (cells[index] != stored[index])
            core.rows().set_cell(*core.rows().primary().back(), static_cast<int>(index) + 1, cells[index]);
    return true;
}

// Builds a store from its JSON and returns its state. An empty state means failure, and a child's
// failure makes its parent fail too, up to the outermost store.
FullState read_store(const QJsonValue& store, const QString& name, const Definition& present, int depth) {
    constexpr int deepest = 8;
    std::optional<Definition> definition = parse_definition_text(store["definition"].toString()).definition;
    // The outermost store has depth 0, so eight levels of children below it are read and a ninth
    // fails the snapshot.
    if (!definition || !store["rows"].isArray() || depth > deepest)
        return {};
    definition->rows.clear();
    take_database_settings(*definition, present);

    bool whole = true;
    // Children are compared with an empty definition, so a child that has columns gets no database
    // settings.
    const auto child = [&](const QJsonValue& entry) {
        FullState state = read_store(entry["store"], entry["name"].toString(), {}, depth + 1);
        whole &= !state.is_empty();
        return state;
    };
    Children::State children;
    for (const QJsonValue list : store["lists"].toArray())
        children.lists[{list["column"].toInt(), list["name"].toString()}] = child(list);
    for (const QJsonValue report : store["reports"].toArray())
        children.reports.push_back(
            {report["name"].toString(), read_values(report["arguments"]), child(report)});

    const DataStore opened;
    StoreCore& core = StoreCore::of(opened);
    // The definition has to be loaded before the rows, since `read_row` checks and converts them
    // by its columns.
    core.load(name, std::move(definition));
    core.arguments = read_values(store["arguments"]);
    core.children.set_state(children);
    for (const QJsonValue row : store["rows"].toArray())
        whole &= read_row(core, row.toObject());
    return whole ? opened.GetFullState() : FullState();
}

} // namespace

QByteArray snapshot_of(const DataStore& store) {
    // A list that has not been shown yet has no rows.
    for (const Object& object : store.definition().objects)
        if (object.visible && object.kind == Object::Kind::Column)
            store.filled_child(object.name);
    // The digest is taken from these exact bytes, so they are made once and used for both. Rows
    // that the outermost store's filter hides are not written.
    const QByteArray json = QJsonDocument(written(store, false)).toJson(QJsonDocument::Compact);
    return opening_lines(json) + json;
}

FullState read_snapshot(const QByteArray& bytes, const QString& name, const Definition& present) {
    // Input shorter than the opening lines leaves no JSON here, and then fails the comparison
    // below.
    const QByteArray json = bytes.mid(opening_lines({}).size());
    // Rebuilding the opening lines from the JSON checks the format and the digest in one
    // comparison.
    if (!bytes.startsWith(opening_lines(json)))
        return {};
    return read_store(QJsonDocument::fromJson(json).object(), name, present, 0);
}

} // namespace riri::dw
