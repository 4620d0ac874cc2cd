/*
 * Lists the employees of one unit who hold one station. Opening fills the drop-down from a hidden
 * datawindow, and choosing an entry records its name and id. The query goes ahead only when the
 * tree has given a unit and the drop-down a station; it writes both names into the report and
 * retrieves by the two ids.
 */
#include "base/messages/messages.h"
#include "lookups/readonly/list_sheet.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/controls/lists.h"

namespace riri {
namespace {

constexpr dw::Color navy = 0x800000;

} // namespace

/// The employees of one unit who hold one station, each with the certificates of their training.
class w_hm_special_emp : public list_sheet {
public:
    w_hm_special_emp() : list_sheet("特殊工种职工", "d_hm_special_emp") {
        tv_1.SetPlace({18, 16, 700, 1796, anchor::tall});
        st_1.SetTextColor(navy);
        st_1.SetBackColor(dw::color::button_face);
        ddlb_1.SetSorted(true);
        ddlb_1.SetTabOrder(2);
        dw_1.Hide();
        dw_1.SetEnabled(false);
        dw_mgrid.SetPlace({736, 152, 2850, 1660, anchor::fill});
        put_buttons_in_row({&pb_query, &pb_print, &pb_2, &pb_1, &pb_exit}, 1500, 16);

        // Name and id are taken from the same entry, so the station printed above the report is
        // the one the rows are retrieved for, even where two entries read alike.
        ddlb_1.on_selectionchanged.extend([this](int index) {
            is_station = ddlb_1.Text(index);
            is_station_id = ddlb_1.ItemData(index).text();
        });
    }

    /// Each entry keeps its station's id, since two stations may have one name.
    void open() override {
        list_sheet::open();
        // With no stations the drop-down stays empty, so is_station is never filled and ue_query
        // keeps asking for one.
        if (dw_1.Retrieve() < 1)
            return;
        for (Row row = 1; row <= dw_1.RowCount(); ++row)
            ddlb_1.AddItem(dw_1.GetItem(row, "name").text(), dw_1.GetItem(row, "row_id"));
    }

    void ue_query() override {
        if (is_unit_id.isEmpty()) {
            MessageBox("提示", "请选择单位");
            return;
        }
        if (is_station.isEmpty()) {
            MessageBox("提示", "请选择工种");
            return;
        }
        dw_mgrid.modify([this](Definition& list) {
            list.object(u"t_org_unit")->text = is_unit_name;
            list.object(u"t_station")->text = is_station;
        });
        if (dw_mgrid.Retrieve(is_unit_id, is_station_id) < 1)
            MessageBox("提示", "未查到信息");
    }

private:
    Placed<StaticText> st_1{this, "st_1", {740, 36, 120, 72}, "工种"};
    Placed<DropDownListBox> ddlb_1{this, "ddlb_1", {870, 20, 560, 640}};
    /// The stations behind the entries of `ddlb_1`.
    Placed<u_cm_dw> dw_1{this, "dw_1", {}, "dddw_emp_station"};

    QString is_station;
    QString is_station_id;
};

RIRI_WINDOW(w_hm_special_emp);

} // namespace riri
