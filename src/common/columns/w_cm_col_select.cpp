/*
 * Two lists hold the columns: lv_1 those still on offer, lv_2 those chosen, in the order of
 * choosing. Items move between them one at a time through move_item, and choose guards the way
 * into lv_2. The grid is not touched until ue_ok, which hides the offered columns and shows the
 * chosen ones again.
 */
#include "common/columns/column_dialog.h"

namespace riri {

/// Lets the clerk choose which columns of a grid are shown, and in what order.
class w_cm_col_select : public column_dialog {
public:
    w_cm_col_select() : column_dialog("列选择", {1998, 1488}) {
        pb_ok.Move(1257, 1248);
        pb_cancel.Move(1609, 1252);
        pb_ok.SetTabOrder(10);
        lv_1.SetTabOrder(20);
        lv_2.SetTabOrder(30);
        pb_cancel.SetTabOrder(40);
        cb_grant_single.SetTabOrder(50);
        cb_grant_all.SetTabOrder(60);
        cb_revoke_single.SetTabOrder(70);
        cb_revoke_all.SetTabOrder(80);
        lv_1.on_doubleclicked.extend([this] { ue_add(); });
        lv_1.on_key.extend([this](Key pressed, KeyFlags) {
            if (pressed != Key::Enter)
                return 0;
            ue_add();
            return 1;
        });
        lv_2.on_doubleclicked.extend([this] { ue_remove(); });
        // The names run against the direction: the revoke buttons carry ">" and ">>" and add
        // columns, while the grant buttons carry "<" and "<<" and take them back.
        cb_revoke_single.on_clicked.extend([this] { ue_add(); });
        cb_revoke_all.on_clicked.extend([this] { ue_addall(); });
        cb_grant_single.on_clicked.extend([this] { ue_remove(); });
        cb_grant_all.on_clicked.extend([this] { ue_removeall(); });
    }

    void ue_ok() override {
        if (idw_dw)
            idw_dw->modify([this](Definition& grid) { arrange_columns(grid); });
        // Replaces the cancelled result that column_dialog starts with, even if there was no
        // control to change.
        finish({});
    }

private:
    void ue_postopen() override {
        for (const st_cm_dw_colinfo& column : columns())
            lv_1.add(column);
    }

    void ue_add() { choose(lv_1.SelectedIndex()); }
    void ue_remove() { move_item(lv_2, lv_2.SelectedIndex(), lv_1); }
    void ue_addall() {
        // A moved item leaves its place to the next one, so index advances only past an item that
        // was refused. With headings A, B, A the first two move from place 1, and the second A
        // stays behind in lv_1.
        for (int index = 1; index <= lv_1.TotalItems();)
            if (!choose(index))
                ++index;
    }
    void ue_removeall() {
        while (lv_2.TotalItems() > 0)
            move_item(lv_2, 1, lv_1);
    }

    /// Of columns with the same heading, only one can be chosen.
    bool choose(int index) {
        // No item comes back for an index that names none, as when nothing is selected, and the
        // call then changes nothing.
        const auto item = lv_1.GetItem(index);
        if (!item || lv_2.FindItem(item->Label) > 0)
            return false;
        move_item(lv_1, index, lv_2);
        return true;
    }

    static void move_item(ListView& from, int index, ListView& to) {
        // The item is held in a local while it is added to one list and deleted from the other, so
        // its heading and column name travel together.
        if (const auto item = from.GetItem(index)) {
            to.AddItem(*item);
            from.DeleteItem(index);
        }
    }

    void arrange_columns(Definition& grid) const {
        // Hiding all offered columns first clears those shown earlier but not chosen now; the loop
        // below then shows the rest in the order of lv_2.
        for (const st_cm_dw_colinfo& column : columns())
            grid.show_grid_cell(column.name, false);
        for (int index = 1; index <= lv_2.TotalItems(); ++index) {
            const QString name = lv_2.GetItem(index)->Data.text();
            grid.show_grid_cell(name, true);
            // A report's title reaches as far as the column that this text names.
            if (dw::Object* last = grid.object(u"last_column"))
                last->text = name;
        }
    }

    Placed<column_list> lv_1{this, "lv_1", {32, 20, 741, 1172}, "可选列"};
    Placed<column_list> lv_2{this, "lv_2", {1184, 28, 741, 1172}, "已选列"};
    Placed<CommandButton> cb_grant_single{this, "cb_grant_single", {873, 188, 233, 88}, "<"};
    Placed<CommandButton> cb_grant_all{this, "cb_grant_all", {873, 368, 233, 88}, "<<"};
    Placed<CommandButton> cb_revoke_single{this, "cb_revoke_single", {873, 548, 233, 88}, ">"};
    Placed<CommandButton> cb_revoke_all{this, "cb_revoke_all", {873, 728, 233, 88}, ">>"};
};

RIRI_WINDOW(w_cm_col_select);

} // namespace riri
