#include "base/shared_data/share_datastore.h"
#include "common/pickers/read_only_copy.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "framework/dialogs/w_cm_response.h"

namespace riri {

/// Offers the shared list whose name it is opened with, and closes with the chosen `row_id`, or with "" if
/// there is nothing to choose. When it is cancelled, `message` still holds the list's name.
class w_cm_attribute_datawindow : public w_cm_response {
public:
    w_cm_attribute_datawindow() : w_cm_response("值选择", {1362, 1648}) {
        pb_ok.Move(631, 1432);
        pb_cancel.Move(987, 1432);
        pb_ok.SetDefault(true);
        pb_cancel.SetTabOrder(10);
        uo_1.SetTabOrder(20);
        dw_1.SetTabOrder(30);
        pb_ok.SetTabOrder(40);
        dw_1.SetBorder(true);
        dw_1.on_doubleclicked.extend([this] { on_ue_ok(); });
    }

    void ue_ok() override { CloseWithReturn(dw_1.GetItem(dw_1.GetRow(), "row_id").text()); }
    void ue_cancel() override { Close(); }

protected:
    void open() override {
        w_cm_response::open();
        const DataStore* list = gu_share_datastore->uf_find_datastore(message.text);
        if (!list || list->column_number("row_id") == 0) {
            CloseWithReturn("");
            return;
        }
        show_read_only_copy(dw_1, *list);
        if (dw_1.GetRow() > 0)
            dw_1.SelectRow(dw_1.GetRow(), true);
        uo_1.uf_setfocus();
    }

private:
    Placed<u_cm_dw_grid> dw_1{this, "dw_1", {27, 28, 1271, 1196}};
    Placed<u_cm_fastsite> uo_1{this, "uo_1", {14, 1252}, dw_1, "name"};
};

RIRI_WINDOW(w_cm_attribute_datawindow);

} // namespace riri
