/*
 * Exercises transactions on SQLite and PostgreSQL: nested guards, refused commits, drawn ids,
 * broken connections, locks, settings that last for one transaction, and look-ups. Most tests open
 * a guard on clerk, write to pay, and then count rows through db, which works on a connection of
 * its own and so sees only what has been committed. Rivals are further Transaction objects
 * connected through db, some of them on their own threads. Where the two databases differ,
 * on_sqlite() picks the statement, the expected error or an early end.
 */
#include "pay_table.h"
#include "program/program.h"

#include <future>

namespace riri {
namespace {

using Transactions = PayTable;

TEST_F(Transactions, OnlyTheOutermostCommitStores) {
    // The first pass leaves outer uncommitted, so its row is dropped when the guard ends. The
    // second pass can then insert the id "1" again, which the unique key would refuse if anything
    // had been stored.
    for (const bool commit : {false, true}) {
        TransactionGuard outer(clerk);
        TransactionGuard inner(clerk);
        EXPECT_TRUE(add(clerk, "1") && inner.commit());
        // The inner commit has reported success, yet db sees no row until outer commits.
        EXPECT_EQ(db.count("pay"), 0);
        EXPECT_TRUE(!commit || outer.commit());
    }
    EXPECT_EQ(db.count("pay"), 1);
}

TEST_F(Transactions, AnAbortedCommitIsReportedWithTheFirstError) {
    TransactionGuard work(clerk);
    EXPECT_TRUE(add(clerk, "1"));
    EXPECT_FALSE(add(clerk, "1"));
    // The id "2" is free, so this insert is refused only because the duplicate before it has
    // already spoiled the transaction.
    EXPECT_FALSE(add(clerk, "2"));
    EXPECT_FALSE(work.commit());
    // The error is still that of the duplicate key, although another insert and the commit have
    // failed since. Reporting the last failure instead would hide the cause.
    EXPECT_EQ(clerk.error, SqlError::UniqueKey);
    EXPECT_EQ(db.count("pay"), 0);
    // The failed commit has ended the transaction, so clerk can write again even though the guard
    // is still in scope.
    EXPECT_TRUE(add(clerk, "2"));
}

TEST_F(Transactions, AnInnerRollbackOrADisconnectSpoilsTheWhole) {
    // The first mishap is a nested guard that ends uncommitted as soon as the lambda returns. The
    // second gives clerk a new connection while the outer guard is still open.
    const std::function<void()> mishaps[] = {[&] { TransactionGuard abandoned(clerk); },
                                             [&] { db.connect(clerk); }};
    for (const auto& mishap : mishaps) {
        TransactionGuard work(clerk);
        EXPECT_TRUE(add(clerk, "1"));
        mishap();
        // After a reconnect this insert could succeed by itself and store half of the work. It has
        // to fail until the outer guard is finished.
        EXPECT_FALSE(add(clerk, "2"));
        EXPECT_FALSE(work.commit());
        EXPECT_EQ(db.count("pay"), 0);
    }
}

TEST_F(Transactions, ACommitThatTheDatabaseRefusesLeavesNothingOpen) {
    // A deferred foreign key is checked at commit, not at the insert. The insert of 'none'
    // therefore succeeds and the commit is the first step that can fail.
    db.execute("CREATE TABLE late (id VARCHAR(15) REFERENCES unit DEFERRABLE INITIALLY DEFERRED)");
    TransactionGuard work(clerk);
    EXPECT_TRUE(clerk.execute("INSERT INTO late VALUES ('none')"));
    EXPECT_FALSE(work.commit());
    EXPECT_EQ(clerk.error, SqlError::ForeignKey);
    EXPECT_TRUE(add(clerk, "1"));
    // The row is visible to db at once, so the insert stored itself. Had the refused commit left
    // its transaction open, the count would still be 0.
    EXPECT_EQ(db.count("pay"), 1);
}

TEST(IdBlocks, IdsKeptForAStoreAreTheirTexts) {
    // Across a carry into a new digit, and past the last id that fits.
    for (const IdBlock ids : {IdBlock(1, 3), IdBlock(9'998, 3), IdBlock(999'999'999'999'998, 3)}) {
        // The cells are taken from index 1 on, so a block of three ids fills two places: kept[0]
        // holds ids[1] and kept[1] holds ids[2].
        std::vector<CompactValue> kept(std::size_t(ids.size() - 1));
        ids.cells(1, kept);
        for (qsizetype index = 1; index < ids.size(); ++index)
            EXPECT_TRUE(kept[std::size_t(index - 1)].is_same(CompactValue(Value(ids[index]))))
                << ids[index].toStdString();
    }
    // Ids are padded with zeros to 15 digits, and the carry from 9999 to 10000 uses up one of
    // those zeros.
    EXPECT_EQ(IdBlock(9'999, 2)[1], "000000000010000");
}

TEST_F(Transactions, IdsSurviveARollback) {
    Transaction other;
    db.connect(other);
    QStringList ids;
    // Two connections take turns, drawing two ids per round and eight in all. Each round ends in a
    // rollback, which must not hand its ids to the next drawer.
    for (Transaction* drawer : {&clerk, &other, &clerk, &other}) {
        TransactionGuard work(*drawer);
        // The sequence name is spelled in both cases on purpose: both spellings must draw from one
        // counter.
        ids << drawer->SC_GET_FORM_ID(drawer == &clerk ? "PAY_SEQ" : "pay_seq", 2).value().toList();
        EXPECT_TRUE(add(*drawer, ids.last()));
        EXPECT_FALSE(add(*drawer, ids.last()));
        work.rollback();
        // The rollback keeps the error of the failed insert, so a caller can still read it
        // afterwards.
        EXPECT_EQ(drawer->error, SqlError::UniqueKey);
    }
    EXPECT_EQ(ids.first(), "000000000000001");
    // The search looks for a neighbour pair whose first id is not smaller than the second. Finding
    // none proves that the ids rise strictly, with no duplicate; their fixed width makes text
    // order agree with number order.
    EXPECT_EQ(std::ranges::adjacent_find(ids, std::greater_equal()), ids.end());
    EXPECT_EQ(db.count("pay"), 0);
    EXPECT_EQ(clerk.SC_GET_SEQ_NUM("another"), Decimal(1));
}

// On SQLite the file cannot grow; on PostgreSQL the server cuts the connection.
TEST_F(Transactions, ASaveThatBreaksOffStoresNothingAndItsIdsStayUsed) {
    if (on_sqlite())
        std::ignore = clerk.select_value("PRAGMA max_page_count = 20");
    TransactionGuard work(clerk);
    const QString id = clerk.SC_GET_FORM_ID("pay_seq").value();
    // This ends every other session on the test database, including that of clerk, and waits up to
    // 5000 milliseconds for each to go. The session that asks is spared by its own pid.
    if (!on_sqlite())
        db.rows("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    SqlBatch batch;
    for (int row = 0; row < 5000; ++row)
        batch.add("INSERT INTO pay (id) VALUES (:id)", {row});
    EXPECT_FALSE(clerk.execute(batch));
    EXPECT_FALSE(work.commit());
    EXPECT_EQ(clerk.error, on_sqlite() ? SqlError::Other : SqlError::ConnectionLost);
    EXPECT_EQ(db.count("pay"), 0);

    if (!on_sqlite())
        db.connect(clerk);
    // The id drawn before the break still belongs to this caller, who can save with it on a second
    // try. The next draw must be greater, or two records would be given the same id.
    EXPECT_TRUE(add(clerk, id));
    EXPECT_GT(db.connection().SC_GET_FORM_ID("pay_seq"), id);
}

TEST_F(Transactions, ATransactionLostInTheMiddleOfABatchIsReported) {
    SqlBatch batch;
    for (int row = 0; row < 20'000; ++row) {
        batch.add("INSERT INTO pay (id) VALUES (:id)", {row});
        // The breaking statement follows the 101st insert, leaving 19,899 inserts after it. If the
        // batch went on without its transaction, SQLite would store each of those by itself, and
        // the count would not be 0.
        if (row == 100)
            batch.add(on_sqlite() ? "INSERT OR ROLLBACK INTO pay (id) VALUES (NULL)"
                                  : "SELECT pg_terminate_backend(pg_backend_pid())",
                      {});
    }
    EXPECT_FALSE(clerk.execute(batch));
    EXPECT_EQ(clerk.error, on_sqlite() ? SqlError::NotNull : SqlError::ConnectionLost);
    EXPECT_EQ(db.count("pay"), 0);
}

TEST_F(Transactions, AnOpenSaveDoesNotHoldUpTheNextIds) {
    TransactionGuard work(clerk);
    const auto first = clerk.SC_GET_FORM_ID("pay_seq");
    // SQLite has one writer at a time.
    if (on_sqlite())
        work.rollback();
    // On PostgreSQL the guard of clerk is still open here. Both connections are used by the same
    // thread, so a draw that waited for that guard to end would never return.
    EXPECT_GT(db.connection().SC_GET_FORM_ID("pay_seq"), first);
}

TEST_F(Transactions, ClerksWhoHoldARowLoseNoUpdateAndShareNoId) {
    constexpr int clerks = 4, saves = 10;
    db.execute("INSERT INTO pay (id, amount) VALUES ('total', 0)");
    const auto work_through = [this] {
        Transaction own;
        db.connect(own);
        for (int save = 0; save < saves; ++save) {
            TransactionGuard work(own);
            EXPECT_TRUE(add(own, own.SC_GET_FORM_ID("pay_seq")));
            // The row is held before it is read. Otherwise two clerks could both read 7 and both
            // write 8, and one of the updates would be lost.
            EXPECT_TRUE(own.hold_rows("pay", "id = :id", {{"id", "total"}}));
            const Value total = own.select_value("SELECT amount FROM pay WHERE id = 'total'");
            EXPECT_TRUE(own.execute("UPDATE pay SET amount = :sum WHERE id = 'total'", {{"sum", total + 1}}));
            EXPECT_TRUE(work.commit());
        }
    };
    std::vector<std::future<void>> running;
    for (int number = 0; number < clerks; ++number)
        running.push_back(std::async(std::launch::async, work_through));
    // Calling get() waits for each clerk and passes on an exception thrown in its thread.
    for (auto& one : running)
        one.get();
    EXPECT_EQ(db.value("SELECT sum(amount) FROM pay"), clerks * saves);
    // Four clerks with ten saves each add 40 rows, and the 'total' row makes 41. A shared id would
    // have failed on the unique key.
    EXPECT_EQ(db.count("pay"), clerks * saves + 1);
}

/// The row that another holds next may not be there yet. On SQLite every transaction holds the whole file.
TEST_F(Transactions, AHeldTableKeepsOthersFromHoldingAndAddingRowsUntilTheCommitButNotFromReading) {
    db.execute("INSERT INTO pay (id, amount) VALUES ('total', 0)");
    // Without an open guard the hold is refused, as there is no transaction for it to last
    // through.
    EXPECT_FALSE(clerk.hold_table("pay"));
    TransactionGuard work(clerk);
    ASSERT_TRUE(clerk.hold_table("pay"));
    if (on_sqlite())
        return;
    // A plain read from another connection goes through while the table is held.
    EXPECT_EQ(db.count("pay"), 1);

    auto other = std::async(std::launch::async, [this] {
        Transaction own;
        db.connect(own);
        TransactionGuard theirs(own);
        const bool held = own.execute("INSERT INTO pay (id) VALUES ('new')") &&
                          own.hold_rows("pay", "id = :id", {{"id", "total"}});
        const Value total = own.select_value("SELECT amount FROM pay WHERE id = 'total'");
        // An empty value stands for any failed step, so the comparison with 1 below fails too.
        return held && theirs.commit() ? total : Value();
    });
    // The commit must not come before the other is really blocked, or the test would pass without
    // any waiting. A session counts as blocked when pg_blocking_pids names at least one holder.
    wait_until("the other to wait", [this] {
        return db.count("pg_stat_activity WHERE cardinality(pg_blocking_pids(pid)) > 0") > 0;
    });
    EXPECT_TRUE(clerk.execute("UPDATE pay SET amount = 1 WHERE id = 'total'") && work.commit());
    // The other reads 1 rather than 0, which shows that it got its hold only after clerk had
    // committed.
    EXPECT_EQ(other.get(), 1);
    EXPECT_EQ(db.count("pay"), 2);
}

/// PostgreSQL lets a large recount sort in memory for its own transaction only; SQLite keeps no such limit.
TEST_F(Transactions, WorkingMemoryIsRaisedForTheOpenGuardAlone) {
    const auto work_mem = [this] { return clerk.select_value("SELECT current_setting('work_mem')").text(); };
    const bool postgres = !on_sqlite();
    const QString usual = postgres ? work_mem() : QString();
    // Outside a guard the request is refused on both databases. Inside one it succeeds on SQLite
    // as well, where there is no setting to check.
    EXPECT_FALSE(clerk.allow_working_memory(64));
    {
        TransactionGuard work(clerk);
        EXPECT_TRUE(clerk.allow_working_memory(64));
        EXPECT_TRUE(!postgres || work_mem() == "64MB");
        EXPECT_TRUE(add(clerk, "1") && work.commit());
    }
    EXPECT_TRUE(!postgres || work_mem() == usual);
    EXPECT_EQ(db.count("pay"), 1);
}

/// The database's checks of a save are written for read committed, which each connection keeps whatever the
/// database, the role in it or the connection's options would give a session.
TEST_F(Transactions, EveryStatementAndTransactionWorksAtReadCommitted) {
    if (on_sqlite())
        GTEST_SKIP() << "SQLite has one level";
    const QString database = db.settings().database;
    // A role's setting within a database outranks the database's own, and connection options
    // outrank both. Plain settings would thus start at repeatable read and the asking ones at
    // serializable.
    db.execute(QString("ALTER DATABASE \"%1\" SET default_transaction_isolation = 'serializable';"
                       "ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET default_transaction_isolation = "
                       "'repeatable read'")
                   .arg(database));
    ConnectionSettings asking = db.settings();
    asking.parameters = "options='-c default_transaction_isolation=serializable'";
    for (const ConnectionSettings& settings : {db.settings(), asking}) {
        // These defaults apply when a session starts, so each pass needs a new connection instead
        // of the fixture's clerk.
        Transaction clerk;
        ASSERT_TRUE(clerk.connect(settings)) << clerk.SQLErrText.toStdString();
        const auto level = [&clerk] {
            return clerk.select_value("SELECT current_setting('transaction_isolation')").text();
        };
        EXPECT_EQ(level(), "read committed");
        TransactionGuard work(clerk);
        EXPECT_EQ(level(), "read committed");
    }
}

/// PostgreSQL lets the recount's sums share their reading among workers for its own transaction only.
TEST_F(Transactions, ParallelSumsAreAllowedForTheOpenGuardAlone) {
    const auto cost = [this] {
        return clerk.select_value("SELECT current_setting('parallel_tuple_cost')").text();
    };
    const bool postgres = !on_sqlite();
    const QString usual = postgres ? cost() : QString();
    EXPECT_FALSE(clerk.allow_parallel_sums());
    {
        TransactionGuard work(clerk);
        EXPECT_TRUE(clerk.allow_parallel_sums());
        // A lower parallel_tuple_cost makes the planner readier to choose a parallel plan. The
        // usual value must be back after the commit.
        EXPECT_TRUE(!postgres || cost() == "0.01");
        EXPECT_TRUE(add(clerk, "1") && work.commit());
    }
    EXPECT_TRUE(!postgres || cost() == usual);
    EXPECT_EQ(db.count("pay"), 1);
}

TEST_F(Transactions, ALookUpTellsANullFromNoRowAndFromAFailure) {
    db.execute("INSERT INTO pay (id, name, days) VALUES ('1', '甲', 5), ('2', '乙', NULL), ('3', '乙', 7)");
    using enum Lookup::Outcome;
    // Code 0 means that a row was found, even if its value is null, 100 that there was none, and
    // -1 a failure. The name '乙' matches two rows, which counts as a failure and not as a choice
    // of the first.
    const struct {
        const char* sql;
        Lookup::Outcome outcome;
        Value value;
        int code;
    } cases[] = {
        {"SELECT days FROM pay WHERE name = '甲'", Found, 5, 0},
        {"SELECT days FROM pay WHERE id = '2'", Found, {}, 0},
        {"SELECT days FROM pay WHERE name = '丙'", NoRow, {}, 100},
        {"SELECT days FROM pay WHERE name = '乙'", Failed, {}, -1},
        {"SELECT days FROM nowhere", Failed, {}, -1},
        // A row of no columns on PostgreSQL, and no statement on SQLite.
        {"SELECT FROM pay WHERE id = '1'", Failed, {}, -1},
    };
    for (const auto& [sql, outcome, value, code] : cases) {
        const Lookup found = clerk.look_up(sql);
        EXPECT_EQ(found.outcome, outcome) << sql;
        EXPECT_EQ(found.value, value) << sql;
        EXPECT_EQ(clerk.SQLCode, code) << sql;
        EXPECT_EQ(clerk.SQLErrText.isEmpty(), outcome != Failed) << sql;
    }
}

TEST_F(Transactions, ForeignKeysAreReadFromTheCatalogue) {
    // The table lists emp before run while the key lists run before emp. The columns must come
    // back in the key's order, or they would be paired with the wrong columns of line.
    db.execute("CREATE TABLE line (run VARCHAR(15), emp VARCHAR(15), UNIQUE (run, emp));"
               "CREATE TABLE amount (emp VARCHAR(15), run VARCHAR(15), unit_id VARCHAR(15) REFERENCES unit, "
               "FOREIGN KEY (run, emp) REFERENCES line (run, emp))");
    using testing::UnorderedElementsAre;

    EXPECT_THAT(clerk.foreign_keys("amount").value(),
                UnorderedElementsAre(ForeignKey{{"unit_id"}, "unit", {"id"}},
                                     ForeignKey{{"run", "emp"}, "line", {"run", "emp"}}));
    EXPECT_THAT(clerk.foreign_keys("pay").value(),
                testing::ElementsAre(ForeignKey{{"unit_id"}, "unit", {"id"}}));
    // A table without foreign keys and a table that does not exist both give an empty list, not an
    // error.
    for (const QString table : {"unit", "missing"})
        EXPECT_THAT(clerk.foreign_keys(table).value(), testing::IsEmpty()) << table.toStdString();
}

TEST(NewDatabase, IsPreparedAndFilledInOneTransaction) {
    TestDatabase db(TestDatabase::Start::Bare);
    Transaction& setup = db.connection();
    for (const bool commit : {false, true}) {
        // On the second pass this shows that the uncommitted first pass took its new tables away
        // with it.
        EXPECT_EQ(setup.table_names(), QStringList());
        TransactionGuard work(setup);
        EXPECT_TRUE(setup.prepare_new_database());
        // The number is 1 on both passes, since the first draw vanished together with the tables.
        // After the commit the next draw gives 2.
        EXPECT_EQ(setup.SC_GET_SEQ_NUM("a"), Decimal(1));
        EXPECT_TRUE(!commit || work.commit());
    }
    EXPECT_EQ(setup.SC_GET_SEQ_NUM("a"), Decimal(2));
}

TEST(NewDatabase, CopiesOfATemplateAreBuiltOnceAndIndependent) {
    int builds = 0;
    const DatabaseTemplate contents{"probe", "one row", [&builds](Transaction& builder) {
                                        ++builds;
                                        return builder.execute_script("CREATE TABLE t AS SELECT 1 AS n");
                                    }};
    TestDatabase first(contents), second(contents);
    first.execute("DELETE FROM t");
    EXPECT_EQ(second.count("t"), 1);
    // Two databases share at most one run of the builder, and no run at all is accepted too.
    EXPECT_LE(builds, 1);
}

} // namespace
} // namespace riri
