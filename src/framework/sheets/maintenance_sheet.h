#pragma once

#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/sheets/w_cm_sheet.h"

namespace riri {

/// The eight buttons and the protocol of browsing, adding, modifying, deleting, saving and restoring. A sheet
/// inherits it through `w_cm_single` or `w_cm_single_tab`.
///
/// A save goes through these steps, each of which answers 1 to go on, or -1 or `refuse(...)` to stop:
///
///     the controls' own checks, `check_before_save`      may show boxes; skipped for a deletion
///     -- the transaction begins; no box until it ends --
///     `before_updates`                                   a row being deleted is still current
///     `ue_delete_all_detail`, and the row goes           only for a deletion
///     `ue_master_save`, `ue_detail_save`, joined stores
///     `after_updates`
///     -- commit: `ue_resetupdate`, browse, `after_commit`
///     -- or rollback: the reason is shown, `after_failure`
///
/// A failed save keeps the status and the edits. A failed deletion puts everything back.
class maintenance_sheet : public w_cm_sheet {
public:
    enum class Change { Add, Modify, Delete };

    /// Empty until `ue_postopen`. Change it with `wf_set_button_status`.
    QString is_window_status;

    SheetStatus status() const { return status_of(is_window_status); }
    /// In the add or the modify status.
    bool is_editing() const { return status() == SheetStatus::Add || status() == SheetStatus::Modify; }
    void wf_set_button_status(const QString& status) { on_ue_set_button_status(status); }
    void wf_set_button_status(SheetStatus status) { wf_set_button_status(letter_of(status)); }

    /// Raised by `open`, before the sheet shows.
    virtual void ue_preopen() {}
    /// Posted by `open`. It starts browsing; a descendant then retrieves.
    virtual void ue_postopen();
    [[nodiscard]] virtual int ue_master_save();
    [[nodiscard]] virtual int ue_detail_save() { return 1; }
    [[nodiscard]] virtual int ue_delete_all_detail() { return 1; }
    /// Hooks for descendants, which none uses.
    virtual void ue_query_detail() {}
    virtual void ue_paste() {}
    RIRI_EVENT(maintenance_sheet, ue_preopen);
    RIRI_EVENT(maintenance_sheet, ue_postopen);
    RIRI_CHECKED_EVENT(maintenance_sheet, ue_master_save);
    RIRI_CHECKED_EVENT(maintenance_sheet, ue_detail_save);
    RIRI_CHECKED_EVENT(maintenance_sheet, ue_delete_all_detail);
    RIRI_EVENT(maintenance_sheet, ue_query_detail);
    RIRI_EVENT(maintenance_sheet, ue_paste);

    /// This and `ue_modify` may be called off: an extension tests `is_editing()` before it goes on.
    void ue_add() override;
    void ue_modify() override;
    /// Deletes the current row through `ue_save`.
    void ue_delete() override;
    [[nodiscard]] int ue_save() override;
    int ue_restore() override;
    void ue_query() override;
    void ue_sort() override;
    void ue_print() override;
    void ue_set_button_status(const QString& status) override;
    void ue_resetupdate() override;

    void ue_cm_shortcut_f2() override { click_if_usable(pb_save); }
    void ue_cm_shortcut_f3() override { click_if_usable(pb_restore); }
    void ue_cm_shortcut_f5() override { click_if_usable(pb_add); }
    void ue_cm_shortcut_f6() override { click_if_usable(pb_modify); }
    void ue_cm_shortcut_f8() override { click_if_usable(pb_query); }
    /// Raises `buttonclicked`, without arguments, on the DataWindow that has the focus.
    void ue_cm_shortcut_f11() override;

protected:
    /// All the room beside the toolbar, in a sheet of the usual size.
    static constexpr Place whole_work_area{18, 16, 3172, 1796, anchor::fill};
    /// The picture that marks a list's current row.
    static inline const QString row_arrow = "pointer";

    explicit maintenance_sheet(const QString& title);

    void open() override;
    int closequery() override;

    /// Gives the list, and whatever details it has, that part of the sheet, and leaves the rest to a tree or
    /// a search bar. They fill it, and grow with the sheet.
    virtual void set_work_area(int x, int y, int width, int height) = 0;

    /// Gives a row that `ue_add` has just appended its first values.
    virtual void fill_new_row(Row /*row*/) {}

    [[nodiscard]] virtual int check_before_save() { return 1; }
    [[nodiscard]] virtual int before_updates() { return 1; }
    [[nodiscard]] virtual int after_updates() { return 1; }
    virtual void after_commit(Change /*change*/) {}
    virtual void after_failure() {}
    /// Takes back all that is unsaved: after a confirmed restore, and after a failed deletion.
    virtual void discard_changes();

    /// Stops a save: the text is shown once no transaction is open. A step that fails on a statement only
    /// answers -1, and the database's error is shown.
    [[nodiscard]] static int refuse(const QString& text);
    /// Makes a further store a part of every save: it is updated after the details, declared saved only after
    /// the commit, and discarded with the rest. A `u_cm_dw` is also checked, and raises its `ue_presave`.
    void join_save(DataStore& store);
    /// Sends one store's changes within the save, and keeps its flags. Deleting rows needs no checks.
    [[nodiscard]] int send_changes(DataStore& store) const;
    /// Whether the running save is that of a deletion.
    bool is_deleting() const { return doomed_ != 0; }

    virtual void pb_add_clicked();
    virtual void pb_delete_clicked();
    virtual void pb_modify_clicked();
    virtual void pb_save_clicked();
    virtual void pb_restore_clicked();
    virtual void pb_query_clicked();
    virtual void pb_print_clicked();
    virtual void pb_exit_clicked();

    Placed<pb_cm_add> pb_add{this, "pb_add"};
    Placed<pb_cm_delete> pb_delete{this, "pb_delete"};
    Placed<pb_cm_modify> pb_modify{this, "pb_modify"};
    Placed<pb_cm_save> pb_save{this, "pb_save"};
    Placed<pb_cm_restore> pb_restore{this, "pb_restore"};
    Placed<pb_cm_query> pb_query{this, "pb_query"};
    Placed<pb_cm_print> pb_print{this, "pb_print"};
    Placed<pb_cm_exit> pb_exit{this, "pb_exit"};

    // For the ancestors below this one.

    /// The control that is queried and printed.
    virtual u_cm_dw& list() = 0;
    /// The control that is saved, deleted from and restored.
    virtual u_cm_dw& master() = 0;
    /// Answers the row, or 0.
    virtual Row append_row() = 0;
    virtual bool can_modify() const { return true; }
    /// Puts the caret where the clerk starts typing.
    virtual void start_typing() = 0;
    /// The controls that are checked before the transaction begins.
    virtual std::vector<u_cm_dw*> checked_controls();
    /// While a deletion or a restore moves rows about. `rows_settled` follows, outside any transaction.
    bool are_rows_moving() const { return rows_moving_; }
    virtual void rows_settled() {}
    static Row append_to(u_cm_dw& control);
    static void go_to_first_column(u_cm_dw& control);

private:
    int check_modify_right();
    bool write_changes();
    bool remove_doomed_row();
    bool store_edits();
    bool store_deletion();
    void move_rows(const std::function<void()>& movement);

    std::vector<DataStore*> joined_;
    RowId doomed_ = 0;
    bool rows_moving_ = false;
};

} // namespace riri
