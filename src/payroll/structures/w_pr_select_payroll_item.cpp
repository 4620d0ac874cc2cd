#include "common/pickers/w_cm_multi_select.h"

namespace riri {

/// Appends wage and bonus items to the grid that it is opened with, as a `DataWindow*`. It stays open after
/// OK, for a further selection.
class w_pr_select_payroll_item : public w_cm_multi_select {
public:
    w_pr_select_payroll_item() { dw_data.SetDataObject("dddw_cd_payroll_item"); }

    void ue_ok() override {
        for (Row row = dw_data.GetSelectedRow(); row > 0 && idw_source; row = dw_data.GetSelectedRow(row)) {
            const Value id = dw_data.GetItem(row, "row_id");
            const Value code = dw_data.GetItem(row, "item_cd");
            if (id.is_null() || idw_source->find_row("payroll_item_id", id) > 0 ||
                idw_source->find_row("payroll_item_cd", code) > 0)
                continue;
            const Row added = idw_source->InsertRow();
            idw_source->SetItem(added, "payroll_item_id", id);
            idw_source->SetItem(added, "payroll_item_cd", code);
            idw_source->SetItem(added, "payroll_item_name", dw_data.GetItem(row, "name"));
        }
    }

protected:
    void open() override {
        if (const auto* given = message.get<DataWindow*>())
            idw_source = *given;
        w_cm_multi_select::open();
        dw_data.Retrieve();
    }

private:
    Ref<DataWindow> idw_source;
};

RIRI_WINDOW(w_pr_select_payroll_item);

} // namespace riri
