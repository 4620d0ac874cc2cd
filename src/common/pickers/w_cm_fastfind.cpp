/*
 * Searches a copy of the caller's rows and hands back the id and name of one. `open` fills
 * `dw_data` and ties the search bar to it; a choice in the bar or a double click leads to `ue_ok`,
 * which fills `chosen_`, and `close` delivers that.
 */
#include "base/shared_data/lookups.h"
#include "common/pickers/read_only_copy.h"
#include "common/search_bar/u_cm_fastsite.h"
#include "framework/dialogs/w_cm_response.h"

namespace riri {

/// Lets the clerk search the rows of an `st_cm_fastfind_parm` and choose one. However it closes, it leaves
/// a new such structure in `message`, with that row's id and name or with none.
class w_cm_fastfind : public w_cm_response {
public:
    w_cm_fastfind() : w_cm_response("查找窗口", {2158, 1640}) {
        pb_ok.Move(1399, 1396);
        pb_cancel.Move(1792, 1396);
        pb_ok.SetDefault(true);
        uo_edit.SetTabOrder(10);
        dw_data.SetTabOrder(20);
        pb_cancel.SetTabOrder(30);
        pb_ok.SetTabOrder(40);
        dw_data.SetBorder(true);
        dw_data.SetHSplitScroll(true);
        uo_edit.on_ue_select.extend([this] { on_ue_ok(); });
        dw_data.on_doubleclicked.extend([this] { on_ue_ok(); });
        // Sends the focus back to the search bar, so that typing continues there after a click in
        // the grid.
        dw_data.on_getfocus.extend([this] { uo_edit.uf_setfocus(); });
        dw_data.on_rowfocuschanged.extend(this, &w_cm_fastfind::highlight);
    }

    void ue_ok() override {
        chosen_ = {.id_col = current_text(is_idcol), .name_col = current_text(is_namecol)};
        Close();
    }
    void ue_cancel() override { Close(); }

protected:
    void open() override {
        w_cm_response::open();
        const auto* given = message.get<st_cm_fastfind_parm>();
        // Without rows that have an object there is nothing to search, and the caller receives the
        // empty `chosen_`.
        if (!given || !given->ds_data || !given->ds_data->has_object()) {
            Close();
            return;
        }
        is_idcol = given->id_col;
        is_namecol = given->name_col;
        show_read_only_copy(dw_data, *given->ds_data);
        highlight(dw_data.GetRow());
        uo_edit.uf_init(dw_data);
        uo_edit.uf_setfocus();
        uo_edit.uf_setcolname(is_namecol);
    }
    // Only `ue_ok` fills `chosen_`, so a cancelled search delivers an empty one.
    void close() override { message.put(chosen_); }

private:
    void highlight(Row row) {
        if (row < 1)
            return;
        // Row 0 stands for all rows: clearing them first leaves exactly one highlighted.
        dw_data.SelectRow(0, false);
        dw_data.SelectRow(row, true);
    }

    QString current_text(const QString& column) const {
        // A column of another type, such as a date, gives a null text.
        const bool is_offered =
            QStringList{"char", "deci", "numb"}.contains(short_column_type(dw_data, column));
        return is_offered ? dw_data.GetItem(dw_data.GetRow(), column).text() : QString();
    }

    QString is_idcol;
    QString is_namecol;
    st_cm_fastfind_parm chosen_;

    Placed<u_cm_fastsite> uo_edit{this, "uo_edit", {32, 1388}};
    Placed<u_cm_dw> dw_data{this, "dw_data", {18, 16, 2112, 1332}};
};

RIRI_WINDOW(w_cm_fastfind);

} // namespace riri
