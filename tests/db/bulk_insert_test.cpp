/*
 * Sends rows in bulk through an `SqlBatch` and checks what SQLite or PostgreSQL holds afterwards.
 * A test names the table and its columns in an `SqlInsertion`, adds rows to a batch with it and
 * runs the batch on `clerk`. Most of the reading back goes through `db`, which has a connection of
 * its own and so sees what was committed. The first tests follow values into the types of their
 * columns; the later ones make a row, a whole set or the connection fail, and expect the tables to
 * be as before.
 */
#include "pay_table.h"

#include <bit>
#include <cstdlib>
#include <ranges>

namespace riri {
namespace {

using BulkInserts = PayTable;

Value at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime{{year, month, day}, {hour, minute, second}};
}

/// More rows than one of SQLite's statements takes, so that they go in several parts.
constexpr int many = 2500;

TEST_F(BulkInserts, RowsComeBackExactlyAsTheyWent) {
    db.execute("CREATE TABLE kept (n INTEGER, a VARCHAR(30), b TEXT, c BIGINT, d NUMERIC(15,7), e TIMESTAMP, "
               "f BYTEA)");
    // Tabs, line ends, `\N` and `\.` have a meaning in the text format of PostgreSQL's COPY, and
    // quotes, `?` and `$1` have one in SQL, so each has to arrive as plain characters. The numbers
    // reach the seventh place of the NUMERIC(15,7) column.
    const std::vector<SqlRow> kinds = {
        {{}, {}, {}, {}, {}, {}},
        {"O'Neil \"甲\"", "back\\slash\\", -7, 0.0000001_dec, QDate(2011, 3, 1),
         Value::blob(QByteArray("\0\xff'\\", 4))},
        {"tab\there", "new\nline\r\n", 5'000'000'000, -99999999.9999999_dec, at(2011, 3, 1, 23, 59, 58),
         Value::blob("\t\n\r,\"")},
        {"张三𠮷", ":id ? $1 \\N", 0, 12345678.1234567_dec, at(1999, 12, 31, 23, 59, 59), Value::blob("x")},
        {"\\.", "COPY", 12.00_dec, 1500.20_dec, QDate(1900, 1, 1), {}},
        {" ", "'", -1, 10000, at(2099, 12, 31, 0, 0, 1), {}},
        {"a", QString(5000, u'长') + "\t尾", 1, -0.0001_dec, at(1970, 1, 1), {}},
        {"7", "1500.2", {}, 0, at(2000, 1, 1), {}},
        {{}, {}, {}, 99999999.1_dec, at(1999, 12, 31), {}},
    };
    const auto insertion =
        std::make_shared<const SqlInsertion>("kept", QStringList{"n", "a", "b", "c", "d", "e", "f"});
    SqlBatch batch;
    for (int n = 0; n < many; ++n) {
        SqlRow row = kinds[n % kinds.size()];
        // Puts the row's number in front as column n, which makes seven values for seven columns.
        // Reading back in the order of n then gives row n at index n.
        row.insert(row.begin(), n);
        batch.insert(insertion, row);
    }
    // A decimal and a moment that meet a text become the text that either database makes of them.
    batch.insert(insertion, {many, 1500.20_dec, at(2011, 3, 1, 8), {}, 7, QDate(2011, 3, 1), {}});
    // PostgreSQL takes no NUL character in a text, so it has to be left out on the way: the row is
    // expected back with "nulbyte".
    batch.insert(insertion, {many + 1, "", QString("nul") + QChar::Null + "byte", {}, {}, {}, {}});
    ASSERT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(clerk.SQLNRows, many + 2);

    const auto rows = clerk.select_all("SELECT a, b, c, d, e, f FROM kept ORDER BY n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), std::size_t(many + 2));
    for (int n = 0; n < many; ++n)
        ASSERT_EQ((*rows)[n], kinds[n % kinds.size()]) << "row " << n;
    EXPECT_EQ(rows->at(many), SqlRow({"1500.2", "2011-03-01 08:00:00", {}, 7, at(2011, 3, 1), {}}));
    EXPECT_EQ(rows->at(many + 1), SqlRow({{}, "nulbyte", {}, {}, {}, {}}));
    EXPECT_EQ(rows->at(1)[3].decimal().to_string(), "0.0000001");
    // Here the database does the comparing, so the stored values must also be equal to it, not
    // just read back well. 2500 is 9 * 277 + 7, so each remainder from 0 to 6 comes 278 times, 3
    // among them.
    EXPECT_EQ(db.count("kept WHERE d = 12345678.1234567 AND e = '1999-12-31 23:59:59'"),
              std::ranges::count_if(std::views::iota(0, many), [&](int n) { return n % kinds.size() == 3; }));
}

// Such values go as single statements, so that the database converts them as it always does.
TEST_F(BulkInserts, ValuesThatTheDatabaseConvertsAreStoredAsItConvertsThem) {
    const auto insertion =
        std::make_shared<const SqlInsertion>("pay", QStringList{"id", "days", "amount", "paid"});
    SqlBatch batch;
    batch.insert(insertion, {"1", "9", "12.5", "2011-03-01 08:00:00"});
    // The mismatches run the other way here: a number for the text column id, a decimal for the
    // INTEGER column, where 10.00 becomes 10, and an integer for the NUMERIC one, read as 3.00.
    batch.insert(insertion, {2, 10.00_dec, 3, at(2011, 3, 2)});
    ASSERT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.lines("SELECT id, days, amount, paid FROM pay ORDER BY id"),
              QStringList({"1|9|12.50|2011-03-01 08:00:00", "2|10|3.00|2011-03-02 00:00:00"}));
}

// SQLite keeps a decimal as an integer or a double. Each must be the one that the exact decimal makes, in
// many rows at once and in one, or sums would stop matching to the cent.
TEST_F(BulkInserts, ADecimalIsStoredAsTheIntegerOrTheNearestDoubleOfItsExactValue) {
    if (!on_sqlite())
        GTEST_SKIP() << "PostgreSQL keeps the decimal itself";
    db.execute("CREATE TABLE kept (n INTEGER, d NUMERIC(22,7))");
    std::vector<Decimal> numbers;
    // 1500.00, -0.00 and 5E+3 are whole despite their spelling. 9223372036854775807.0 is the
    // largest 64-bit integer; 9223372036854775808.0 is one beyond it and has to become a double,
    // while its negative still fits.
    for (const char* text : {"1500.26", "0.1", "-0.0000001", "1500.00", "-0.00", "12345678.1234567",
                             "-99999999.9999999", "999999999999999", "0.0000005", "5E+3",
                             "9223372036854775807.0", "9223372036854775808.0", "-9223372036854775808.00"}) {
        const auto number = Decimal::parse(std::string_view(text));
        ASSERT_TRUE(number) << text;
        numbers.push_back(*number);
    }
    // The fixed start gives the same 3000 numbers in each run, so that a failure can be repeated.
    // The seed is unsigned, so the product wraps round instead of overflowing, and `seed % 8`
    // gives 0 to 7 places, as many as the column has.
    for (std::uint64_t seed = 1, count = 0; count < 3000; ++count) {
        seed = seed * 6364136223846793005 + 1442695040888963407;
        const auto digits = std::int64_t(seed >> 20) % 100'000'000'000'000 - 50'000'000'000'000;
        numbers.push_back(Decimal::scaled(digits, int(seed % 8)));
    }
    const auto insertion = std::make_shared<const SqlInsertion>("kept", QStringList{"n", "d"});
    SqlBatch batch;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        batch.insert(insertion, {std::int64_t(n), numbers[n]});
        // Stores the same number once more by a single statement, under the key -1 - n. Number 0
        // has the keys 0 and -1, number 5 the keys 5 and -6, so the two ways cannot meet in one
        // key.
        ASSERT_TRUE(clerk.execute("INSERT INTO kept (n, d) VALUES (:n, :d)",
                                  {{"n", -1 - std::int64_t(n)}, {"d", numbers[n]}}))
            << clerk.SQLErrText.toStdString();
    }
    ASSERT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();

