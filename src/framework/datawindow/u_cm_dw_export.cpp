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
    QString text;
    const auto add_line = [&](const auto& field) {
        for (const st_cm_dw_colinfo& column : columns)
            text += field(column) + '\t';
        text += "\r\n";
    };
    if (with_headings)
        add_line([](const st_cm_dw_colinfo& column) { return column.lable; });
    for (Row row = 1; row <= data.RowCount(); ++row)
        add_line([&](const st_cm_dw_colinfo& column) {
            return data.lookup_display(column.name, data.GetItem(row, column.name));
        });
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
