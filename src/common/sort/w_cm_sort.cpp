#include "common/columns/column_dialog.h"

namespace riri {

/// Lets the clerk line up sort keys, and closes with the text for `SetSort`.
class w_cm_sort : public column_dialog {
public:
    w_cm_sort() : column_dialog("请选择排序方式", {1719, 1316}) {
        pb_ok.Move(987, 1096);
        pb_cancel.Move(1339, 1096);
        lv_1.on_doubleclicked.extend(this, &w_cm_sort::add_key);
        // A click in the current cell opens its list, so the next double-click there would delete nothing.
        dw_filter.on_doubleclicked.extend([this] { dw_filter.SetColumn("asc_desc"); });
    }

    void ue_ok() override { finish(wf_buildsort()); }

private:
    void ue_postopen() override {
        for (const st_cm_dw_colinfo& column : columns()) {
            lv_1.add(column);
            if (column.lable != column.name)
                dw_filter.offer(column);
        }
    }

    void add_key(int index) {
        const auto item = lv_1.GetItem(index);
        if (!item || dw_filter.find_row("colname", item->Data) > 0)
            return;
        dw_filter.append(item->Data.text());
        dw_filter.SetColumn("asc_desc");
    }

    /// A text column goes by what it shows, not by its stored code.
    QString wf_buildsort() {
        if (dw_filter.AcceptText() != 1)
            return u_cm_dw::dialog_cancelled;
        QStringList keys;
        for (Row row = 1; row <= dw_filter.RowCount(); ++row) {
            const QString column = dw_filter.GetItem(row, "colname").text();
            const bool is_text = short_column_type(*idw_dw, column) == "char";
            keys << (is_text ? "lookupdisplay (" + column + ')' : column) + ' ' +
                        dw_filter.GetItem(row, "asc_desc").text();
        }
        return keys.isEmpty() ? "" : keys.join(',');
    }

    Placed<column_list> lv_1{this, "lv_1", {14, 8, 727, 1048}, "列(鼠标双击选择)", 700};
    Placed<column_lines> dw_filter{this, "dw_filter", {763, 8, 914, 1048}, "d_cm_sortedit"};
};

RIRI_WINDOW(w_cm_sort);

} // namespace riri