    // quote() writes a double with as many digits as bring it back.
    const auto rows = clerk.select_all("SELECT n, typeof(d), quote(d) FROM kept ORDER BY n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2 * numbers.size());
    for (const SqlRow& row : *rows) {
        const std::int64_t n = row[0].integer();
        const Decimal& number = numbers[std::size_t(n < 0 ? -1 - n : n)];
        // A number without a fraction that fits 64 bits is expected as an integer, the others as
        // doubles. to_integer() is called below only when this holds.
        const bool whole =
            number.truncated() == number && number >= Decimal(INT64_MIN) && number <= Decimal(INT64_MAX);
        const QByteArray stored = row[2].text().toLatin1();
        if (whole) {
            EXPECT_EQ(row[1], Value("integer")) << number.to_std_string();
            EXPECT_EQ(stored.toLongLong(), number.to_integer()) << number.to_std_string();
        } else {
            EXPECT_EQ(row[1], Value("real")) << number.to_std_string();
            // Compares the bits, with no tolerance, as even a neighbouring double would be the
            // wrong one.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(stored.constData(), nullptr)),
                      std::bit_cast<std::uint64_t>(number.to_double()))
                << number.to_std_string() << " as " << stored.toStdString();
        }
    }
}

TEST_F(BulkInserts, ATableMadeAgainWithOtherTypesBetweenTwoSavesTakesTheRowsOfTheSecond) {
    // The same insertion serves both saves on the same connection, so column types remembered from
    // the first table would be out of date at the second.
    const auto insertion = std::make_shared<const SqlInsertion>("tally", QStringList{"n", "amount"});
    const auto save = [&] {
        SqlBatch batch;
        for (int n = 0; n < 3; ++n)
            batch.insert(insertion, {n, 5'000'000'000});
        return clerk.execute(batch);
    };
    db.execute("CREATE TABLE tally (n INTEGER, amount BIGINT)");
    ASSERT_TRUE(save()) << clerk.SQLErrText.toStdString();
    db.execute("DROP TABLE tally; CREATE TABLE tally (n BIGINT, amount NUMERIC(15,2))");
    EXPECT_TRUE(save()) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.lines("SELECT n, amount FROM tally ORDER BY n"),
              QStringList({"0|5000000000.00", "1|5000000000.00", "2|5000000000.00"}));
}

TEST_F(BulkInserts, ARowRefusedAmongManyIsNamedWithItsReasonAndNothingIsStored) {
    // SQLite holds texts and numbers to their columns only by CHECKs.
    db.execute(R"(
        CREATE TABLE slip (id VARCHAR(15) NOT NULL PRIMARY KEY, unit_id VARCHAR(15) REFERENCES unit,
                           name VARCHAR(30) CHECK (length(name) <= 30), days INTEGER CHECK (days <= 31),
                           amount NUMERIC(15,2) CHECK (amount < 10000000000000));
        INSERT INTO unit VALUES ('U1');
        INSERT INTO slip (id, name) VALUES ('a', 'old'), ('b', 'old'))");
    const auto insertion =
        std::make_shared<const SqlInsertion>("slip", QStringList{"id", "unit_id", "name", "days", "amount"});
    struct Case {
        const char* what;
        int column;
        Value value;
        SqlError error;
    };
    // Each case swaps one value in one row, and `column` counts within the insertion's columns,
    // from 0 for id to 4 for amount. The amount has 14 digits before the point, where
    // NUMERIC(15,2) leaves room for 13.
    const Case cases[] = {
        {"an id given twice", 0, "0", SqlError::UniqueKey},
        {"a unit that does not exist", 1, "U9", SqlError::ForeignKey},
        {"a name longer than its column", 2, QString(31, u'长'), SqlError::DoesNotFit},
        {"days that fail the check", 3, 32, SqlError::DoesNotFit},
        {"an amount beyond its digits", 4, 10'000'000'000'000, SqlError::DoesNotFit},
        {"no id", 0, {}, SqlError::NotNull},
    };
    // An early, a middle and the last row. The early one is 1 and not 0, because the id "0" is a
    // repeat only once row 0 has gone in.
    for (const int refused : {1, 1700, many - 1})
        for (const auto& [what, column, value, error] : cases) {
            SqlBatch batch;
            // These two statements are entries 0 and 1, so row r is entry 2 + r. They would also
            // leave a trace if the batch were not undone: 'a' would be gone and 'b' renamed.
            batch.add("DELETE FROM slip WHERE id = :id", {"a"});
            batch.add("UPDATE slip SET name = :name WHERE id = :id", {"new", "b"});
            for (int row = 0; row < many; ++row) {
                SqlRow values = {QString::number(row), "U1", "某", row % 31, 1500.25_dec};
                if (row == refused)
                    values[column] = value;
                batch.insert(insertion, std::move(values));
            }
            const BatchResult result = clerk.execute(batch);
            EXPECT_FALSE(result) << what;
            // Row 1700 is entry 1702. PostgreSQL checks foreign keys at the end of a statement, so
            // the right row has to be named even when the refusal comes after later rows have been
            // sent.
            EXPECT_EQ(result.failed_entry, std::size_t(2 + refused)) << what << " in row " << refused;
            EXPECT_EQ(result.affected.size(), std::size_t(2 + refused)) << what;
            EXPECT_EQ(clerk.error, error) << what << ": " << clerk.SQLErrText.toStdString();
            EXPECT_EQ(db.lines("SELECT id, name FROM slip ORDER BY id"), QStringList({"a|old", "b|old"}))
                << what;
        }
    // The connection is ready for the next save.
    SqlBatch batch;
    // These ids cannot meet 'a' and 'b', which the failed batches left in place, so the table ends
    // with 2502 rows.
    for (int row = 0; row < many; ++row)
        batch.insert(insertion, {QString::number(row), "U1", {}, {}, {}});
    EXPECT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("slip"), many + 2);
}

