#include "base/datawindow/column_info.h"
#include "base/datawindow/file_exchange.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

/// Labels in place of codes, but no display formats: an amount keeps all its decimals.
QString displayed_text(const DataStore& data, bool with_headings) {
    const std::vector<st_cm_dw_colinfo> columns = gf_cm_get_dwdisplaycolinfo(data);
    if (columns.empty() || data.RowCount() < 1)
        return {};
    // By number, where there is one: finding a name among the objects takes longer than writing its value.
    std::vector<ColumnRef> fields;
    for (const st_cm_dw_colinfo& column : columns) {
        const int number = data.column_number(column.name);
        fields.push_back(number > 0 ? ColumnRef(number) : ColumnRef(column.name));
    }

    QString text;
    if (with_headings) {
        // The heading is the text named after the column; where there is none, Describe's "!" is written.
        for (const st_cm_dw_colinfo& column : columns)
            text.append(one_line(data.Describe(column.name + "_t.text"))).append(u'\t');
        text += u"\r\n";
    }
    for (Row row = 1; row <= data.RowCount(); ++row) {
        for (const ColumnRef& field : fields)
            text.append(data.lookup_display(field, data.GetItem(row, field))).append(u'\t');
        text += u"\r\n";
    }
    return text;
}

} // namespace

void u_cm_dw::uf_export_display_totext() {
    const Answer with_headings = MessageBox("导出提示", "需要导出标题请选择< 是 >, 不导出标题选择< 否 > !",
                                            Icon::Information, Buttons::YesNo);
    show_hourglass();
    gf_cm_saveas_textfile(displayed_text(*this, with_headings == Answer::Yes));
}

} // namespace riri
