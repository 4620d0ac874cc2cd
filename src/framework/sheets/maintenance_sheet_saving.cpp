/*
 * Carries out saving, deleting and restoring for a maintenance sheet. `ue_save` takes one of two
 * ways, by whether `doomed_` is set: edits are checked and then written, while a deletion takes
 * its row out inside the transaction and then passes through the same `write_changes`. Statements
 * are sent with the update flags kept, and the flags are reset only once the transaction has
 * succeeded, so after a failure the changes still count as unsaved.
 */
#include "base/messages/messages.h"
#include "framework/datawindow/save_transaction.h"
#include "framework/rights/priv_manager.h"
#include "framework/sheets/maintenance_sheet.h"

#include <QScopeGuard>

namespace riri {

int maintenance_sheet::ue_save() {
    // Worked out before anything is stored, because the switch to browsing below wipes out the
    // status that tells an added record from a modified one.
    const Change change = is_deleting()                  ? Change::Delete
                          : status() == SheetStatus::Add ? Change::Add
                                                         : Change::Modify;
    if (!(is_deleting() ? store_deletion() : store_edits())) {
        after_failure();
        return -1;
    }
    wf_set_button_status(SheetStatus::Browse);
    after_commit(change);
    return 1;
}

void maintenance_sheet::ue_delete() {
    if (on_ue_predelete() == -1)
        return;
    // A row id still finds the row after others have moved, which a row number would not. An id of
    // 0 means that there is nothing to delete, and no save is started.
    doomed_ = master().GetRowIdFromRow(master().GetRow());
    // Cleared on every way out: an id left behind would make the next ordinary save run as a
    // deletion.
    const QScopeGuard forget([this] { doomed_ = 0; });
    // A failed deletion has told the clerk why and put the row back.
    if (is_deleting())
        std::ignore = on_ue_save();
}

int maintenance_sheet::ue_restore() {
    if (!confirm(notice_title, "确定要放弃所作的修改吗?"))
        return -1;
    // The status changes while the rows still count as moving, so a descendant can put off
    // reloading until `rows_settled`.
    move_rows([this] {
        discard_changes();
        wf_set_button_status(SheetStatus::Browse);
    });
    return 1;
}

bool maintenance_sheet::store_edits() {
    // The last argument holds the checks, which run before the transaction. The right to modify is
    // tested ahead of the sheet's own checks.
    const bool stored = save_in_transaction(
        checked_controls(), [this] { return before_updates() == 1 && write_changes(); },
        [this] { return check_modify_right() == 1 && check_before_save() == 1; });
    if (stored)
        on_ue_resetupdate();
    return stored;
}

/// Adding opens the stored rows of a grid to typing too, which must not stand in for the right to modify.
int maintenance_sheet::check_modify_right() {
    if (status() != SheetStatus::Add || pb_modify.Tag != button_disabled)
        return 1;
    // Each row found is the starting point of the next search, and 0 ends it. Column 0 asks for
    // the status of the whole row: a stored row that was changed is `DataModified` and refused,
    // whereas a newly added one passes. Filtered rows are searched too, since they would be saved
    // as well.
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
        for (Row row = 0; (row = master().GetNextModified(row, buffer)) > 0;)
            if (master().GetItemStatus(row, 0, buffer) == ItemStatus::DataModified)
                return refuse("您没有修改权限，不能改动已有的记录!");
    return 1;
}

bool maintenance_sheet::store_deletion() {
    bool stored = false;
    move_rows([&] {
        stored = save_in_transaction(
            {}, [this] { return before_updates() == 1 && remove_doomed_row() && write_changes(); });
        if (stored) {
            on_ue_resetupdate();
        } else {
            discard_changes();
            // The row is looked up again by its id, as its number may differ after the changes
            // were taken back.
            master().SetRow(master().GetRowFromRowId(doomed_));
        }
    });
    return stored;
}

bool maintenance_sheet::remove_doomed_row() {
    if (on_ue_delete_all_detail() == -1)
        return false;
    // Looked up only now, after the details have gone; 0 means that the row is no longer in the
    // primary buffer, and the deletion fails.
    const Row row = master().GetRowFromRowId(doomed_);
    return row > 0 && master().DeleteRow(row) == 1;
}

// The order matters: details may need a key that a new master has only once it is sent. The first
// step that fails keeps the later ones from running.
bool maintenance_sheet::write_changes() {
    return on_ue_master_save() == 1 && on_ue_detail_save() == 1 &&
           std::ranges::all_of(joined_, [this](DataStore* store) { return send_changes(*store) == 1; }) &&
           after_updates() == 1;
}

void maintenance_sheet::move_rows(const std::function<void()>& movement) {
    {
        // The inner block ends before `rows_settled` is called, so that handlers there already
        // find `are_rows_moving()` false and may load again.
        rows_moving_ = true;
        const QScopeGuard stop([this] { rows_moving_ = false; });
        movement();
    }
    rows_settled();
}

int maintenance_sheet::ue_master_save() {
    return send_changes(master());
}

int maintenance_sheet::send_changes(DataStore& store) const {
    auto* control = dynamic_cast<u_cm_dw*>(&store);
    // With three deleted rows and none modified, a deletion goes straight to `Update`. One
    // modified row is enough to send a `u_cm_dw` through its own `ue_save`. The `false` keeps the
    // update flags for a possible rollback.
    const bool only_deletes = is_deleting() && store.ModifiedCount() == 0;
    const int result = control && !only_deletes ? control->on_ue_save() : store.Update(true, false);
    return result == 1 ? 1 : -1;
}

void maintenance_sheet::ue_resetupdate() {
    master().ResetUpdate();
    for (DataStore* store : joined_)
        store->ResetUpdate();
}

void maintenance_sheet::discard_changes() {
    master().uf_restore();
    for (DataStore* store : joined_) {
        store->discard_entry();
        store->undo_changes();
    }
}

int maintenance_sheet::refuse(const QString& text) {
    // The text is captured by value, because it may be shown long after this call has returned.
    report_after_transaction([text] { show_notice(text); });
    return -1;
}

void maintenance_sheet::join_save(DataStore& store) {
    // A store joined twice is still sent once. Only its address is kept, so it must outlive every
    // later save, restore and reset.
    if (std::ranges::find(joined_, &store) == joined_.end())
        joined_.push_back(&store);
}

std::vector<u_cm_dw*> maintenance_sheet::checked_controls() {
    std::vector<u_cm_dw*> controls{&master()};
    for (DataStore* store : joined_)
        if (auto* control = dynamic_cast<u_cm_dw*>(store))
            controls.push_back(control);
    return controls;
}

} // namespace riri
