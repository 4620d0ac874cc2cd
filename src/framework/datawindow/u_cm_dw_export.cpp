#include "base/datawindow/column_info.h"
#include "base/datawindow/file_exchange.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

/// A datetime column none of whose values has a time of day holds dates, and is written as dates.
bool holds_dates(const DataStore& data, int column) {
    if (column < 1 || data.definition().columns[column - 1].type.kind != dw::ColumnType::Kind::DateTime)
        return false;
    for (Row row = 1; row <= data.RowCount(); ++row)
        if (const Value value = data.GetItem(row, column);
            value.kind() == Value::Kind::DateTime && value.time() != QTime(0, 0))
            return false;
    return true;
}

/// Labels in place of codes, but no display formats: an amount keeps all its decimals, and a date is
/// written without the time of day that it does not have.
QString displayed_text(const DataStore& data, bool with_headings) {
    const std::vector<st_cm_dw_colinfo> columns = gf_cm_get_dwdisplaycolinfo(data);
    if (columns.empty() || data.RowCount() < 1)
        return {};
    // By number, where there is one: finding a name among the objects takes longer than writing its value.
    std::vector<ColumnRef> fields;
    std::vector<bool> dates;
    for (const st_cm_dw_colinfo& column : columns) {
        const int number = data.column_number(column.name);
        fields.push_back(number > 0 ? ColumnRef(number) : ColumnRef(column.name));
        dates.push_back(holds_dates(data, number));
    }

    QString text;
    if (with_headings) {
        // The heading is the text named after the column; where there is none, Describe's "!" is written.
        for (const st_cm_dw_colinfo& column : columns)
            text.append(one_line(data.Describe(column.name + "_t.text"))).append(u'\t');
        text += u"\r\n";
    }
    for (Row row = 1; row <= data.RowCount(); ++row) {
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const Value value = data.GetItem(row, fields[field]);
            text.append(data.lookup_display(fields[field],
                                            dates[field] && !value.is_null() ? value.date() : value))
                .append(u'\t');
        }
        text += u"\r\n";
    }
    return text;
}

} // namespace

void u_cm_dw::uf_export_display_totext(const QString& name) {
    const Answer with_headings = MessageBox("导出提示", "需要导出标题请选择< 是 >, 不导出标题选择< 否 > !",
                                            Icon::Information, Buttons::YesNo);
    show_hourglass();
    const Window* sheet = window();
    gf_cm_saveas_textfile(displayed_text(*this, with_headings == Answer::Yes),
                          !name.isEmpty() || !sheet ? name : export_file_name({sheet->Title()}));
}

} // namespace riri
