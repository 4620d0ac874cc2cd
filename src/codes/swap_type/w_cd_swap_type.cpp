#include "codes/sheets/code_table_sheet.h"

namespace riri {

/// The types of movement: whether an employee arrives or leaves by each, and with which status.
class w_cd_swap_type : public code_table_sheet {
public:
    w_cd_swap_type() : code_table_sheet("职工流动类型", "d_cd_swap_type_grid", "d_cd_swap_type_form") {
        toolbar.insert_after(pb_print, pb_1);
        pb_1.on_clicked.extend([this] {
            if (dw_grid.AcceptText() == 1)
                dw_grid.uf_export_display_totext();
        });
    }

private:
    Placed<pb_cm_export> pb_1{this, "pb_1"};
};

RIRI_WINDOW(w_cd_swap_type);

} // namespace riri
