/*
 * Keeps the detail grids in step with their master. Moving to another row of the list reloads them
 * by that row's key, but while a record is locked the move is only noted in `list_has_moved_` and
 * made good on the return to browsing. A save writes the master's key into the detail rows before
 * sending them; a deletion empties the dependent details instead. Commit and restore cover both
 * groups through `all_details`.
 */
#include "framework/sheets/master_detail_sheet.h"

#include "runtime/datawindow/definition.h"
#include "runtime/ui/application.h"

namespace riri {

master_detail_sheet::master_detail_sheet(const QString& title, const QString& grid_object,
                                         const QString& form_object, QString no_details_text)
    : w_cm_single_tab(title, grid_object, form_object), no_details_text_(std::move(no_details_text)) {
    toolbar.add({&pb_adddetail, &pb_deldetail});
    pb_adddetail.on_clicked.extend([this] { on_ue_add_detail.post(); });
    pb_deldetail.on_clicked.extend([this] { on_ue_del_detail.post(); });
}

void master_detail_sheet::split_work_area(Place area, int master_percent, Control& details) {
    constexpr int gap = 20;
    // With the whole work area, 1796 high from y 16, and 49 percent, the tab gets 880. The details
    // start at 916 and are 896 high, ending at 1812 like the area itself. Added height is shared
    // out in the same proportion, so the gap stays 20.
    const int upper = area.height * master_percent / 100;
    const double share = master_percent / 100.0;
    tab_single.SetPlace({area.x, area.y, area.width, upper, {.grow_x = 1, .grow_y = share}});
    details.SetPlace({area.x,
                      area.y + upper + gap,
                      area.width,
                      area.height - upper - gap,
                      {.move_y = share, .grow_x = 1, .grow_y = 1 - share}});
}

void master_detail_sheet::ue_set_button_status(const QString& status) {
    w_cm_single_tab::ue_set_button_status(status);
    // Tested after the ancestor has handled the status. A letter such as "7" maps to `Other`;
    // unless the sheet is editing, the buttons and grids then stay as they are.
    if (!is_editing() && status_of(status) != SheetStatus::Browse)
        return;
    wf_set_object_status(pb_adddetail, is_editing());
    wf_set_object_status(pb_deldetail, is_editing());
    for (u_cm_dw* grid : detail_grids())
        grid->modify([&](Definition& details) { details.read_only = !is_editing(); });
    // `std::exchange` comes last so that the flag is cleared only when the reload really happens.
    // While a deletion or a restore is moving rows, it stays set.
    if (!is_editing() && !are_rows_moving() && std::exchange(list_has_moved_, false))
        dw_grid_rowfocuschanged(dw_mgrid->GetRow());
}

void master_detail_sheet::ue_add_detail() {
    if (is_editing())
        active_detail().on_ue_addrow();
}

void master_detail_sheet::ue_del_detail() {
    if (is_editing())
        active_detail().on_ue_delrow();
}

void master_detail_sheet::dw_grid_rowfocuschanged(Row currentrow) {
    w_cm_single_tab::dw_grid_rowfocuschanged(currentrow);
    // A filter that hides the master being edited must not cost the clerk its details.
    list_has_moved_ = locked_record() != 0;
    if (!list_has_moved_)
        load_details(currentrow);
}

void master_detail_sheet::load_details(Row row) {
    // Row 0 and a row without a key both end in an empty value, for which the grids are emptied
    // rather than queried.
    const Value key = row > 0 ? dw_mgrid->GetItemString(row, is_id_field) : Value();
    for (u_cm_dw* grid : detail_grids()) {
        if (key.is_empty())
            grid->Reset();
        else
            grid->Retrieve(key);
    }
}

Value master_detail_sheet::master_key() const {
    // While a record is locked, the form's current row may be another one, so the locked row is
    // sought by its id, first among the visible rows and then among the filtered ones. Without a
    // lock, or if it is not found, the current row decides.
    if (const RowId locked = locked_record())
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            if (const Row row = dw_mform->GetRowFromRowId(locked, buffer); row > 0)
                return dw_mform->GetItemString(row, is_id_field, buffer);
    return dw_mform->GetItemString(dw_mform->GetRow(), is_id_field);
}

void master_detail_sheet::link_to_master(DataStore& details) const {
    const Value key = master_key();
    const int link = details.column_number(is_field);
    // Column number 0 means that these details have no such column, and they are left unlinked.
    if (link == 0)
        return;
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter}) {
        // Only rows that lack the key are written, so the others keep their status and are not
        // sent for nothing. Of five rows with two new ones still unlinked, just those two are set.
        const std::vector<Row> unlinked =
            details.rows_not_holding(link, key, {1, details.row_count(buffer)}, buffer);
        details.set_items(unlinked, link, {&key, 1}, buffer);
    }
}

std::vector<u_cm_dw*> master_detail_sheet::checked_controls() {
    std::vector<u_cm_dw*> controls = w_cm_single_tab::checked_controls();
    if (is_editing())
        std::ranges::copy(detail_grids(), std::back_inserter(controls));
    return controls;
}

int master_detail_sheet::check_before_save() {
    // Filtered rows count: a grid with none visible and three hidden is not empty. One empty grid
    // among several is enough to refuse the save.
    const auto is_empty = [](const u_cm_dw* grid) { return grid->RowCount() + grid->FilteredCount() == 0; };
    return is_editing() && std::ranges::any_of(detail_grids(), is_empty) ? refuse_empty_details() : 1;
}

int master_detail_sheet::refuse_empty_details() const {
    Beep();
    return refuse(no_details_text_);
}

int master_detail_sheet::ue_detail_save() {
    if (!is_editing())
        return 1;
    for (u_cm_dw* grid : detail_grids()) {
        // Linking has to wait until here, after `write_changes` has sent the master, and must
        // precede the sending, or new rows would go out without the key.
        link_to_master(*grid);
        if (send_changes(*grid) != 1)
            return -1;
    }
    return 1;
}

int master_detail_sheet::ue_delete_all_detail() {
    // Every detail is emptied before the first is sent. They are then sent in list order, and a
    // failure answers -1, which stops `remove_doomed_row` before the master row goes.
    const std::vector<u_cm_dw*> details = dependent_details();
    for (u_cm_dw* detail : details)
        detail->delete_all_rows();
    return std::ranges::all_of(details, [this](u_cm_dw* detail) { return send_changes(*detail) == 1; }) ? 1
                                                                                                        : -1;
}

std::vector<u_cm_dw*> master_detail_sheet::all_details() {
    std::vector<u_cm_dw*> details = detail_grids();
    // A grid may be in both lists; it is taken once, so that a restore does not run on it twice.
    for (u_cm_dw* detail : dependent_details())
        if (std::ranges::find(details, detail) == details.end())
            details.push_back(detail);
    return details;
}

void master_detail_sheet::ue_resetupdate() {
    w_cm_single_tab::ue_resetupdate();
    // Takes in the dependent details as well as the grids, since a deletion sends those too.
    for (u_cm_dw* detail : all_details())
        detail->ResetUpdate();
}

void master_detail_sheet::discard_changes() {
    w_cm_single_tab::discard_changes();
    for (u_cm_dw* detail : all_details())
        detail->uf_restore();
}

} // namespace riri
