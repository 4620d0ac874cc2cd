/*
 * Shows the organisation tree in a response window and hands the choice back through `message`.
 * OK, cancel and the close box all end in `finish`, which returns either the tree's current item
 * or an empty struct.
 */
#include "lookups/organisation/unit_picker.h"

#include "framework/dialogs/w_cm_response.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {
namespace {

class w_cd_get_org_unit : public w_cm_response {
public:
    w_cd_get_org_unit() : w_cm_response("选择单位", {1400, 1640}) { pb_ok.SetDefault(true); }

    void ue_ok() override { finish({tv_1.is_row_id, tv_1.is_item_code, tv_1.is_item_name}); }
    void ue_cancel() override { finish({}); }

protected:
    void open() override {
        w_cm_response::open();
        tv_1.SetFocus();
    }

    /// The close box cancels.
    int closequery() override {
        if (ib_clickedbuttom)
            return 0;
        on_ue_cancel();
        return 1;
    }

private:
    void finish(const st_cm_id_name& unit) {
        // Set before the close, so that `closequery` lets this one through instead of cancelling.
        ib_clickedbuttom = true;
        CloseWithReturn(unit);
    }

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {37, 32, 1298, 1308, anchor::fill}};
    bool ib_clickedbuttom = false;
};

} // namespace

RIRI_WINDOW(w_cd_get_org_unit);

st_cm_id_name gf_cd_get_org_unit() {
    Open<w_cd_get_org_unit>();
    const auto* unit = message.get<st_cm_id_name>();
    return unit ? *unit : st_cm_id_name();
}

} // namespace riri
