#include "codes/sheets/category_sheet.h"

namespace riri {

class u_cd_duty_type_tree : public u_cm_treeview {
public:
    void ue_post_open() override { show_shared_list("职称分类", "dddw_cd_duty_type", "item_cd"); }
};

/// Professional titles by category, each with its level.
class w_cd_duty : public category_sheet<u_cd_duty_type_tree> {
public:
    w_cd_duty() : category_sheet("职称维护", "d_cd_duty_grid", "d_cd_duty_form", "DUTY", "请选择职称分类!") {}
};

RIRI_WINDOW(w_cd_duty);

} // namespace riri
