// The employee sheet's photograph: showing the stored one, loading another from a file, and storing that.

#include "base/messages/messages.h"
#include "employees/master/m_hr_emp_photo_rightclicked.h"
#include "employees/master/w_hr_emp_information.h"
#include "framework/datawindow/save_transaction.h"
#include "runtime/os/files.h"
#include "runtime/ui/application.h"

namespace riri {
namespace {

const QString not_stored = "照片保存时发生错误!按<修改>键可重新添加照片.";

/// A single blank also stands for none.
bool is_photograph(const Value& stored) {
    return !stored.is_null() && stored.bytes() != " ";
}

} // namespace

void w_hr_emp_information::ue_modify() {
    // Before the ancestor's part, which shows the edit page: that must not read the photograph as well.
    wf_findpicture(false);
    w_cm_single_tab::ue_modify();
    // The ancestor's part need not end in editing, so the photograph is read only once the sheet
    // really is in it.
    if (is_editing())
        show_stored_photograph_or_tell();
}

// With the flag off the pictures stay as they are, so a file loaded during an edit is still shown
// when the clerk comes back to the page.
void w_hr_emp_information::ue_viewpage() {
    w_cm_single_tab::ue_viewpage();
    if (wf_isfindpicture())
        show_stored_photograph_or_tell();
}

void w_hr_emp_information::ue_viewline() {
    w_cm_single_tab::ue_viewline();
    show_empty_frame();
}

// Uses the silent variant, so that moving through employees without a photograph raises no notice.
// During an edit it does nothing, which keeps a picture loaded from a file on show.
void w_hr_emp_information::dw_form_rowfocuschanged(Row) {
    if (ii_tabpage == ppage && !is_editing())
        show_stored_photograph();
}

void w_hr_emp_information::show_picture(const QByteArray& bytes) {
    p_1.SetPicture(bytes);
    p_1.Show();
    p_2.Hide();
}

void w_hr_emp_information::show_empty_frame() {
    p_1.Hide();
    p_2.Show();
}

// The answer tells whether a row was found, not whether a picture is shown: a row whose photo is
// null or a single blank gives true with the empty frame. An empty grid also gives true, with both
// pictures hidden.
bool w_hr_emp_information::show_stored_photograph() {
    // Comes first, so that the previous employee's picture is gone even if the read fails or finds
    // nothing.
    show_empty_frame();
    if (dw_mgrid->GetRow() == 0) {
        p_2.Hide();
        return true;
    }
    show_hourglass();
    const Lookup photo = sqlca.look_up("SELECT photo FROM hr_emp_photo WHERE emp_id = :employee",
                                       {{"employee", dw_mgrid->GetItem(dw_mgrid->GetRow(), "row_id")}});
    if (is_photograph(photo.value))
        show_picture(photo.value.bytes());
    return photo.found();
}

void w_hr_emp_information::show_stored_photograph_or_tell() {
    if (!show_stored_photograph())
        show_notice("读取照片数据时发生错误或此职工无照片!" + sqlca.SQLErrText);
}

void w_hr_emp_information::p_1_rbuttondown() {
    if (is_editing())
        m_hr_emp_photo_rightclicked(*this).m_modify.PopMenu();
}

void w_hr_emp_information::p_2_rbuttondown() {
    if (is_editing())
        m_hr_emp_photo_rightclicked(*this).m_photo.PopMenu();
}

void w_hr_emp_information::p_2_doubleclicked() {
    if (is_editing())
        on_ue_photo_insert();
}

// Cancelling the dialog or failing to read the file leaves `i_pic`, and so an earlier choice, as
// it was.
void w_hr_emp_information::load_photograph(const QString& title) {
    const auto path = GetFileOpenName({title, "bmp", "all files (*.bmp),*bmp"});
    if (!path)
        return;
    const auto bytes = read_file(*path);
    if (!bytes)
        return show_notice("无法读取照片文件:\n" + *path, Icon::Exclamation);
    i_pic = *bytes;
    show_picture(i_pic);
}

/// It follows the employee's own commit, so a failure here loses the picture alone.
void w_hr_emp_information::store_photograph(const Value& emp_id) {
    show_hourglass();
    // Emptied before anything can fail, so that this picture cannot be stored with the next
    // employee who is saved.
    const QByteArray picture = std::exchange(i_pic, {});
    if (!ensure_photograph_row(emp_id))
        show_notice(not_stored);
    if (picture.isEmpty())
        return;
    const bool sent = sqlca.execute("UPDATE hr_emp_photo SET photo = :photo WHERE emp_id = :employee",
                                    {{"photo", Value::blob(picture)}, {"employee", emp_id}});
    // An update that matches no row is no database error, yet it has stored nothing, so the row
    // count is tested too.
    if (!sent || sqlca.SQLNRows == 0)
        MessageBox("信息", not_stored);
}

bool w_hr_emp_information::ensure_photograph_row(const Value& emp_id) {
    // Positive means the row is there, negative that the read failed, and only 0 leads to an
    // insert: 1 answers true, -1 answers false.
    if (const Row found = dw_photo.Retrieve(emp_id); found != 0)
        return found > 0;
    dw_photo.SetItem(dw_photo.InsertRow(), "emp_id", emp_id);
    const bool stored = save_in_transaction({&dw_photo}, [this] { return dw_photo.on_ue_save() == 1; });
    dw_photo.Reset();
    return stored;
}

} // namespace riri
