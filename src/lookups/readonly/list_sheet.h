#pragma once

#include "common/search_bar/u_cm_fastsite.h"
#include "framework/sheets/w_cm_single.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// A list that the clerk only reads: it is queried, printed, cut down to some of its columns and exported
/// as text, beside the organisation tree. It never writes, and stays in browse status.
class list_sheet : public w_cm_single {
public:
    void ue_set_button_status(const QString& status) override;

protected:
    list_sheet(const QString& title, const QString& grid_object);

    /// Lines the buttons up from there to the sheet's right edge.
    void put_buttons_in_row(std::vector<pb_cm_core*> buttons, int x, int y);

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {32, 16, 750, 1784, anchor::tall}};
    Placed<pb_cm_pos> pb_2{this, "pb_2"};
    Placed<pb_cm_export> pb_1{this, "pb_1"};
};

/// The same with a sort button and a search bar.
class searched_list_sheet : public list_sheet {
protected:
    searched_list_sheet(const QString& title, const QString& grid_object);

    Placed<pb_cm_sort> pb_3{this, "pb_3"};
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {2240, 1688, 0, 0, anchor::bottom}, dw_mgrid};
};

} // namespace riri
