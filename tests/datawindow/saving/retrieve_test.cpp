/*
 * Checks what a retrieve does to the rows, events and sharers of a store, and what remains when it
 * is stopped, restarted by a handler or fails. heard() gives the events since its last call, so
 * the tests call it beforehand to drop those of their preparation. The later tests turn to rows
 * read past the store, distinct rows, lists that load themselves and nested reports.
 */
#include "runtime/datawindow/cell_table.h"
#include "wages.h"

namespace riri {
namespace {

TEST_F(Wages, RetrieveKeepsArgumentsFilterAndSortAndStartsEverySharerAtRowOne) {
    EXPECT_EQ(wages.GetItem(1, "pay").text(), "10.50");
    EXPECT_EQ(wages.GetItem(1, "paid").text(), "2011-03-01");

    WatchedStore form("d_wage");
    wages.ShareData(form);
    form.ScrollToRow(3);
    form.SetText("U2");
    form.heard();
    // No Filter or Sort call follows, so the retrieve itself must apply both. They are set on the
    // sharer but hold for wages as well: pays of 20 and 30 pass, and name D gives "c b".
    form.SetFilter("pay > 15");
    form.SetSort("name D");
    EXPECT_EQ(wages.Retrieve(), 2);
    EXPECT_EQ(texts(wages, "name"), "c b");
    EXPECT_EQ(wages.heard(), "retrievestart; rowfocuschanged 1; retrieveend 2");
    EXPECT_EQ(form.heard(), "rowfocuschanged 1");
    EXPECT_FALSE(form.has_pending_entry());

    EXPECT_EQ(wages.Retrieve("U2", 2011), 1);
    EXPECT_EQ(wages.Evaluate("AS_UNIT", 0), "U2");
    form.heard();
    // The quotes are part of the value, not of the statement, so no unit matches.
    EXPECT_EQ(wages.Retrieve("x' OR '1' = '1"), 0);
    EXPECT_EQ(form.heard(), "rowfocuschanged 0");
}

TEST_F(Wages, AHandlerMayStopARetrieveOrStartAnother) {
    // A result of 1 ends the retrieve, and the two rows read so far stay.
    wages.scripts["retrieverow"] = [&] { return wages.RowCount() == 2 ? 1 : 0; };
    EXPECT_EQ(wages.Retrieve(), 2);

    // The scripts are cleared first, or the inner retrieve would come back to this handler. The
    // rows of the inner retrieve are the ones that stand.
    wages.scripts["retrieverow"] = [&] {
        wages.scripts.clear();
        wages.Retrieve("U2");
        return 0;
    };
    wages.Retrieve();
    EXPECT_EQ(texts(wages, "name"), "d");
}

TEST_F(Wages, AFailedRetrieveSaysSoAndLeavesNoRowsOfTheLastOne) {
    const QString select = wages.GetSQLSelect();
    // The first statement names a column that does not exist; the second is valid but yields fewer
    // columns than the store has.
    for (const QString faulty : {"SELECT nothing FROM wage", "SELECT name FROM wage"}) {
        wages.SetSQLSelect(select);
        wages.Retrieve();
        wages.heard();
        wages.SetSQLSelect(faulty);
        EXPECT_EQ(wages.Retrieve(), -1);
        EXPECT_EQ(wages.heard(), "retrievestart; rowfocuschanged 0; dberror; message; retrieveend 0");
        EXPECT_THAT(wages.last_error.sqldbcode, testing::Not(testing::AnyOf(0, -1, -2, -3)));
    }

    sqlca.disconnect();
    // A result of 1 holds back the message. The store is already empty, so no change of row is
    // announced.
    wages.scripts["dberror"] = [] { return 1; };
    EXPECT_EQ(wages.Retrieve(), -1);
    EXPECT_EQ(wages.heard(), "retrievestart; dberror; retrieveend 0");
    EXPECT_EQ(wages.last_error.sqldbcode, DbError::connection_lost);
}

TEST_F(Wages, ATableReadThroughAStoreLeavesItsRowsAsTheyWere) {
    const std::vector<Value> names{"c", "a", "x"}, units{"U1"};
    CellTable table(names, units);
    wages.SetItem(1, "pay", 11);
    wages.heard();
    // The three rows come from the database, so "a" has its stored 10.5 and not the unsaved 11. No
    // row is named "x", which leaves its cell without a value.
    EXPECT_EQ(table.read_rows(wages, {"U1"}, "name", "unit", "pay"), 3);
    EXPECT_EQ(table.value(1, 1), Value(30));
    EXPECT_EQ(table.value(2, 1), Value(10.5_dec));
    EXPECT_EQ(table.value(3, 1), std::nullopt);
    EXPECT_EQ(texts(wages, "pay"), "11.00 20.00 30.00");
    EXPECT_EQ(wages.heard(), "");

    wages.SetSQLSelect("SELECT nothing FROM wage");
    wages.heard();
    EXPECT_EQ(table.read_rows(wages, {"U1"}, "name", "unit", "pay"), -1);
    EXPECT_EQ(wages.heard(), "dberror; message");
    EXPECT_EQ(wages.RowCount(), 3);
}

TEST_F(Wages, ADistinctObjectKeepsTheFirstOfTheRowsThatAreEqualInEveryColumn) {
    DataStore units("dddw_wage_unit");
    units.modify([](Definition& definition) {
        definition.select =
            "SELECT wage.unit, CASE WHEN wage.pay > 15 THEN NULL ELSE wage.unit END FROM wage "
            "ORDER BY wage.row_id DESC";
        definition.distinct = true;
    });
    // Read from the highest id down, the rows are U2/null, U1/null, U1/null and U1/U1. Two nulls
    // count as equal, so the third is dropped.
    ASSERT_EQ(units.Retrieve(), 3);
    QStringList shown;
    for (Row row = 1; row <= units.RowCount(); ++row)
        shown << units.GetItem(row, "id").text() + "/" +
                     (units.GetItem(row, "name").is_null() ? "null" : units.GetItem(row, "name").text());
    EXPECT_EQ(shown, QStringList({"U2/null", "U1/null", "U1/U1"}));
}

TEST_F(Wages, AListRetrievesItselfOnceWhenFirstNeeded) {
    const DataStore* units = wages.GetChild("unit");
    // GetChild has not loaded the list yet, so the new name still appears. After the first display
    // the list keeps its rows, even when the table is emptied.
    db.execute("UPDATE unit SET name = '总厂' WHERE id = 'U1'");
    EXPECT_EQ(wages.display_text(1, "unit"), "总厂");
    db.execute("DELETE FROM unit");
    EXPECT_EQ(units->RowCount(), 2);
}

TEST_F(Wages, NestedReportsAreRetrievedWithTheirRowsAndTravelInAFullState) {
    DataStore units("dddw_wage_unit");
    units.modify([](Definition& definition) {
        definition.objects.push_back(
            {.kind = dw::Object::Kind::Report, .name = "rep", .data_object = "d_wage", .arguments = {"id"}});
        definition.sort = "id";
    });
    ASSERT_EQ(units.Retrieve(), 2);
    const FullState state = units.GetFullState();
    db.execute("DROP TABLE wage");

    DataStore copy;
    copy.SetFullState(state);
    EXPECT_EQ(texts(*copy.GetChild("rep"), "name"), "a b c");
    EXPECT_EQ(texts(*copy.nested_report("rep", 2), "name"), "d");
    // The table is gone and a retrieve fails, so the copy's nested rows can only have come from
    // the state.
    EXPECT_EQ(units.Retrieve(), -1);
}

} // namespace
} // namespace riri
