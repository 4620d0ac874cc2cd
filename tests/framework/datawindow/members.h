/*
 * Gives every test its own team and member tables and an open sheet with a grid and a form, the
 * grid already filled. Tests change rows through `grid` or `list`, send them off with `save`, and
 * then compare two views: `shown` reads the grid in its present order and filter, while `stored`
 * asks the database.
 */
#pragma once

#include "framework/datawindow/save_transaction.h"
#include "framework/datawindow/u_cm_dw_form.h"
#include "framework/datawindow/u_cm_dw_grid.h"
#include "session/test_session.h"

namespace riri {

struct w_test_members : Window {
    w_test_members() : Window(WindowKind::Sheet) {
        Resize(2100, 1200);
        // add() fills in only code and name, yet the table demands a row_id, so the control has to
        // supply one on saving.
        dw_grid.uf_setautosetrowidvalue(true);
    }

    Placed<u_cm_dw_grid> dw_grid{this, "dw_grid", {20, 20, 2020, 700}, "d_test_member_grid"};
    Placed<u_cm_dw_form> dw_form{this, "dw_form", {20, 740, 2020, 300}, "d_test_member_form"};
};

/// A window on a small table, with the four members of unit U1 in its grid.
struct Members : SessionTest {
    Screen open_members() {
        // The fifth member belongs to U2 and never reaches the grid, but its code 05 still counts
        // for the UNIQUE constraint and its pay of 50 for any query that forgets the unit.
        db.execute(R"(
            CREATE TABLE team (row_id VARCHAR(15), name VARCHAR(20));
            CREATE TABLE member (row_id VARCHAR(15) NOT NULL PRIMARY KEY, created TIMESTAMP, created_by VARCHAR(15),
                last_upd TIMESTAMP, last_upd_by VARCHAR(15), modification_num INTEGER, unit VARCHAR(2),
                code VARCHAR(4) UNIQUE, name VARCHAR(20), team VARCHAR(15), pay NUMERIC(12,2));
            INSERT INTO team VALUES ('T1', '一班'), ('T2', '二班');
            INSERT INTO member (row_id, modification_num, unit, code, name, team, pay) VALUES
                ('a', 0, 'U1', '01', '张三', 'T1', 30), ('b', 0, 'U1', '02', '李四', 'T2', 10),
                ('c', 0, 'U1', '03', '王五', 'T1', 40), ('d', 0, 'U1', '04', '赵六', 'T2', 20),
                ('e', 0, 'U2', '05', '钱七', 'T1', 50))");
        share({"dddw_test_member_team"});
        Screen opened = clerk.open_window<w_test_members>();
        clerk.run([&] { opened.window<w_test_members>().dw_grid.Retrieve("U1"); });
        return opened;
    }

    /// As a sheet saves.
    bool save() {
        bool saved = false;
        clerk.run([&] {
            // The change marks are cleared only after the whole transaction has succeeded. After a
            // refused save the rows still count as changed and can be sent again.
            saved = save_in_transaction({&list}, [&] { return list.on_ue_save() == 1; });
            if (saved)
                list.ResetUpdate();
        });
        return saved;
    }
    void filter(const QString& condition) {
        clerk.run([&] {
            list.SetFilter(condition);
            list.Filter();
        });
    }
    Row add(const Value& code, const Value& name) {
        clerk.run([&] { list.on_ue_addrow(); });
        list.SetItem(list.GetRow(), "code", code);
        list.SetItem(list.GetRow(), "name", name);
        return list.GetRow();
    }
    QString stored(const QString& columns) {
        return db.lines("SELECT " + columns + " FROM member WHERE unit = 'U1' ORDER BY code").join(' ');
    }
    QString shown(const QString& column) const { return grid.texts(column).join(' '); }

    // The order of these three matters, as members are initialised in order of declaration: the
    // sheet must be open before `list` and `grid` can refer to its control.
    Screen sheet = open_members();
    u_cm_dw_grid& list = sheet.window<w_test_members>().dw_grid;
    Grid grid = sheet.grid("dw_grid");
};

} // namespace riri
