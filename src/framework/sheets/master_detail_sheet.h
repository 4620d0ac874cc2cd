#pragma once

#include "framework/sheets/w_cm_single_tab.h"

namespace riri {

/// What the two master-detail sheets share: detail grids that show the rows of the current master, are edited
/// with it, and are saved after it with its key. Their objects take that key as their one argument.
class master_detail_sheet : public w_cm_single_tab {
public:
    /// These act on the active detail grid, and only while editing.
    virtual void ue_add_detail();
    virtual void ue_del_detail();
    RIRI_EVENT(master_detail_sheet, ue_add_detail);
    RIRI_EVENT(master_detail_sheet, ue_del_detail);

    /// Links and sends the detail grids; while browsing, as for a deletion, it does nothing.
    [[nodiscard]] int ue_detail_save() override;
    [[nodiscard]] int ue_delete_all_detail() override;
    void ue_resetupdate() override;
    void ue_set_button_status(const QString& status) override;

protected:
    master_detail_sheet(const QString& title, const QString& grid_object, const QString& form_object,
                        QString no_details_text);

    /// Reads the details of the master in that row of the list, or empties them for 0. It follows every
    /// change of master, restore and deletion, so a sheet with further details extends this.
    virtual void load_details(Row row);
    /// The key of the master that the details belong to; a new master has it once it has been sent.
    Value master_key() const;
    /// Writes that key into `is_field` of each row that lacks it, hidden rows included.
    void link_to_master(DataStore& details) const;

    /// Refuses a detail grid without rows.
    [[nodiscard]] int check_before_save() override;
    [[nodiscard]] int refuse_empty_details() const;
    void discard_changes() override;
    void dw_grid_rowfocuschanged(Row currentrow) override;
    std::vector<u_cm_dw*> checked_controls() override;
    /// Shares the area between the master's tab and the control below it.
    void split_work_area(Place area, int master_percent, Control& details);

    /// The grids that are loaded, linked and saved.
    virtual std::vector<u_cm_dw*> detail_grids() = 0;
    /// The controls whose rows are deleted with their master, in that order.
    virtual std::vector<u_cm_dw*> dependent_details() = 0;
    virtual u_cm_dw& active_detail() = 0;

    Placed<pb_cm_adddetail> pb_adddetail{this, "pb_adddetail"};
    Placed<pb_cm_deldetail> pb_deldetail{this, "pb_deldetail"};

    /// The master's key column, and the details' column that receives its value.
    QString is_id_field = "row_id";
    QString is_field;

private:
    std::vector<u_cm_dw*> all_details();

    QString no_details_text_;
    /// The list left the master while that was being edited, and the details have yet to follow.
    bool list_has_moved_ = false;
};

} // namespace riri