// As a check of each amount against the others, which runs once for a whole COPY on PostgreSQL.
TEST_F(BulkInserts, ARowThatATriggerRefusesIsNamedThoughTheCheckLooksAtAllRowsAtOnce) {
    // Both triggers refuse an amount above 10000, but at different moments: SQLite's before each
    // row goes in, PostgreSQL's once after the whole statement, over the transition table
    // `new_pay`. The latter's error does not say which row caused it.
    db.execute(on_sqlite() ? R"(
        CREATE TRIGGER pay_checked BEFORE INSERT ON pay WHEN NEW.amount > 10000
        BEGIN SELECT RAISE(ABORT, 'amount beyond the limit'); END)"
                           : R"(
        CREATE FUNCTION pay_checked() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF EXISTS (SELECT 1 FROM new_pay WHERE amount > 10000) THEN
                RAISE EXCEPTION 'amount beyond the limit' USING ERRCODE = 'check_violation';
            END IF;
            RETURN NULL;
        END $$;
        CREATE TRIGGER pay_checked AFTER INSERT ON pay REFERENCING NEW TABLE AS new_pay
        FOR EACH STATEMENT EXECUTE FUNCTION pay_checked())");
    const auto insertion = std::make_shared<const SqlInsertion>("pay", QStringList{"id", "amount"});
    SqlBatch batch;
    for (int row = 0; row < many; ++row)
        batch.insert(insertion, {QString::number(row), row == 1700 ? 10000.01_dec : 10000.00_dec});
    const BatchResult result = clerk.execute(batch);
    EXPECT_FALSE(result);
    // No other statement stands before the rows here, so the entry's number is the row's. The
    // other rows lie exactly on the limit and pass.
    EXPECT_EQ(result.failed_entry, std::size_t(1700));
    EXPECT_THAT(clerk.SQLErrText.toStdString(), testing::HasSubstr("amount beyond the limit"));
    EXPECT_EQ(db.count("pay"), 0);
}

