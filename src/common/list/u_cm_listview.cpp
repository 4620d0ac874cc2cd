/*
 * Fills a list view from a DataStore, taking headings, widths, alignments and display formats from
 * its description. `uf_init_list` stores the source and the name of the id column, then adds the
 * columns and after them one item for each row. Cells are joined by tabs into the item's label, so
 * the columns and the label's parts must follow the same order.
 */
#include "common/list/u_cm_listview.h"

#include "runtime/datawindow/datastore.h"
#include "runtime/value/format.h"

#include <array>

namespace riri {
namespace {

int column_count(const DataStore& data) {
    // An answer that is no number turns into 0, and the loops over the columns then do nothing.
    return data.Describe("datawindow.column.count").toInt();
}

QString column_name(const DataStore& data, int number) {
    return data.Describe('#' + QString::number(number) + ".name");
}

/// Text as stored; dates, times and numbers through the column's display format; null as nothing.
QString cell_text(const DataStore& data, Row row, int number) {
    // Four letters are enough to tell the kinds apart: "char(20)" becomes "char" and "datetime"
    // becomes "date". What is neither text, date nor time is read as a decimal.
    const QString type = data.Describe('#' + QString::number(number) + ".coltype").left(4);
    if (type == "char")
        return data.GetItemString(row, number).text();
    const Value value = type == "date" || type == "time" ? data.GetItemDateTime(row, number)
                                                         : data.GetItemDecimal(row, number);
    // A column that the object does not place has no format: Describe answers "?" or "!".
    QString format = data.Describe(column_name(data, number) + ".format");
    if (format == "?" || format == "!")
        format.clear();
    return value.is_null() ? QString() : format_value(value, format);
}

} // namespace

u_cm_listview::u_cm_listview() : ListView({"Custom039!"}) {
    SetTextColor(33554432);
    SetFont(9, 400, "宋体");
    SetBorder(Border::Lowered);
    SetTabOrder(10);
}

void u_cm_listview::uf_init_list(DataStore* ads_data, const QString& as_idcol) {
    // Only the pointer is kept, so the DataStore must still exist whenever `uf_add_col` or
    // `uf_add_listitem` is called.
    ids_data = ads_data;
    is_idcol = as_idcol;
    uf_add_col();
    uf_add_listitem();
}

void u_cm_listview::uf_add_col() {
    if (!ids_data)
        return;
    // Declared outside the loop so that it carries over from one column to the next; an unknown
    // code on the first column gives Left.
    Alignment alignment = Alignment::Left;
    for (int number = 1; number <= column_count(*ids_data); ++number) {
        const QString name = column_name(*ids_data, number);
        const QString heading = ids_data->Describe(name + "_t.text");
        const int width = ids_data->Describe(name + ".width").toInt();
        // An unknown code keeps the alignment of the column before.
        const int code = ids_data->Describe(name + "_t.alignment").toInt();
        // The range test also guards the array index. A code that is no number reads as 0 and so
        // means Left, not the alignment before.
        if (code >= 0 && code <= 3)
            alignment =
                std::array{Alignment::Left, Alignment::Right, Alignment::Center, Alignment::Justify}[code];
        AddColumn(heading, alignment, width);
    }
}

void u_cm_listview::uf_add_listitem() {
    if (!ids_data)
        return;
    const int columns = column_count(*ids_data);
    // Without such a column the items are still added, but with a null as their data.
    const bool has_id = ids_data->column_number(is_idcol) > 0;
    for (Row row = 1; row <= ids_data->RowCount() && columns > 0; ++row) {
        QString label;
        // Every cell ends with a tab, the last and the empty ones too: "A1", null and "5" give
        // "A1\t\t5\t", so later cells keep their column.
        for (int number = 1; number <= columns; ++number)
            label += cell_text(*ids_data, row, number) + '\t';
        AddItem({.Label = label,
                 .Data = has_id ? ids_data->GetItemString(row, is_idcol) : Value(),
                 .PictureIndex = 1});
    }
}

} // namespace riri
