/*
 * Drives a sheet on which records are browsed, added, changed and saved. The buttons lead to
 * events, and the events move the sheet between browsing and editing through
 * `wf_set_button_status`. `ue_set_button_status` turns the status into enabled buttons and locked
 * or open data, and `closequery` uses it to tell whether there may be something to save. The data
 * lies in `list()` and `master()`, which may be one and the same control.
 */
#include "framework/sheets/maintenance_sheet.h"

#include "base/datawindow/printing.h"
#include "base/messages/messages.h"
#include "framework/rights/priv_manager.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

/// A click that was queued behind another does nothing if that one has switched the button off.
template <class SheetEvent>
void post_for(Control& button, const SheetEvent& event) {
    // `Enabled` is asked when the queued call runs, not at the click. After a double click on
    // `pb_add` the first call starts the adding and switches the button off, so the second does
    // nothing. Button and event are captured by reference and must still exist by then.
    button.Post([&button, &event] {
        if (button.Enabled())
            event();
    });
}

} // namespace

maintenance_sheet::maintenance_sheet(const QString& title) : w_cm_sheet(title) {
    Resize(3634, 1940);
    // The clerk keeps its minimise box but can neither maximise nor resize it.
    SetResizable(false);
    SetMaximizeBox(false);
    toolbar.set(
        {{&pb_add, &pb_delete, &pb_modify}, {&pb_save, &pb_restore}, {&pb_query}, {&pb_print, &pb_exit}});
    pb_add.on_clicked.extend(this, &maintenance_sheet::pb_add_clicked);
    pb_delete.on_clicked.extend(this, &maintenance_sheet::pb_delete_clicked);
    pb_modify.on_clicked.extend(this, &maintenance_sheet::pb_modify_clicked);
    pb_save.on_clicked.extend(this, &maintenance_sheet::pb_save_clicked);
    pb_restore.on_clicked.extend(this, &maintenance_sheet::pb_restore_clicked);
    pb_query.on_clicked.extend(this, &maintenance_sheet::pb_query_clicked);
    pb_print.on_clicked.extend(this, &maintenance_sheet::pb_print_clicked);
    pb_exit.on_clicked.extend(this, &maintenance_sheet::pb_exit_clicked);
}

void maintenance_sheet::open() {
    w_cm_sheet::open();
    // Runs at once, within the opening, whereas `ue_postopen` waits until the opening is done and
    // then starts the browsing.
    on_ue_preopen();
    on_ue_postopen.post();
}

void maintenance_sheet::ue_postopen() {
    wf_set_button_status(SheetStatus::Browse);
}

int maintenance_sheet::closequery() {
    if (status() == SheetStatus::Browse || status() == SheetStatus::None)
        return 0;
    const Answer answer =
        MessageBox(notice_title, "窗口将被关闭，关闭前是否保存数据？", Icon::Question, Buttons::YesNoCancel);
    // "Yes" closes only if the save returns 1. A failed save and "Cancel" both keep the sheet open
    // with its edits.
    const bool closes = answer == Answer::No || (answer == Answer::Yes && on_ue_save() == 1);
    return closes ? 0 : 1;
}

void maintenance_sheet::ue_set_button_status(const QString& status) {
    // Stored first, so that the questions below are answered for the new status. It is kept even
    // if that status is neither editing nor browsing, in which case buttons and data stay as they
    // are.
    is_window_status = status;
    const bool editing = is_editing();
    if (!editing && status_of(status) != SheetStatus::Browse)
        return;
    // The buttons that start work are open while browsing, those that end it while editing.
    const QString& starting = editing ? button_disabled : button_enabled;
    const QString& ending = editing ? button_enabled : button_disabled;
    for (pb_cm_core* button : Toolbar::Group{&pb_add, &pb_delete, &pb_modify, &pb_print, &pb_query})
        wf_set_object_status(*button, starting);
    wf_set_object_status(pb_save, ending);
    wf_set_object_status(pb_restore, ending);
    // If both are the same control, only the lock of the whole grid below applies.
    if (&master() != &list())
        master().uf_setreadonly(!editing);
    // A grid is locked as a whole, so that its columns keep their own protection.
    list().modify([&](Definition& grid) { grid.read_only = !editing; });
}

void maintenance_sheet::ue_add() {
    if (on_ue_preadd() == -1)
        return;
    const Row row = append_row();
    // No row was added, so the sheet keeps its status and its buttons.
    if (row == 0)
        return;
    fill_new_row(row);
    wf_set_button_status(SheetStatus::Add);
    start_typing();
}

void maintenance_sheet::ue_modify() {
    // `can_modify` is asked only after `ue_premodify` has let the change pass; either can stop it
    // before the status changes.
    if (on_ue_premodify() == -1 || !can_modify())
        return;
    wf_set_button_status(SheetStatus::Modify);
    start_typing();
}

Row maintenance_sheet::append_to(u_cm_dw& control) {
    // The event's own result is not used, so the row count tells whether it worked. From 5 rows to
    // 6 the current row is returned, which relies on the event making the new row current; if it
    // stays at 5 the result is 0.
    const Row before = control.RowCount();
    control.on_ue_addrow();
    return control.RowCount() > before ? control.GetRow() : 0;
}

void maintenance_sheet::go_to_first_column(u_cm_dw& control) {
    control.SetFocus();
    control.SetColumn(control.is_first_edit_col);
}

void maintenance_sheet::ue_query() {
    list().uf_query();
    wf_set_button_status(SheetStatus::Browse);
}

void maintenance_sheet::ue_sort() {
    list().on_ue_sort();
}

void maintenance_sheet::ue_print() {
    gf_cm_dw_printpreview(list());
}

void maintenance_sheet::ue_cm_shortcut_f11() {
    // The cast gives null for another kind of control and also when nothing has the focus, so the
    // key then does nothing.
    if (auto* focused = dynamic_cast<DataWindow*>(GetFocus()))
        focused->on_buttonclicked(0, {});
}

void maintenance_sheet::pb_add_clicked() {
    post_for(pb_add, on_ue_add);
}

void maintenance_sheet::pb_delete_clicked() {
    // The question comes first and the deletion then runs within the click, not queued as adding
    // is.
    if (confirm("询问", "确认删除本记录吗?"))
        on_ue_delete();
}

void maintenance_sheet::pb_modify_clicked() {
    on_ue_modify();
}

void maintenance_sheet::pb_save_clicked() {
    // A failed save has told the clerk why and kept the edits, so the button has nothing left to do.
    if (confirm(notice_title, "是否保存数据？"))
        std::ignore = on_ue_save();
}

void maintenance_sheet::pb_restore_clicked() {
    post_for(pb_restore, on_ue_restore);
}

void maintenance_sheet::pb_query_clicked() {
    post_for(pb_query, on_ue_query);
}

void maintenance_sheet::pb_print_clicked() {
    post_for(pb_print, on_ue_print);
}

void maintenance_sheet::pb_exit_clicked() {
    // Posted, so that the click of the sheet's own button has returned before the exit begins.
    on_ue_exit.post();
}

} // namespace riri