// The rows before those that the check refuses go again as well, from the one savepoint of the batch, and so
// does everything that the batch did before them.
TEST_F(BulkInserts, ACheckOfTheWholeSetThatRefusesAfterAnEarlierRunOfRowsNamesItsRowAndStoresNothing) {
    if (on_sqlite())
        GTEST_SKIP() << "SQLite checks each row as it goes in";
    // The trigger has two reasons to refuse. It looks for an amount above 10000 first and for more
    // than 2000 rows in one statement second, which the 2500 rows meet only when they go in
    // together.
    db.execute(R"(
        CREATE FUNCTION pay_checked() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF EXISTS (SELECT 1 FROM new_pay WHERE amount > 10000) THEN
                RAISE EXCEPTION 'amount beyond the limit' USING ERRCODE = 'check_violation';
            END IF;
            IF (SELECT count(*) FROM new_pay) > 2000 THEN
                RAISE EXCEPTION 'too many at once' USING ERRCODE = 'check_violation';
            END IF;
            RETURN NULL;
        END $$;
        CREATE TRIGGER pay_checked AFTER INSERT ON pay REFERENCING NEW TABLE AS new_pay
        FOR EACH STATEMENT EXECUTE FUNCTION pay_checked();
        INSERT INTO unit VALUES ('U1');
        INSERT INTO pay (id, name) VALUES ('a', 'old'), ('b', 'old'))");
    const auto units = std::make_shared<const SqlInsertion>("unit", QStringList{"id"});
    const auto pays = std::make_shared<const SqlInsertion>("pay", QStringList{"id", "unit_id", "amount"});
    // Builds two single statements, 2500 units and then 2500 pays. The units must come first, as
    // each pay refers to its own unit. A `refused` of -1 matches no row, so each pay gets
    // `amount`.
    const auto batch_of = [&](int refused, const Decimal& amount) {
        SqlBatch batch;
        batch.add("DELETE FROM pay WHERE id = :id", {"a"});
        batch.add("UPDATE pay SET name = :name WHERE id = :id", {"new", "b"});
        for (int row = 0; row < many; ++row)
            batch.insert(units, {"N" + QString::number(row)});
        for (int row = 0; row < many; ++row)
            batch.insert(pays, {QString::number(row), "N" + QString::number(row),
                                row == refused ? Value(10000.01_dec) : Value(amount)});
        return batch;
    };
    struct Case {
        const char* what;
        SqlBatch batch;
        std::optional<std::size_t> named;
        const char* reason;
    };
    // Two statements, 2500 units and row 1700 make entry 4202.
    const Case cases[] = {
        {"a row beyond the limit", batch_of(1700, 100), 2 + many + 1700, "amount beyond the limit"},
        // Each row passes alone, and so none is to blame.
        {"too many rows together", batch_of(-1, 100), std::nullopt, "too many at once"},
    };
    for (const auto& [what, batch, named, reason] : cases) {
        const BatchResult result = clerk.execute(batch);
        EXPECT_FALSE(result) << what;
        // `failed_entry` can be empty although the batch failed, so success has to be read from
        // the result itself and not from this field.
        EXPECT_EQ(result.failed_entry, named) << what;
        EXPECT_THAT(clerk.SQLErrText.toStdString(), testing::HasSubstr(reason)) << what;
        EXPECT_EQ(db.lines("SELECT id, name FROM pay ORDER BY id"), QStringList({"a|old", "b|old"})) << what;
        // 'U1' alone is left: the 2500 units, which went in without complaint, are gone again too.
        EXPECT_EQ(db.count("unit"), 1) << what;
    }
    // Without the trigger the same statements pass, on the connection that saw the refusals. 'a'
    // is deleted and 'b' stays, hence 2500 + 1 rows.
    db.execute("DROP TRIGGER pay_checked ON pay");
    EXPECT_TRUE(clerk.execute(batch_of(-1, 100))) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("pay"), many + 1);
}

