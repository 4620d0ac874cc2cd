#pragma once

#include "common/search_bar/u_cm_fastsite.h"
#include "lookups/readonly/readonly_sheet.h"

namespace riri {

/// A list that the clerk only reads: it is queried, printed, cut down to some of its columns and exported
/// as text, beside the organisation tree.
class list_sheet : public readonly_sheet {
protected:
    list_sheet(const QString& title, const QString& grid_object);

    /// Lines the buttons up from there to the sheet's right edge.
    void put_buttons_in_row(std::vector<pb_cm_core*> buttons, int x, int y);

    pb_cm_pos& pb_2 = options_button();
    pb_cm_export& pb_1 = export_button();
};

/// The same with a sort button and a search bar.
class searched_list_sheet : public list_sheet {
protected:
    searched_list_sheet(const QString& title, const QString& grid_object);

    Placed<pb_cm_sort> pb_3{this, "pb_3"};
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {2240, 1688, 0, 0, anchor::bottom}, dw_mgrid};
};

} // namespace riri
