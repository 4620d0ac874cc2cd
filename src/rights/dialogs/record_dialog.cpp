/*
 * Carries a one-row dialog from opening to its answer. A derived class begins adding or changing,
 * and its OK handler calls store, which checks, updates, remembers the code and closes.
 * stored_code_ stays empty until an update has succeeded, so every other way out is reported as
 * nothing stored.
 */
#include "rights/dialogs/record_dialog.h"

#include "framework/datawindow/trimmed_codes.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

constexpr int code_column = 1;
constexpr int nothing_stored = -1;
constexpr int button_band = 180;

} // namespace

RecordDialog::RecordDialog(const QString& noun, Size size, const QString& form_name,
                           const QString& data_object)
    : w_cm_response(noun + "维护", size),
      form(this, form_name, {18, 16, WorkSpaceWidth() - 36, WorkSpaceHeight() - button_band}, data_object),
      noun_(noun) {
    form.SetScrollBars(false);
    form.on_dberror.replace(this, &RecordDialog::form_dberror);
}

void RecordDialog::close() {
    // The text is put even when empty; otherwise the text the dialog was opened with could be read
    // as a stored code.
    message.put(stored_code_);
    if (stored_code_.isEmpty())
        message.put(nothing_stored);
}

void RecordDialog::begin_adding() {
    SetTitle(noun_ + "维护——[增加]");
    form.InsertRow();
}

bool RecordDialog::begin_changing(std::vector<Value> key) {
    SetTitle(noun_ + "维护——[修改]");
    form.uf_setcolprotect(form.column_name(code_column), true);
    return form.Retrieve(std::move(key)) > 0;
}

bool RecordDialog::is_changed() {
    // AcceptText first brings the entry being typed into the row. If it is refused, the form
    // counts as changed, so the input is not passed over as nothing to store.
    return form.AcceptText() != 1 || form.ModifiedCount() > 0;
}

void RecordDialog::store() {
    if (form.has_pending_entry())
        return;
    // With the spaces typed around it, a code could not be typed again at the login.
    trim_codes(form, code_column);
    if (!check_values() || !update())
        return;
    // Read from the row after the update, so the caller gets the trimmed code.
    stored_code_ = form.GetItem(1, code_column).text();
    Close();
}

bool RecordDialog::refuse(const QString& text, const ColumnRef& column) {
    MessageBox("提示", text);
    form.SetFocus();
    form.SetColumn(column);
    return false;
}

int RecordDialog::form_dberror(const DbError& error) {
    // This handler replaces the form's own, so errors other than a duplicate key must be handed
    // back to it.
    if (error.kind != SqlError::UniqueKey)
        return form.dberror(error);
    refuse(noun_ + "编码" + form.GetItem(1, code_column).text() + "已经存在，请另输入一个!", code_column);
    return 1;
}

} // namespace riri
