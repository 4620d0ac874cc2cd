#include "codes/sheets/category_sheet.h"

namespace riri {

class u_cd_station_type_tree : public u_cm_treeview {
public:
    void ue_post_open() override { show_shared_list("岗位分类", "dddw_cd_station_type", "item_cd"); }
};

/// Stations by category, each with the most that it may pay in a month.
class w_cd_station : public category_sheet<u_cd_station_type_tree> {
public:
    w_cd_station()
        : category_sheet("岗位工种维护", "d_cd_station_grid", "d_cd_station_form", "STATION",
                         "请选择岗位分类!") {}
};

RIRI_WINDOW(w_cd_station);

} // namespace riri
