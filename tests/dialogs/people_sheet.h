/*
 * Gives dialog tests an open sheet with a filled list of people to work on. PeopleSheet opens the
 * window as a member, then its constructor creates the table and retrieves; tests reach the grid
 * through people and read the row order through ids.
 */
#pragma once

#include "framework/datawindow/u_cm_dw_grid.h"
#include "session/test_session.h"

namespace riri {

class w_test_people : public Window {
public:
    w_test_people() : Window(WindowKind::Sheet) { Resize(3634, 1400); }

    Placed<u_cm_dw_grid> dw_grid{this, "dw_grid", {16, 16, 3560, 1240}, "d_test_people"};
};

/// An open list of seven people, whose ids are 1 to 7. An eighth is outside the list's own WHERE.
class PeopleSheet : public SessionTest {
protected:
    // sheet is initialised before this body runs, so the window opens first and the grid is filled
    // by the Retrieve at the end, once the table exists.
    PeopleSheet() {
        // The rows hold edge cases: the last second of a day and the midnight after it, a negative
        // wage, nulls, and names with quotes, backslashes or SQL in them.
        db.execute(R"(
            CREATE TABLE people (row_id VARCHAR(15), name VARCHAR(20), wage NUMERIC(10,2), born TIMESTAMP,
                                 nation_id VARCHAR(15), order_by_cd VARCHAR(10));
            INSERT INTO people VALUES
                ('1', '王明', 1500.25, '1999-03-03 00:00:00', 'N1', 'a'),
                ('2', '王小明', 900, '1999-03-03 23:59:59', 'N2', 'b'),
                ('3', '明亮', -20, '1999-03-04 00:00:00', 'N3', 'b'),
                ('4', 'O''Neil', 10000, '1980-12-31 08:00:00', 'N1', NULL),
                ('5', 'a\b:c', NULL, NULL, 'N3', NULL),
                ('6', ''' OR 1=1 --', NULL, NULL, 'N2', NULL),
                ('7', 'Ab\', NULL, NULL, 'N2', NULL),
                ('8', '王明', 900, NULL, 'N1', 'where'))");
        clerk.run([this] { people().Retrieve(); });
    }

    // Looks the grid up in the open window at each call, so it cannot be used once the sheet is
    // closed.
    u_cm_dw& people() const { return sheet.window<w_test_people>().dw_grid; }
    /// The ids on show, run together.
    QString ids() const {
        QString all;
        for (Row row = 1; row <= people().RowCount(); ++row)
            all += people().GetItem(row, "row_id").text();
        return all;
    }

    Screen sheet = clerk.open_window<w_test_people>();
};

} // namespace riri
