#include "base/datawindow/add_where.h"
#include "lookups/readonly/list_sheet.h"
#include "runtime/datawindow/definition.h"
#include "runtime/db/sql_text.h"

namespace riri {

/// The employees of the unit chosen in the tree and of all units below it, with their whole master record.
/// Choosing a unit only prepares the query; the rows come when the clerk queries.
class w_hm_emp_beadroll : public searched_list_sheet {
public:
    w_hm_emp_beadroll() : searched_list_sheet("", "d_hm_emp_beadrool") {
        Resize(4096, 1936);
        SetResizable(true);
        SetMaximizeBox(true);
        dw_mgrid.SetPlace({800, 152, 3223, 1524, anchor::fill});
        put_buttons_in_row({&pb_query, &pb_print, &pb_3, &pb_2, &pb_1, &pb_exit}, 1358, 20);
        tv_1.on_selectionchanged.extend(this, &w_hm_emp_beadroll::tv_1_selectionchanged);
        dw_mgrid.on_retrieveend.extend([this](Row) { ++retrieves_; });
    }

    void ue_postopen() override {
        searched_list_sheet::ue_postopen();
        is_dwsqlselect = dw_mgrid.is_sqlselect;
    }

    /// The header names the unit only when its rows have come: a cancelled or empty query leaves the
    /// rows of the unit before, and they must not be printed under another name.
    void ue_query() override {
        const int retrieved_before = retrieves_;
        searched_list_sheet::ue_query();
        if (retrieves_ != retrieved_before)
            dw_mgrid.modify(
                [this](Definition& roster) { roster.object(u"t_unit_name")->text = is_unit_name; });
    }

protected:
    virtual void tv_1_selectionchanged() {
        const QString condition =
            is_unit_id.isNull() ? QString("up.row_id is null") : "up.row_id = " + sql_literal(is_unit_id);
        dw_mgrid.is_sqlselect = gf_cm_addwhere(is_dwsqlselect, condition);
    }

private:
    /// The statement as designed, to which each unit's condition is added afresh.
    QString is_dwsqlselect;
    int retrieves_ = 0;
};

RIRI_WINDOW(w_hm_emp_beadroll);

} // namespace riri
