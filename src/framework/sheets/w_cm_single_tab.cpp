/*
 * Keeps a list grid and an edit form on the same record while the clerk moves between two tab
 * pages. A row change in either control goes through `follow`, which scrolls the other, and then
 * reaches the overridable row hooks. The button status decides which page is open, and while
 * editing is confined to the form, `locked_record` names the record it may not leave. Both
 * controls are reached through `dw_mgrid` and `dw_mform`, which a descendant may repoint.
 */
#include "framework/sheets/w_cm_single_tab.h"

#include "framework/rights/priv_manager.h"

namespace riri {

w_cm_single_tab::w_cm_single_tab(const QString& title, const QString& grid_object, const QString& form_object)
    : maintenance_sheet(title) {
    tab_single.SetPlace(whole_work_area);
    tab_single.SetTabOrder(10);
    tab_single.on_selectionchanging.extend(this, &w_cm_single_tab::tab_single_selectionchanging);
    tab_single.on_selectionchanged.extend(this, &w_cm_single_tab::tab_single_selectionchanged);
    tabpage_page.SetEnabled(false);

    if (!grid_object.isEmpty())
        dw_grid.SetDataObject(grid_object);
    dw_grid.SetRowFocusIndicator(row_arrow);
    dw_grid.uf_setshowsortarrow(true);
    dw_grid.on_retrieveend.extend(this, &w_cm_single_tab::dw_grid_retrieveend);
    dw_grid.on_rowfocuschanged.extend([this](Row row) {
        // The form is moved before the hook runs, so the hook finds both controls on one row.
        // While rows are moving only this step happens; `rows_settled` raises the hooks
        // afterwards.
        follow(*dw_mform, row);
        if (!are_rows_moving())
            dw_grid_rowfocuschanged(row);
    });

    if (!form_object.isEmpty())
        dw_form.SetDataObject(form_object);
    dw_form.uf_setautosetrowidvalue(true);
    dw_form.on_rowfocuschanging.extend(this, &w_cm_single_tab::dw_form_rowfocuschanging);
    dw_form.on_rowfocuschanged.extend([this](Row row) {
        follow(*dw_mgrid, row);
        if (!are_rows_moving())
            dw_form_rowfocuschanged(row);
    });
}

void w_cm_single_tab::set_work_area(int x, int y, int width, int height) {
    tab_single.SetPlace({x, y, width, height, anchor::fill});
}

void w_cm_single_tab::ue_postopen() {
    maintenance_sheet::ue_postopen();
    // Sharing waits until after construction, so a descendant's constructor can still clear
    // `ib_sharedata` or repoint either control.
    if (ib_sharedata)
        dw_mgrid->ShareData(*dw_mform);
}

void w_cm_single_tab::ue_set_button_status(const QString& status) {
    maintenance_sheet::ue_set_button_status(status);
    if (status_of(status) == SheetStatus::Browse) {
        tabpage_line.SetEnabled(true);
        tab_single.SelectTab(pline);
    } else if (is_editing()) {
        // Remembered by id, not by row number, because sorting or filtering can renumber the rows
        // during the edit.
        edited_record_ = dw_mform->GetRowIdFromRow(dw_mform->GetRow());
        tabpage_page.SetEnabled(true);
        if (!ib_allowlineedit) {
            tab_single.SelectTab(ppage);
            tabpage_line.SetEnabled(false);
        }
    }
}

void w_cm_single_tab::ue_viewline() {
    if (status() == SheetStatus::Browse) {
        wf_set_object_status(pb_delete, button_enabled);
        wf_set_object_status(pb_query, button_enabled);
    }
    dw_mgrid->SetFocus();
}

Row w_cm_single_tab::append_row() {
    const Row row = append_to(ib_sharedata ? *dw_mgrid : *dw_mform);
    if (row > 0)
        (ib_sharedata ? dw_mform : dw_mgrid)->ScrollToRow(row);
    return row;
}

void w_cm_single_tab::start_typing() {
    go_to_first_column(ii_tabpage == pline ? *dw_mgrid : *dw_mform);
}

void w_cm_single_tab::follow(u_cm_dw& follower, Row row) const {
    // The comparison with the current row ends the mutual calls: the grid goes to 5, the form
    // scrolls to 5, and its own event finds the grid already there.
    if (ib_sharedata && row > 0 && follower.GetRow() != row && dw_mgrid->shares_rows_with(*dw_mform))
        follower.ScrollToRow(row);
}

void w_cm_single_tab::rows_settled() {
    dw_form_rowfocuschanged(dw_mform->GetRow());
    dw_grid_rowfocuschanged(dw_mgrid->GetRow());
}

RowId w_cm_single_tab::locked_record() const {
    if (!is_editing() || ib_allowlineedit || are_rows_moving())
        return 0;
    // A record that is in neither buffer no longer locks the form; otherwise every move would be
    // refused.
    const bool exists = dw_mform->GetRowFromRowId(edited_record_) > 0 ||
                        dw_mform->GetRowFromRowId(edited_record_, Buffer::Filter) > 0;
    return exists ? edited_record_ : 0;
}

int w_cm_single_tab::dw_form_rowfocuschanging(Row, Row newrow) {
    // A filter may have taken the form off its record, so the way back stays open.
    const RowId locked = locked_record();
    // 1 refuses the move. With record 7 locked, a row with id 9 gives 1 and the row with id 7
    // gives 0.
    return locked != 0 && dw_mform->GetRowIdFromRow(newrow) != locked ? 1 : 0;
}

void w_cm_single_tab::dw_grid_retrieveend(Row rowcount) {
    if (rowcount > 0 && !is_editing())
        tabpage_page.SetEnabled(true);
}

int w_cm_single_tab::tab_single_selectionchanging(int, int newindex) {
    const bool has_row = dw_mgrid->RowCount() > 0 || (is_editing() && dw_mform->RowCount() > 0);
    return newindex == ppage && !has_row ? 1 : 0;
}

void w_cm_single_tab::tab_single_selectionchanged(int, int newindex) {
    ii_tabpage = newindex;
    if (newindex == ppage)
        on_ue_viewpage();
    else if (newindex == pline)
        on_ue_viewline();
}

} // namespace riri
