// The checks of an entry, and those of the new and changed rows before a save.

#include "base/messages/messages.h"
#include "framework/datawindow/save_transaction.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "runtime/value/gbk.h"

#include <QRegularExpression>

namespace riri {
namespace {

// What `itemerror` answers.
constexpr int stay_in_cell = 1;
constexpr int drop_entry = 3;

struct Cell {
    Row row;
    Buffer buffer;
    int column;
    bool is_stored;
    Value value;
};

/// The column's first cell in a new or changed row that `fails`; the rows in view come first.
std::optional<Cell> first_failing(const DataStore& data, const QString& column,
                                  const std::function<bool(const Cell&)>& fails) {
    const int number = data.column_number(column);
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 1; row <= data.row_count(buffer); ++row) {
            const ItemStatus status = data.GetItemStatus(row, 0, buffer);
            if (status == ItemStatus::NotModified)
                continue;
            Cell cell{row, buffer, number, status == ItemStatus::DataModified,
                      data.GetItem(row, number, buffer)};
            if (fails(cell))
                return cell;
        }
    return std::nullopt;
}

int verdict(u_cm_dw& control, const std::optional<Cell>& failing, const QString& column,
            const QString& text) {
    if (!failing)
        return 1;
    control.report_cell(text, failing->row, column, failing->buffer);
    return -1;
}

bool is_checkable(const DataStore& data, const QString& column) {
    static const QStringList types{"char", "date", "deci", "long"};
    return data.column_number(column) > 0 && types.contains(short_column_type(data, column));
}

/// A heading without its line breaks, or a form's label without its colon.
QString as_name(QString label) {
    static const QRegularExpression layout(R"([\r\n]|\s*[:：]\s*$)");
    return label.remove(layout);
}

} // namespace

int u_cm_dw::itemerror(Row row, const QString& column, const QString& data) {
    // Only a required cell fails by being emptied. It keeps its value, and `ue_check_null` sees to the rest.
    if (data.trimmed().isEmpty())
        return drop_entry;
    const QString text = definition().columns.at(column_number(column) - 1).validation_message;
    if (!text.isEmpty()) {
        report_after_transaction([text] { MessageBox("提示信息!", text); });
    } else {
        // Whether the clerk leaves the cell or a button takes the entry, a caret that stays put says too
        // little.
        const dw::Object* heading = definition().object(QString(column + "_t"));
        const QString name = heading ? "《" + as_name(heading->text) + "》" : QString();
        report_cell(QString("%1输入有误, 请重新输入%1!").arg(name), row, column);
    }
    return stay_in_cell;
}

bool u_cm_dw::accept_and_check() {
    if (AcceptText() != 1)
        return false;
    return on_ue_check_value() == 1;
}

int u_cm_dw::ue_check_value() {
    return on_ue_check_null() == -1 ? -1 : 1;
}

int u_cm_dw::ue_check_null() {
    for (const st_cm_dw_colinfo& column : istr_colinfo)
        if (column.notnull && uf_check_null(column.name, as_name(column.lable)) == -1)
            return -1;
    return 1;
}

int u_cm_dw::uf_check_null(const QString& column, const QString& label) {
    if (!is_checkable(*this, column))
        return 1;
    const auto empty = first_failing(*this, column, [](const Cell& cell) { return cell.value.is_empty(); });
    return verdict(*this, empty, column, QString("{%1}不能为空, 请输入{%1}!").arg(label));
}

int u_cm_dw::uf_check_multi(const QString& column, const QString& label) {
    if (definition().update_table.isEmpty() || !is_checkable(*this, column))
        return 1;
    const QString lookup = "SELECT count(*) FROM " + definition().update_table + " WHERE " +
                           definition().columns.at(column_number(column) - 1).field_name() + " = :value";
    Transaction& database = transaction();
    Lookup count;
    // A lookup that fails ends the search too.
    const auto taken = first_failing(*this, column, [&](const Cell& cell) {
        const bool is_own = cell.is_stored && cell.value == original_item(cell.row, cell.column, cell.buffer);
        if (cell.value.is_empty() || is_own)
            return false;
        count = database.look_up(lookup, {{"value", cell.value}});
        return count.failed() || count.value != 0;
    });
    return verdict(*this, taken, column,
                   count.failed() ? database_error_text(database.error, database.SQLErrText)
                                  : QString("《%1》数据重复, 请重新输入《%1》!").arg(label));
}

int u_cm_dw::uf_check_length(const QString& column, const QString& label, int bytes) {
    if (!is_checkable(*this, column) || short_column_type(*this, column) != "char")
        return 1;
    const auto unfit = first_failing(*this, column, [&](const Cell& cell) {
        return !cell.is_stored && (cell.value.is_null() || gbk::length(cell.value.text()) != bytes);
    });
    return verdict(*this, unfit, column,
                   QString("《%1》位数不对, 请输入%2位《%1》!").arg(label, QString::number(bytes)));
}

void u_cm_dw::report_cell(const QString& text, Row row, const QString& column, Buffer buffer) {
    report_after_transaction([self = Ref(this), text, column, record = GetRowIdFromRow(row, buffer)] {
        show_notice(text);
        if (self && self->show_record(record)) {
            self->SetFocus();
            self->SetColumn(column);
        }
    });
}

bool u_cm_dw::show_record(RowId record) {
    if (GetRowFromRowId(record, Buffer::Filter) > 0) {
        SetFilter({});
        Filter();
    }
    const Row row = GetRowFromRowId(record);
    return row > 0 && ScrollToRow(row) > 0;
}

} // namespace riri
