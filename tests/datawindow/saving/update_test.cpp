/*
 * Checks what Update writes to the wage table and what becomes of the changes when a save is
 * refused, rolled back or out of date. The tests change rows in a store, call Update and then read
 * the table itself through stored() or db. Update(true, false) keeps the marks of change, so
 * whoever holds the transaction calls ResetUpdate after a successful commit, as save() does. The
 * last test takes random steps on two stores that share rows and compares both rows and table with
 * a plain map after each one.
 */
#include "wages.h"

#include <random>

namespace riri {
namespace {

TEST_F(Wages, DeletesGoFirstThenUpdatesThenInserts) {
    // The new row takes id 2 while the stored row 2 is to become id 1, whose row is deleted. Only
    // the order delete, update, insert frees each key before it is needed.
    add("2", "b");
    // This row is left blank, and the save succeeds although a row without an id would be refused.
    wages.InsertRow();
    wages.SetItem(2, "row_id", "1");
    wages.SetItem(2, "name", "a");
    wages.DeleteRow(1);
    // The filter moves the changed rows out of the primary buffer; they must be saved from there
    // too.
    wages.SetFilter("name = 'c'");
    wages.Filter();
    // The pay changes behind the store's back. The row that becomes id 1 did not change its pay,
    // so the 21 must survive the save.
    db.execute("UPDATE wage SET pay = 21 WHERE row_id = '2'");

    ASSERT_EQ(wages.Update(), 1);
    EXPECT_EQ(stored(), "1|a 2|b 3|c");
    EXPECT_EQ(db.value("SELECT pay FROM wage WHERE row_id = '1'"), 21) << "only changed columns are written";
    EXPECT_EQ(wages.ModifiedCount() + wages.DeletedCount(), 0);
}

TEST_F(Wages, ASaveThatIsRolledBackCanBeSentAgain) {
    wages.SetItem(2, "name", "O'Neil");
    wages.DeleteRow(1);
    add("5", "e");
    {
        // The guard goes out of scope without a commit, which rolls the work back. The marks of
        // change are kept, so the second Update sends the same three changes.
        TransactionGuard work(sqlca);
        ASSERT_EQ(wages.Update(true, false), 1);
    }
    EXPECT_EQ(stored(), "1|a 2|b 3|c");

    TransactionGuard work(sqlca);
    ASSERT_EQ(wages.Update(true, false), 1);
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(stored(), "2|O'Neil 3|c 5|e");
}

TEST_F(Wages, ARefusedRowIsNamedAndNothingIsStored) {
    wages.DeleteRow(1);
    add("5", "e");
    // The name "d" belongs to a stored row of another unit, so the clash is one that the store's
    // own rows do not show.
    const Row duplicate = add("6", "d");
    EXPECT_EQ(wages.Update(), -1);
    EXPECT_THAT(wages.heard().toStdString(), testing::EndsWith("dberror; message"));
    EXPECT_EQ(wages.last_error.row, duplicate);
    EXPECT_EQ(wages.last_error.kind, SqlError::UniqueKey);
    EXPECT_EQ(stored(), "1|a 2|b 3|c");

    // A result of 1 from updatestart stops the save before it begins.
    wages.scripts["updatestart"] = [] { return 1; };
    EXPECT_EQ(wages.Update(), -1);
    // The handler corrects the name and then returns 0 through the comma operator, so the save
    // goes on with the value set during the event.
    wages.scripts["updatestart"] = [&] { return wages.SetItem(duplicate, "name", "f"), 0; };
    EXPECT_EQ(wages.Update(), 1);
    EXPECT_EQ(stored(), "2|b 3|c 5|e 6|f");
}

TEST_F(Wages, ALargeSaveGoesInBatchesAndARowRefusedInALaterOneStoresNothing) {
    wages.SetItem(1, "name", "x");
    for (int number = 100; number < 100'100; ++number)
        add(QString::number(number), "n" + QString::number(number));
    // The clash is in the last of 100,001 new rows. The renaming of row 1 and the rows sent before
    // it must be undone with it.
    const Row duplicate = add("2", "e");
    EXPECT_EQ(wages.Update(), -1);
    EXPECT_EQ(wages.last_error.row, duplicate);
    EXPECT_EQ(wages.last_error.kind, SqlError::UniqueKey);
    EXPECT_EQ(stored(), "1|a 2|b 3|c");
    EXPECT_EQ(db.count("wage"), 4);

    wages.SetItem(duplicate, "row_id", "999999");
    EXPECT_EQ(wages.Update(), 1);
    // 4 stored rows + 100,000 + the corrected one.
    EXPECT_EQ(db.count("wage"), 100'005);
    EXPECT_EQ(db.value("SELECT name FROM wage WHERE row_id = '1'"), "x");
    EXPECT_EQ(wages.ModifiedCount(), 0);
}

// Each savepoint in which rows are written is a part of the transaction. Past 64 parts the server no longer
// keeps them in memory, and every reader meanwhile looks up each row that the transaction wrote in its log of
// parts: the save of 50,000 employees × 40 items, 2,000,000 amounts, must stay within them. A row's xmin
// tells the part that wrote it.
TEST_F(Wages, ALargeSaveWritesItsRowsInFewPartsOfItsTransaction) {
    if (TestDatabase::dbms() == Dbms::SQLite)
        GTEST_SKIP() << "SQLite's transaction has no parts that readers look up";
    // The share of 64 parts that falls to these rows: 200,000 * 64 / 2,000,000 = 6.4, cut to 6.
    constexpr int rows = 200'000, most_parts = rows * 64 / 2'000'000;
    const int columns[] = {1, 3, 4};
    ASSERT_GT(wages.append_rows(rows, columns,
                                [](Row row, std::size_t column) -> std::optional<Value> {
                                    // The number passed in is the place in `columns`, not the
                                    // column's own number: 0 is the id, 1 the name and 2 the pay.
                                    return column == 0   ? Value(QString::number(100 + row))
                                           : column == 1 ? Value("n" + QString::number(row))
                                                         : Value(Decimal(row));
                                }),
              0);
    ASSERT_EQ(wages.Update(), 1) << wages.last_error.sqlerrtext.toStdString();
    EXPECT_EQ(db.count("wage"), rows + 4);
    // The cast to text is needed because count(DISTINCT) sorts, and PostgreSQL has no order for
    // the type of xmin. The four rows that were there before are left out, as other transactions
    // wrote them.
    EXPECT_LE(db.value("SELECT count(DISTINCT xmin::text) FROM wage WHERE row_id NOT IN ('1', '2', '3', '4')")
                  .integer(),
              most_parts);
}

TEST_F(Wages, ARowRefusedAmongManyNewOnesIsNamedInItsBufferAndNothingIsStored) {
    struct Case {
        const char* what;
        const char* column;
        Value value;
        SqlError error;
    };
    const Case cases[] = {
        {"a name that a stored row has", "name", "d", SqlError::UniqueKey},
        {"no id", "row_id", "", SqlError::NotNull},
        {"an id that a stored row has", "row_id", "3", SqlError::UniqueKey},
    };
    for (const bool hidden : {false, true})
        for (const auto& [what, column, value, error] : cases) {
            // Each case starts from the stored rows, which drops the changes of the refused save
            // before it.
            wages.Retrieve("U1");
            wages.SetItem(2, "name", "x");
            wages.DeleteRow(1);
            // Two rows are left after the deletion, so these 2,500 become rows 3 to 2502 and row
            // 1700 lies well inside them. An update and a delete go along, so that they too must
            // be undone.
            for (int number = 100; number < 2600; ++number)
                add(QString::number(number), "n" + QString::number(number));
            wages.SetItem(1700, column, value);
            // The other unit singles this row out: the filter below hides it alone, which makes it
            // row 1 of the filter buffer.
            wages.SetItem(1700, "unit", "U2");
            if (hidden) {
                wages.SetFilter("unit = 'U1'");
                wages.Filter();
            }
            EXPECT_EQ(wages.Update(), -1) << what;
            EXPECT_EQ(wages.last_error.kind, error)
                << what << ": " << wages.last_error.sqlerrtext.toStdString();
            EXPECT_EQ(wages.last_error.buffer, hidden ? Buffer::Filter : Buffer::Primary) << what;
            EXPECT_EQ(wages.last_error.row, hidden ? 1 : 1700) << what;
            EXPECT_EQ(stored(), "1|a 2|b 3|c") << what;
            EXPECT_EQ(db.count("wage"), 4) << what;
            // The filter outlives a retrieve, so it is lifted before the next case counts its
            // rows.
            wages.SetFilter("");
            wages.Filter();
        }
}

TEST_F(Wages, ManyNewRowsStoreEachKindOfCellAsItIsAndAnAmountOfTooManyDigitsIsRefusedInItsRow) {
    struct Case {
        QString id;
        Value name;
        Value pay;
    };
    const Case cases[] = {
        {"100", Value(), 10.5_dec},
        {"101", "fifteen letters", -0.01_dec},
        {"102", "sixteen letters!", 1234567890.12_dec},
        {"103", "王小二", Value()},
        {"104", "7", 7},
    };
    for (const auto& [id, name, pay] : cases) {
        // The name is set as a Value afterwards, since it may be null, which the text given to
        // add() cannot express.
        const Row row = add(id, "");
        wages.SetItem(row, "name", name);
        wages.SetItem(row, "pay", pay);
    }
    const Row inexact = add("105", "e");
    // Sixteen digits are more than the column takes. The amount must be refused, not rounded, and
    // the error must name this row among the good ones.
    wages.SetItem(inexact, "pay", Value(Decimal::parse("12345678901234.56").value()));
    EXPECT_EQ(wages.Update(), -1);
    EXPECT_EQ(wages.last_error.kind, SqlError::DoesNotFit) << wages.last_error.sqlerrtext.toStdString();
    EXPECT_EQ(wages.last_error.row, inexact);
    EXPECT_EQ(db.count("wage"), 4);

    // The refused row was never stored, so deleting it just takes it out of the save, and the
    // other five go through.
    wages.DeleteRow(inexact);
    ASSERT_EQ(wages.Update(), 1) << wages.last_error.sqlerrtext.toStdString();
    for (const auto& [id, name, pay] : cases) {
        const SqlArguments of_row{{"id", id}};
        // Values are compared, not texts, so null must come back as null and "7" as a text.
        EXPECT_EQ(db.value("SELECT name FROM wage WHERE row_id = :id", of_row), name) << id.toStdString();
        EXPECT_EQ(db.value("SELECT pay FROM wage WHERE row_id = :id", of_row), pay) << id.toStdString();
        EXPECT_EQ(db.value("SELECT unit FROM wage WHERE row_id = :id", of_row), "U1") << id.toStdString();
    }
}

TEST_F(Wages, TheSecondClerksStaleSaveIsRefused) {
    const auto rename = [](DataStore& store, Row row, const QString& name) {
        store.SetItem(row, "name", name);
        // The version goes up with each renaming, and it is this number that betrays a save based
        // on old rows.
        store.SetItem(row, "modification_num", store.GetItem(row, "modification_num").integer() + 1);
    };
    // Row 2 has no version yet.
    for (const Row row : {2, 3}) {
        DataStore first("d_wage");
        first.Retrieve("U1");
        // Both stores read the same version before the first one saves. The retrieve also drops
        // what the last pass failed to save.
        wages.Retrieve();
        rename(first, row, "first" + QString::number(row));
        ASSERT_EQ(first.Update(), 1);

        // Row 1 is not stale, yet its new name must not be stored when the other row is refused.
        rename(wages, 1, "second");
        rename(wages, row, "stale");
        EXPECT_EQ(wages.Update(), -1);
        EXPECT_EQ(wages.last_error.sqldbcode, DbError::row_changed);
        EXPECT_EQ(wages.last_error.row, row);
    }
    EXPECT_EQ(stored(), "1|a 2|first2 3|first3");
}

// A column that is not read is written where a row sets it and left as it was where none does, so that the
// save stores what it would have stored had it been read.
TEST_F(Wages, AColumnLeftUnreadIsStoredAsIfItHadBeenRead) {
    db.execute("CREATE TABLE wage_before AS SELECT * FROM wage");
    const auto save = [&](const QString& object) {
        // Both objects start from the same rows, so the two results can be compared line by line.
        db.execute("DELETE FROM wage; INSERT INTO wage SELECT * FROM wage_before");
        DataStore store(object);
        store.Retrieve("U1");
        store.SetItem(1, "pay", 11);
        // Row 2 and the new row set the date, row 1 does not. With the column unread, the first
        // two must be written and the date of row 1 must stay in the table.
        store.SetItem(2, "paid", QDate(2025, 1, 31));
        store.SetItem(2, "modification_num", 1);
        const Row added = store.InsertRow();
        store.SetItem(added, "row_id", "5");
        store.SetItem(added, "paid", QDate(2025, 2, 28));
        EXPECT_EQ(store.Update(), 1) << object.toStdString();
        return db.lines("SELECT * FROM wage ORDER BY row_id");
    };
    const QStringList read = save("d_wage");

    DataStore unread("d_wage_unpaid");
    unread.Retrieve("U1");
    EXPECT_EQ(unread.GetItem(1, "paid"), Value());
    // The columns around the unread one must still get their own values and not those of a
    // neighbour.
    EXPECT_EQ(std::pair(unread.GetItem(1, "name"), unread.GetItem(1, "modification_num")),
              std::pair(Value("a"), Value(0)));
    EXPECT_EQ(save("d_wage_unpaid"), read);
}

TEST_F(Wages, AnEntryIsSavedOrStopsTheSave) {
    wages.SetColumn("pay");
    wages.SetText("x");
    // Update takes over the pending entry first. "x" is no amount, so nothing is sent; "7" is
    // accepted and saved without a separate AcceptText.
    EXPECT_EQ(wages.Update(), -1);
    wages.SetText("7");
    EXPECT_EQ(wages.Update(), 1);
    EXPECT_EQ(stored("pay"), "7.00 20.00 30.00");
}

/// Does the same random things to a pair of sharers and to a map from id to pay.
class RandomClerk : public Wages {
protected:
    using Model = std::map<QString, Value>;

    void act() {
        DataStore& store = pick(2) == 0 ? static_cast<DataStore&>(wages) : form;
        const Buffer buffer = pick(4) == 0 ? Buffer::Filter : Buffer::Primary;
        // An empty buffer still gives row 1, because pick() cannot divide by 0. The calls on that
        // row then do not return 1, and the model stays as it is.
        const Row row = 1 + pick(std::max(store.row_count(buffer), 1));
        const QString id = store.GetItem(row, "row_id", buffer).text();
        const Value pay = pick(8) == 0 ? Value() : Value(Decimal::scaled(pick(10000), 2));
        const int action = pick(20);

        // Each branch tests `action`, so when a call fails, no later branch runs in its place. The
        // model changes only along with the store.
        if (action < 4) {
            const Row added = store.InsertRow(pick(2) * row);
            store.SetItem(added, "row_id", new_id());
            store.SetItem(added, "pay", pay);
            working[store.GetItem(added, "row_id").text()] = pay;
        } else if (action < 7 && store.SetItem(row, "pay", pay, buffer) == 1) {
            // The id was read from the same buffer as the row, which may be the filter buffer.
            working[id] = pay;
        } else if (action == 7 && store.move_focus(row, "pay") == 1) {
            // Focus is in the primary buffer, while `id` may come from the other one, so the id is
            // read again.
            working[store.GetItem(row, "row_id").text()] = pay;
            store.SetText(pay.text());
            // The rows are sorted or filtered while the entry is pending. It must still land in
            // the row where it was typed.
            reorder(wages);
            ASSERT_EQ(form.AcceptText(), 1);
        } else if (action == 8 && store.SetItem(row, "row_id", new_id(), buffer) == 1) {
            // The right side is evaluated first: the entry leaves the map under its old id and
            // returns under the new one with its pay.
            working[store.GetItem(row, "row_id", buffer).text()] = working.extract(id).mapped();
        } else if (action >= 9 && action < 12 && store.RowsMove(row, row, buffer, Buffer::Delete) == 1) {
            working.erase(id);
        } else if (action >= 12 && action < 15) {
            reorder(store);
        } else if (action == 15 || action == 16) {
            save(store, action == 15);
        } else if (action == 17) {
            fail_to_save(store);
        } else if (action == 18 && pick(3) == 0) {
            pick(2) == 0 ? store.undo_changes() : void(store.Retrieve("U1"));
            // Undoing and retrieving both lead back to the last commit, including changes sent in
            // a save that was rolled back.
            working = committed;
        }
    }

    void reorder(DataStore& store) {
        if (pick(2) == 0) {
            store.SetSort(pick(2) == 0 ? "pay D" : "row_id");
            ASSERT_EQ(store.Sort(), 1);
        } else {
            store.SetFilter(pick(3) == 0 ? QString() : "pay > " + quoted(pick(100)));
            ASSERT_EQ(store.Filter(), 1);
        }
    }

    void save(DataStore& store, bool commit) {
        TransactionGuard work(sqlca);
        ASSERT_EQ(store.Update(true, false), 1);
        if (commit) {
            ASSERT_TRUE(work.commit());
            // The marks are cleared only after the commit. Without it the guard rolls back, the
            // changes stay marked and a later save sends them again.
            store.ResetUpdate();
            committed = working;
        }
    }

    void fail_to_save(DataStore& store) {
        // Id 4 is stored but belongs to another unit, so it is not among the rows here and the
        // save must fail on it. The row is added through wages and removed through `store`, which
        // works because both share their rows. Neither model changes.
        const Row clash = add("4", "clash");
        ASSERT_EQ(store.Update(), -1);
        store.DeleteRow(clash);
    }

    // Rows hidden by the filter count as present, deleted ones do not. Reading through form also
    // shows that changes made through wages arrive there.
    Model in_store() const {
        Model model;
        for (const Buffer buffer : {Buffer::Primary, Buffer::Filter})
            for (Row row = 1; row <= form.row_count(buffer); ++row)
                model[form.GetItem(row, "row_id", buffer).text()] = form.GetItem(row, "pay", buffer);
        return model;
    }

    Model in_table() {
        Model model;
        for (const SqlRow& row : db.rows("SELECT row_id, pay FROM wage WHERE unit = 'U1'"))
            model[row[0].text()] = row[1];
        return model;
    }

    // `choices` must be above 0. The generator has a fixed seed, so a failing step comes back at
    // the same number in the next run.
    int pick(int choices) { return static_cast<int>(random() % choices); }
    // Numbers start at 101 and are not used twice, so a new id cannot clash with a stored one.
    QString new_id() { return QString::number(++last_id); }

    DataStore form{"d_wage"};
    Model working;
    Model committed;
    std::mt19937 random{2011};
    int last_id = 100;
};

TEST_F(RandomClerk, LeavesTheTableEqualToAPlainModel) {
    wages.ShareData(form);
    working = committed = in_table();
    RowId announced = wages.GetRowIdFromRow(wages.GetRow());
    wages.scripts["rowfocuschanged"] = [&] {
        const RowId current = wages.GetRowIdFromRow(wages.GetRow());
        // The event must report a real change, so the row announced before must differ from the
        // current one. Row ids are compared because sorting changes the row numbers.
        EXPECT_NE(std::exchange(announced, current), current);
        return 0;
    };

    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        // A fatal assertion leaves just the function it stands in, so the loop has to check for it
        // here.
        ASSERT_NO_FATAL_FAILURE(act());
        ASSERT_EQ(in_store(), working);
        ASSERT_EQ(in_table(), committed);
        // The reverse of the check in the handler: a change of the current row without an event
        // would leave `announced` behind.
        ASSERT_EQ(wages.GetRowIdFromRow(wages.GetRow()), announced);
        ASSERT_EQ(wages.GetRow() == 0, wages.RowCount() == 0);
    }
}

} // namespace
} // namespace riri
