// The DataStore's files.

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/files/formats.h"
#include "runtime/datawindow/rows/cell_values.h"
#include "runtime/os/files.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

// Each field ends with a tab, the last one of a line too. The headings go through the same lambda
// as the rows, so both have the same columns.
QByteArray tabbed_text(const DataStore& store, bool headings) {
    QString text;
    const auto add_line = [&](const auto& field) {
        for (int column = 1; column <= store.column_count(); ++column)
            text += field(column) + '\t';
        text += "\r\n";
    };
    if (headings)
        add_line([&](int column) { return dw::heading_of(store, column); });
    for (Row row = 1; row <= store.RowCount(); ++row)
        add_line([&](int column) { return dw::entry_text(store.GetItem(row, column)); });
    return gbk::encode(text);
}

std::optional<QByteArray> file_contents(const DataStore& store, SaveAsType type, bool headings) {
    switch (type) {
    case SaveAsType::Snapshot:
        return dw::snapshot_of(store);
    case SaveAsType::DBase3:
        return dw::dbase_table(store);
    case SaveAsType::Excel5:
        return dw::excel_workbook(store, headings);
    case SaveAsType::Text:
        return tabbed_text(store, headings);
    }
    // Reached only with a value outside the enumeration; SaveAs then reports failure.
    return std::nullopt;
}

} // namespace

// The heading of column "price" is the text of the object "price_t". Line breaks in it become
// single spaces, so it stays on one line. Without such a text the column's name serves.
QString dw::heading_of(const DataStore& store, int column) {
    const QString name = store.column_name(column);
    const Object* caption = store.definition().object(name + "_t");
    return caption && !caption->text.isEmpty() ? caption->text.simplified() : name;
}

// Returns 1 or -1. The contents are complete before the path is touched, so a format that fails
// leaves an existing file as it was.
int DataStore::SaveAs(const QString& path, SaveAsType type, bool headings) const {
    const std::optional<QByteArray> bytes =
        has_object() ? file_contents(*this, type, headings) : std::nullopt;
    return bytes && write_file(path, *bytes) ? 1 : -1;
}

int DataStore::open_snapshot(const QString& path) {
    const std::optional<QByteArray> bytes = read_file(path);
    // An unreadable file gives -1 and leaves the store alone; otherwise the result is that of
    // SetFullState.
    return bytes ? SetFullState(dw::read_snapshot(*bytes, path, definition())) : -1;
}

} // namespace riri