// The server drops the connection before rows go in bulk or while they do, or on SQLite the transaction ends
// while they go in: nothing is stored, and the rows can be sent again.
TEST_F(BulkInserts, RowsInBulkOnAConnectionLostBeforeOrWhileTheyGoStoreNothing) {
    // A row's amount is its number, so a number written to `dropped` picks the row at which the
    // break comes. SQLite's RAISE(ROLLBACK) ends the whole transaction and not just the statement;
    // on PostgreSQL the connection's server process ends itself.
    db.execute(on_sqlite() ? R"(
        CREATE TABLE dropped (at INTEGER);
        CREATE TRIGGER pay_dropping BEFORE INSERT ON pay WHEN EXISTS (SELECT 1 FROM dropped WHERE at = NEW.amount)
        BEGIN SELECT RAISE(ROLLBACK, 'the transaction ends'); END)"
                           : R"(
        CREATE TABLE dropped (at INTEGER);
        CREATE FUNCTION pay_dropping() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF EXISTS (SELECT 1 FROM dropped WHERE at = NEW.amount) THEN
                PERFORM pg_terminate_backend(pg_backend_pid());
            END IF;
            RETURN NEW;
        END $$;
        CREATE TRIGGER pay_dropping BEFORE INSERT ON pay FOR EACH ROW EXECUTE FUNCTION pay_dropping())");
    const auto insertion = std::make_shared<const SqlInsertion>("pay", QStringList{"id", "name", "amount"});
    // Many pieces of what is sent, so that the server goes while the rows are still on their way.
    constexpr int rows = 40'000;
    // One batch serves every case and the successful run at the end, so a failed run must leave
    // its rows in place.
    SqlBatch batch;
    // A name of 30 such characters takes 90 bytes in UTF-8, which makes 3.6 million bytes of
    // names.
    for (int row = 0; row < rows; ++row)
        batch.insert(insertion, {QString::number(row), QString(30, u'长'), row});
    std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"at the first row", 0}, {"among the rows", rows / 2}, {"at the last row", rows - 1}};
    if (!on_sqlite())
        cases.emplace_back("before the rows", std::nullopt);
    for (const auto& [what, row] : cases) {
        if (row)
            db.execute("INSERT INTO dropped VALUES (:at)", {{"at", *row}});
        {
            // Opened before the connection is cut, so that the loss falls inside a transaction and
            // commit() has to report it. The inner block ends the guard before the rows are
            // counted and `clerk` connects again.
            TransactionGuard work(clerk);
            // Ends the other connections to this database, `clerk`'s among them, and waits up to
            // 5000 milliseconds for each to be gone, so that the batch does not find its
            // connection still alive.
            if (!row)
                db.rows("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
            EXPECT_FALSE(clerk.execute(batch)) << what;
            EXPECT_EQ(clerk.error, on_sqlite() ? SqlError::Other : SqlError::ConnectionLost)
                << what << ": " << clerk.SQLErrText.toStdString();
            EXPECT_FALSE(work.commit()) << what;
        }
        EXPECT_EQ(db.count("pay"), 0) << what;
        // Without this, the next case and the final run would break off at the old row as well.
        db.execute("DELETE FROM dropped");
        if (!on_sqlite())
            db.connect(clerk);
    }
    EXPECT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();
    EXPECT_EQ(db.count("pay"), rows);
}

} // namespace
} // namespace riri
