#pragma once

#include "framework/datawindow/u_cm_dw_form.h"
#include "framework/sheets/data_tab.h"
#include "framework/sheets/maintenance_sheet.h"

namespace riri {

/// The sheet of a list page with a grid, and an edit page with a form for the grid's current row.
class w_cm_single_tab : public maintenance_sheet {
public:
    /// The numbers of the list page and the edit page.
    static constexpr int pline = 1;
    static constexpr int ppage = 2;

    explicit w_cm_single_tab(const QString& title = {}, const QString& grid_object = {},
                             const QString& form_object = {});

    /// The edit page, or the list page, has been selected.
    virtual void ue_viewpage() {}
    virtual void ue_viewline();
    RIRI_EVENT(w_cm_single_tab, ue_viewpage);
    RIRI_EVENT(w_cm_single_tab, ue_viewline);

    void ue_postopen() override;
    void ue_set_button_status(const QString& status) override;

protected:
    void set_work_area(int x, int y, int width, int height) override;

    /// Grid and form already stand on the same row. A deletion or a restore raises each of these once, when
    /// it is over, so they never run inside a transaction.
    virtual void dw_grid_rowfocuschanged(Row /*currentrow*/) {}
    virtual void dw_form_rowfocuschanged(Row /*currentrow*/) {}
    /// Keeps the form on the row being edited.
    virtual int dw_form_rowfocuschanging(Row currentrow, Row newrow);
    virtual void dw_grid_retrieveend(Row rowcount);
    /// Refuses the edit page while there is no row.
    virtual int tab_single_selectionchanging(int oldindex, int newindex);
    virtual void tab_single_selectionchanged(int oldindex, int newindex);

    u_cm_dw& list() override { return *dw_mgrid; }
    u_cm_dw& master() override { return *dw_mform; }
    Row append_row() override;
    bool can_modify() const override { return dw_mgrid->RowCount() > 0; }
    void start_typing() override;
    void rows_settled() override;
    /// The record of the form that the clerk is locked into, even if a filter hides it; otherwise 0.
    RowId locked_record() const;

    Placed<DataTab> tab_single{this, "tab_single"};
    Placed<TabPage> tabpage_line{&tab_single, "tabpage_line", {}, "浏览", "table"};
    Placed<TabPage> tabpage_page{&tab_single, "tabpage_page", {}, "编辑", "edit"};
    Placed<u_cm_dw_grid> dw_grid{&tabpage_line, "dw_grid"};
    Placed<u_cm_dw_form> dw_form{&tabpage_page, "dw_form"};

    /// The controls that the protocol works on; a descendant may name others.
    u_cm_dw* dw_mgrid = &dw_grid;
    u_cm_dw* dw_mform = &dw_form;
    /// The selected page.
    int ii_tabpage = pline;
    /// The form shows the grid's rows, and each follows the other's current row.
    bool ib_sharedata = true;
    /// Rows may be edited in the list too. Otherwise adding and modifying lock the clerk into the form.
    bool ib_allowlineedit = false;

private:
    void follow(u_cm_dw& follower, Row row) const;

    RowId edited_record_ = 0;
};

} // namespace riri
