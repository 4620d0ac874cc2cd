/*
 * Measures two actions on the employee list: filtering it by a typed surname, and turning its
 * pages. The filter is held against retrieving the same rows, and paging through a long list
 * against paging through a short one. Both tests let the database settle before they measure, and
 * check the rows or paints so that a fast run that did nothing fails.
 */
#include "firm.h"
#include "measure.h"

#include <QCoreApplication>

namespace riri {
namespace {

class EmployeeList : public Firm {
protected:
    Screen open_list() { return clerk.open("人事管理", "职工基本档案"); }
};

class LongList : public EmployeeList {
protected:
    const Unit unit = add_unit("一厂", 20'000);
};

/// The first keystroke, which has every row to look at and hides most of them.
TEST_F(LongList, search) {
    let_database_settle();
    Screen sheet = open_list().click_item("tv_1", unit.name);
    DataWindow& list = sheet.grid("dw_grid").control();
    Grid bar = sheet.form("uo_1.dw_editfilter");

    const auto keystroke = [&] {
        bar.click("srm");
        const Milliseconds time = time_of([&] { sheet.type_keys(surnames.right(1)); });
        // Expects the surnames to be spread evenly over the unit: 20 of them would leave 1,000 of
        // the 20,000 rows.
        EXPECT_EQ(list.RowCount(), unit.employees / surnames.size());
        // Emptying the filter, outside the clock, gives the next round all rows to look at again.
        bar.type("srm", "");
        return time;
    };
    const auto retrieve = [&] {
        // The rows are dropped before the clock starts, so only the retrieval is timed.
        clerk.run([&] { list.Reset(); });
        Milliseconds time;
        clerk.run([&] { time = time_of([&] { list.Retrieve(id_of(unit)); }); });
        EXPECT_EQ(list.RowCount(), unit.employees);
        return time;
    };
    compare({.work = keystroke, .floor = retrieve, .limit = 0.25});
}

/// Counts how often the inside of a scrolling control, such as a grid, is painted.
class PaintCounter : public QObject {
public:
    // A filter on the application sees the events of every widget, so the grid's viewport need not
    // be looked up.
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }

    int paints = 0;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->objectName() == u"qt_scrollarea_viewport")
            ++paints;
        // False passes the event on; true would keep the viewport from being painted.
        return false;
    }
};

class TwoLists : public EmployeeList {
protected:
    /// The mean time of turning a page, to and fro in the middle of the unit's list.
    Milliseconds turn_pages(Screen& sheet, const Unit& unit) {
        constexpr int turns = 20;
        Grid list = sheet.click_item("tv_1", unit.name).grid("dw_grid");
        EXPECT_EQ(list.row_count(), unit.employees);
        // Starting halfway leaves rows on both sides, and as up and down alternate, the list never
        // drifts towards an end.
        list.click_row(unit.employees / 2);

        PaintCounter counter;
        Milliseconds time{};
        for (int turn = 0; turn < turns; ++turn) {
            const Row row = list.current_row();
            time += time_of([&] { sheet.press(turn % 2 == 0 ? Key::PageUp : Key::PageDown); });
            EXPECT_NE(list.current_row(), row);
        }
        // Turns that moved the row without painting it would make the time meaningless.
        EXPECT_GE(counter.paints, turns);
        return time / turns;
    }

    const Unit short_unit = add_unit("一厂", 100);
    const Unit long_unit = add_unit("二厂", 100'000);
};

TEST_F(TwoLists, paint) {
    let_database_settle();
    Screen sheet = open_list();
    // The long list has a thousand times the rows, yet a page may take only half as long again.
    compare({.work = [&] { return turn_pages(sheet, long_unit); },
             .floor = [&] { return turn_pages(sheet, short_unit); },
             .limit = 1.5,
             .rounds = 5});
}

} // namespace
} // namespace riri
