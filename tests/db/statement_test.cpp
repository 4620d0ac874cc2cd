/*
 * Runs single statements, batches and row readers on `clerk` and checks their results, the kinds
 * of their errors and the state they leave behind. `db` prepares the tables and reads them back
 * over a connection of its own. Some tests hold a `TransactionGuard` open around their statements,
 * because a failed statement spoils an open transaction on PostgreSQL and the final commit()
 * brings that to light. Others let a statement fail or stop half way and then use the connection
 * again.
 */
#include "pay_table.h"

#include "runtime/db/sql_text.h"

#include <QFile>

namespace riri {
namespace {

using Statements = PayTable;
using Kind = Value::Kind;
using testing::ElementsAre;

Value at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime{{year, month, day}, {hour, minute, second}};
}

TEST_F(Statements, AFailedConnectCreatesNothingAndEveryStatementThenFails) {
    const QString missing = db.folder() + "/missing.db";
    // Copies the working settings and changes the one field that the member pointer names.
    const auto changed = [&](QString ConnectionSettings::*field, const QString& value) {
        ConnectionSettings settings = db.settings();
        settings.*field = value;
        return settings;
    };
    for (const auto& settings :
         {changed(&ConnectionSettings::dbms, ""), changed(&ConnectionSettings::dbms, " "),
          changed(&ConnectionSettings::database, missing), ConnectionSettings{"SQLite", db.ini_file()},
          ConnectionSettings{.dbms = "PostgreSQL", .parameters = "password=a hunter2"}}) {
        // The fixture has already connected `clerk`. A failed connect() must not leave that older
        // connection in use, or the SELECT below would succeed.
        EXPECT_FALSE(clerk.connect(settings));
        // There has to be a message, but it must not repeat the piece of the password given in the
        // parameters.
        EXPECT_FALSE(clerk.SQLErrText.isEmpty() || clerk.SQLErrText.contains("hunter2"));
        EXPECT_FALSE(clerk.select_one("SELECT 1"));
        EXPECT_EQ(clerk.SQLCode, -1);
        EXPECT_EQ(clerk.error, SqlError::ConnectionLost);
        EXPECT_FALSE(clerk.SC_GET_FORM_ID("a"));
        EXPECT_FALSE(TransactionGuard(clerk).commit());
    }
    // SQLite by default creates a database file that it does not find, which would turn a mistyped
    // path into a new, empty database.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(clerk.connect(changed(&ConnectionSettings::dbms, db.settings().dbms.toUpper())));
    EXPECT_EQ(clerk.table_names(), QStringList({"pay", "sc_sequence", "unit"}));
}

TEST_F(Statements, ValuesComeBackAsTheyWereStored) {
    // The first value looks like a moment but goes into a VARCHAR column, so it has to come back
    // as the same text.
    const SqlRow stored = {"2011-03-01 00:00:00",
                           "𠮷'张\\\" :id",
                           -7,
                           9999999999999.99_dec,
                           at(2011, 3, 1, 23, 59, 58),
                           Value::blob(QByteArray("\0\xff'\\", 4))};
    db.execute("CREATE TABLE kept (a VARCHAR(30), b TEXT, c INTEGER, d NUMERIC(15,2), e TIMESTAMP, f BYTEA)");
    SqlBatch batch;
    batch.add("INSERT INTO kept VALUES (:a, :b, :c, :d, :e, :f)", stored);
    // Here values meet columns of other types: the decimal goes into the TEXT column and comes out
    // as 1500.2, the 5 into NUMERIC(15,2) as 5.00, and the bare date into a TIMESTAMP as its
    // midnight.
    batch.add("INSERT INTO kept VALUES (:a, :b, :c, :d, :e, :f)",
              {"", 1500.20_dec, {}, 5, QDate(1900, 1, 1), {}});
    ASSERT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();

    EXPECT_EQ(clerk.select_one("SELECT * FROM kept WHERE a IS NOT NULL"), stored);
    EXPECT_THAT(db.lines("SELECT * FROM kept WHERE a IS NULL"),
                ElementsAre("|1500.2||5.00|1900-01-01 00:00:00|"));
    // On SQLite an expression such as max(e) has no declared type to read its value by, yet the
    // result has to equal the moment.
    EXPECT_EQ(db.value("SELECT max(e) FROM kept"), stored[4]);
    // Columns 1 to 4 are b to e, named by 'a' + column. Each value, written out as a literal, must
    // find its own row; the text in b puts a quote and a backslash in the way.
    for (const int column : {1, 2, 3, 4}) {
        const QString name(QChar('a' + column));
        EXPECT_EQ(db.count("kept WHERE " + name + " = " + sql_literal(stored[column])), 1) << column;
    }
}

TEST_F(Statements, RowsReadAsAStoreKeepsThemHoldTheSameValues) {
    SqlBatch batch;
    // The names include one that looks like a date and one of exactly 16 characters, and other
    // columns have nulls and negative numbers among their values.
    for (const SqlRow& row : std::vector<SqlRow>{{"E0001", "2011-03-01", 3, 1500.25_dec, at(2011, 3, 1, 8)},
                                                 {"E0002", "张三", {}, 7, {}},
                                                 {"E0003", "sixteen letters.", -1, {}, at(1900, 1, 1)},
                                                 {"E0004", "", 0, -0.5_dec, {}},
                                                 {"E0005", {}, {}, -3, {}}})
        batch.add("INSERT INTO pay (id, name, days, amount, paid) VALUES (:a, :b, :c, :d, :e)", row);
    ASSERT_TRUE(clerk.execute(batch)) << clerk.SQLErrText.toStdString();

    // Short texts are kept straight from the database's bytes, and the column without a type may be a date.
    const QString select = "SELECT id, name, days, amount, paid, '2011-03-01' AS day FROM pay ORDER BY id";
    std::vector<SqlRow> compact;
    // Turns each compact cell back into an ordinary value, to be compared with the rows of
    // select_all(). The reader returns true to be given the next row.
    EXPECT_TRUE(clerk.select_each_compact(select, {}, [&](CompactRow& row) {
        SqlRow& values = compact.emplace_back();
        for (const CompactValue& cell : row)
            values.push_back(cell.value());
        return true;
    }));
    const auto rows = clerk.select_all(select);
    ASSERT_TRUE(rows);
    EXPECT_EQ(compact, *rows);
    EXPECT_EQ(compact[0][1].kind(), Kind::Text);
    // An amount is kept in the form of the column's places, as it would be from the value.
    std::vector<CompactValue> amounts;
    EXPECT_TRUE(clerk.select_each_compact("SELECT amount FROM pay ORDER BY id", {}, [&](CompactRow& row) {
        amounts.push_back(row[0]);
        return true;
    }));
    ASSERT_EQ(amounts.size(), rows->size());
    for (std::size_t row = 0; row < amounts.size(); ++row)
        EXPECT_TRUE(amounts[row].is_same(CompactValue((*rows)[row][3]))) << (*rows)[row][3];
}

TEST_F(Statements, ASingleRowSelectTellsNoRowFromSeveral) {
    db.execute("INSERT INTO pay (id, name) VALUES ('1', '甲'), ('2', '乙'), ('3', '乙')");
    // Gives the SQLCode of a lookup by name: 0 for one row, 100 for none and -1 for several.
    // `:Name` is supplied as "NAME", so the names of arguments have to match whatever their case.
    const auto code_for = [&](const char* name) {
        const bool found =
            clerk.select_one("SELECT id FROM pay WHERE name = :Name", {{"NAME", name}}).has_value();
        EXPECT_EQ(found, clerk.SQLCode == 0);
        return clerk.SQLCode;
    };
    EXPECT_EQ(code_for("丙"), 100);
    EXPECT_EQ(code_for("乙"), -1);
    EXPECT_EQ(code_for("甲"), 0);
    EXPECT_TRUE(clerk.execute("DELETE FROM pay WHERE name = '乙'"));
    EXPECT_EQ(clerk.SQLNRows, 2);
}

TEST_F(Statements, ArgumentsWorkWhateverTheyMeet) {
    db.execute("INSERT INTO pay (id, name, days, amount, paid) VALUES ('12', 'A\\b', 9, 10.5, :paid)",
               {{"paid", QDate(2011, 3, 1)}});
    // Each condition holds for the table's one row, so a misread argument finds nothing. One
    // argument may stand beside different types, as 12.00 does beside the text '12' and the
    // integer 9. The name is A\b: the pattern A\% finds it only if the backslash is an ordinary
    // character and not an escape, and NOT LIKE 'a%' holds only if LIKE heeds case.
    const std::pair<const char*, Value> true_conditions[] = {
        {":x IS NULL", {}},
        {":x IS NULL", ""},
        {":x IS NOT NULL", "a"},
        {":x IS NULL OR days = :x", 9},
        {":x IS NULL OR days = :x", {}},
        {":x = '' OR id = :x", 12},
        {":x = '' OR days = :x", "9"},
        {"id = :x AND days < :x", 12.00_dec},
        {"days < :x", 9.5_dec},
        {"days < :x", 5'000'000'000},
        {"amount = :x", 10.50_dec},
        {":x + :x = 18", 9},
        {"substr(name, :x, :x) = 'A'", 1},
        {"paid = :x", at(2011, 3, 1)},
        {"paid < :x", at(2011, 3, 1, 0, 0, 1)},
        {"paid BETWEEN first_day(:x) AND last_day(:x)", QDate(2011, 3, 9)},
        {"name LIKE :x", "A\\%"},
        {"name LIKE :x || '_'", "A\\"},
        {"name NOT LIKE :x", "a%"},
        {"EXISTS (SELECT substr(name, :x) FROM pay GROUP BY substr(name, :x))", 2},
    };
    // One transaction for the whole list: on PostgreSQL a statement that failed on the way would
    // make it refuse the rest, and commit() checks this once more at the end.
    TransactionGuard work(clerk);
    for (const auto& [condition, value] : true_conditions)
        ASSERT_TRUE(clerk.select_one(QString("SELECT id FROM pay WHERE ") + condition, {{"x", value}}))
            << condition << " with " << value << ": " << clerk.SQLErrText.toStdString();
    EXPECT_TRUE(work.commit());
}

TEST_F(Statements, SuppliedFunctionsAgree) {
    // round(1.005, 2) has to be 1.01, although the double nearest to 1.005 lies just below it and
    // would give 1.00. Halves go away from zero, and division by 0 gives null. Months keep to
    // their ends: 30 January plus one is 28 February, and 28 February 2011 less two is 31
    // December. Years counted from 29 February are complete on 1 March of a common year: 26 on 28
    // February 2027, 27 the day after.
    const std::pair<const char*, Value> cases[] = {
        {"to_date('1999.03.03 0:0:0', 'yyyy.mm.dd hh24:mi:ss')", at(1999, 3, 3)},
        {"to_date('1999.03.03 23:59:58', 'yyyy.mm.dd hh24:mi:ss')", at(1999, 3, 3, 23, 59, 58)},
        {"divide(1, 2)", 0.5_dec},
        {"divide(-2000000, 3)", -666666.66666667_dec},
        {"divide(1.5, 0)", {}},
        {"divide(NULL, 2)", {}},
        {"round(1.005, 2)", 1.01_dec},
        {"round(-2.5)", -3},
        {"round(1000.10 - 1000, 2)", 0.1_dec},
        {"add_months('2011-01-30 08:00:00', 1)", at(2011, 2, 28, 8)},
        {"add_months('2011-02-28 00:00:00', -2)", at(2010, 12, 31)},
        {"last_day('2012-02-03 08:00:00')", at(2012, 2, 29, 8)},
        {"first_day_of_year('2012-12-31 08:00:00')", at(2012, 1, 1, 8)},
        {"add_days('2024-02-28 18:00:00', 1)", at(2024, 2, 29, 18)},
        {"add_days('2024-12-31 00:00:00', 1.0)", at(2025, 1, 1)},
        {"add_days('2024-03-01 00:00:00', -1)", at(2024, 2, 29)},
        {"add_days('2024-02-28 18:00:00', 2)", at(2024, 3, 1, 18)},
        {"add_days('2011-01-01 00:00:00', -1)", at(2010, 12, 31)},
        {"repeat('ab', 2.0) || repeat('c', -1) || chr(13)", "abab\r"},
        {"completed_years('1990-06-15 23:00:00', '2026-06-14 00:00:00')", 35},
        {"completed_years('1990-06-15 23:00:00', '2026-06-15 00:00:00')", 36},
        {"completed_years('2000-02-29 00:00:00', '2027-02-28 00:00:00')", 26},
        {"completed_years('2000-02-29 00:00:00', '2027-03-01 00:00:00')", 27},
        {"completed_years(CURRENT_DATE, CURRENT_DATE)", 0},
        {"completed_years(NULL, CURRENT_DATE)", {}},
        {"(SELECT sum(amount) FROM pay)", {}},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(db.value(QString("SELECT ") + expression), expected) << expression;
    // 30 February has to be an error and not run over into March.
    EXPECT_FALSE(clerk.select_one("SELECT to_date('1999.02.30', 'yyyy.mm.dd')"));
    // A quantity summed from a column with places shows no zeros that it does not need.
    EXPECT_EQ(db.value("SELECT trim_scale(sum(CAST(2.500 AS NUMERIC(10, 3))))").text(), "2.5");
}

TEST_F(Statements, EightyThousandAmountsSumExactlyInsideAView) {
    db.execute("CREATE VIEW total AS SELECT sum(amount) AS amount FROM pay");
    const auto ids = clerk.SC_GET_FORM_ID("pay_seq", 80'000);
    ASSERT_TRUE(ids);
    SqlBatch batch;
    const QString insert = "INSERT INTO pay (id, amount) VALUES (:id, :amount)";
    for (const QString& id : ids->toList())
        batch.add(insert, {id, 1234.57_dec});
    ASSERT_TRUE(clerk.execute(batch));
    EXPECT_EQ(clerk.SQLNRows, 80'000);
    // 80,000 * 1234.57 is exactly 98,765,600. The WHERE compares the sum inside the database, so a
    // sum that is off by the smallest fraction would find no row.
    EXPECT_EQ(db.value("SELECT amount FROM total WHERE amount = 98765600"), 98765600.00_dec);
    EXPECT_EQ(db.rows("SELECT id, amount FROM pay").size(), 80'000u);
}

TEST_F(Statements, EqualTextsOfAResultShareOneCopy) {
    // More keys than a column remembers, under names that repeat only every third row.
    const QString names[] = {"甲", "乙", "丙"};
    SqlBatch batch;
    for (int number = 0; number < 5'000; ++number)
        batch.add("INSERT INTO pay (id, name, paid) VALUES (:id, :name, :paid)",
                  {QString::number(number), names[number % 3], at(2011, 3, 1 + number % 2)});
    ASSERT_TRUE(clerk.execute(batch));

    // Sorted as numbers, since as texts "10" would come before "2" and the index would no longer
    // be the id.
    const auto rows = clerk.select_all("SELECT id, name, paid FROM pay ORDER BY CAST(id AS INTEGER)");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5'000u);
    // Holds the address of each name's first copy. Copies of a QString share their characters, so
    // an equal address means that no second set was made. `rows` keeps the texts alive, so that an
    // address cannot be used again for another one.
    const QChar* first_copy[3] = {};
    for (int number = 0; number < 5'000; ++number) {
        const SqlRow& row = (*rows)[number];
        ASSERT_EQ(row, SqlRow({QString::number(number), names[number % 3], at(2011, 3, 1 + number % 2)}));
        const QString name = row[1].text();
        if (!first_copy[number % 3])
            first_copy[number % 3] = name.constData();
        EXPECT_EQ(name.constData(), first_copy[number % 3]) << number;
    }
}

TEST_F(Statements, ErrorsAreToldApartByKind) {
    db.execute("INSERT INTO unit VALUES ('u'); INSERT INTO pay (id, unit_id) VALUES ('1', 'u')");
    // SQLite by default reads an unknown name in double quotes as a text and takes an argument
    // without a value as null; both have to be errors here. So does a string of two statements,
    // and the count at the end shows that its first DELETE did not stay.
    const std::pair<const char*, SqlError> cases[] = {
        {"INSERT INTO pay (id) VALUES ('1')", SqlError::UniqueKey},
        {"UPDATE pay SET unit_id = 'none'", SqlError::ForeignKey},
        {"DELETE FROM unit", SqlError::ForeignKey},
        {"UPDATE pay SET id = NULL", SqlError::NotNull},
        {"UPDATE pay SET days = 32", SqlError::DoesNotFit},
        {"UPDATE pay SET name = \"nothing\"", SqlError::Other},
        {"UPDATE pay SET name = :not_given", SqlError::Other},
        {"DELETE FROM pay; DELETE FROM unit", SqlError::Other},
    };
    for (const auto& [sql, kind] : cases) {
        EXPECT_FALSE(clerk.execute(sql)) << sql;
        EXPECT_EQ(clerk.error, kind) << sql;
    }
    EXPECT_EQ(db.count("pay"), 1);
}

TEST_F(Statements, ABatchTellsWhatEachStatementDidAndWhichOneFailed) {
    SqlBatch batch;
    batch.add("INSERT INTO pay (id) VALUES (:id)", {"1"});
    // Values go to the names in the order in which these first appear, so :name stands twice but
    // takes one value. No row has this id or name yet, and the statement succeeds with 0 rows.
    batch.add("UPDATE pay SET name = :name WHERE id = :id OR name = :name", {"甲", "stale"});
    batch.add("INSERT INTO pay (id) VALUES (:id)", {"2"});
    SqlBatch refused = batch;
    // Entry 3 repeats the id of entry 0, inside the same batch. The three entries before it
    // succeed and still have to be undone.
    refused.add("INSERT INTO pay (id) VALUES (:id)", {"1"});
    refused.add("INSERT INTO pay (id) VALUES (:id)", {"3"});

    EXPECT_EQ(clerk.execute(refused).failed_entry, 3u);
    EXPECT_EQ(clerk.error, SqlError::UniqueKey);
    EXPECT_EQ(db.count("pay"), 0);

    EXPECT_THAT(clerk.execute(batch).affected, ElementsAre(1, 0, 1));
    EXPECT_EQ(db.count("pay"), 2);
}

TEST_F(Statements, DescribeTellsTheColumnsAndSpoilsNothing) {
    // The first describe() fails inside this transaction. PostgreSQL would refuse further
    // statements after an ordinary failure, so the second describe() and commit() show that the
    // transaction was spared.
    TransactionGuard work(clerk);
    EXPECT_FALSE(clerk.describe("SELECT nothing FROM pay"));
    // `:a` is given no value, as the columns have to be known without one.
    const auto columns =
        clerk.describe("SELECT name AS who, amount, paid FROM pay WHERE :a IS NULL OR id = :a");
    ASSERT_TRUE(columns);
    using testing::FieldsAre;
    // The numbers come from the declared types: 30 from VARCHAR(30), 15 and 2 from NUMERIC(15,2).
    EXPECT_THAT(*columns, ElementsAre(FieldsAre("who", Kind::Text, 30, std::nullopt),
                                      FieldsAre("amount", Kind::Decimal, 15, 2),
                                      FieldsAre("paid", Kind::DateTime, 0, std::nullopt)));
    EXPECT_TRUE(work.commit());
}

TEST_F(Statements, AReaderMayRunFurtherStatementsAndStopEarly) {
    db.execute("INSERT INTO pay (id) VALUES ('1'), ('2'), ('3')");
    const QString all = "SELECT id FROM pay ORDER BY id";
    QStringList seen;
    // The reader stops at the second row by returning false, which still counts as success. While
    // the outer result is being read, the same SQL text runs again inside and must not disturb it.
    EXPECT_TRUE(clerk.select_each(all, {}, [&](SqlRow& row) {
        seen << row[0].text();
        EXPECT_EQ(clerk.select_all(all)->size(), 3u);
        // More than the connection keeps prepared, so that the running statement is dropped from its cache.
        for (int number = 0; number < 1100; ++number)
            EXPECT_EQ(clerk.select_value("SELECT " + QString::number(number)), number);
        return seen.size() < 2;
    }));
    EXPECT_THAT(seen, ElementsAre("1", "2"));
    // The other connection writes straight afterwards, which a read left open could prevent on
    // SQLite.
    EXPECT_TRUE(add(db.connection(), "4"));
}

TEST_F(Statements, AResultThatFailsPartWayFailsAfterItsFirstRowsAndLeavesTheConnectionReady) {
    db.execute("INSERT INTO pay (id) VALUES ('1'), ('2'), ('3')");
    // Rows come in the order of their insertion, and the second one's value is too large.
    const QString failing = "SELECT id, abs(-9223372036854775806 - CAST(id AS BIGINT)) FROM pay";
    QStringList seen;
    // For id 1 the difference is -9223372036854775807, whose abs() is the largest 64-bit integer.
    // For id 2 it is -9223372036854775808, whose abs() has no 64-bit form, so the error comes
    // after one row has been handed over.
    EXPECT_FALSE(clerk.select_each(failing, {}, [&](SqlRow& row) {
        seen << row[0].text();
        return true;
    }));
    EXPECT_THAT(seen, ElementsAre("1"));
    EXPECT_EQ(clerk.SQLCode, -1);
    // Both this count and the other connection's insert need the failed read to be fully closed.
    EXPECT_EQ(clerk.select_value("SELECT count(*) FROM pay"), 3);
    EXPECT_TRUE(add(db.connection(), "4"));
}

TEST_F(Statements, AStatementThatReadsManyRowsIsPlannedForItsValuesEachTime) {
    if (on_sqlite())
        GTEST_SKIP() << "SQLite plans each statement once, for any values";
    // Past its first few runs the server would keep to one plan for any values.
    const auto read = [&](const QString& alias, int rows) {
        // The alias is part of the text, so "many" and "few" make two statements, which plans_of()
        // tells apart by their endings.
        const QString sql =
            "SELECT " + alias + " FROM generate_series(1, CAST(:last AS INTEGER)) AS " + alias;
        int count = 0;
        // PostgreSQL by default plans the first five runs of a prepared statement for their values
        // and may settle on a general plan after that; eight runs go past this point.
        for (int run = 0; run < 8; ++run)
            EXPECT_TRUE(clerk.select_each_compact(sql, {{"last", rows}}, [&](CompactRow&) {
                ++count;
                return true;
            }));
        EXPECT_EQ(count, 8 * rows);
    };
    read("many", 2000);
    read("few", 3);
    const auto plans_of = [&](const QString& alias) {
        // The view shows a session its own prepared statements and no others, so the question has
        // to go through `clerk`.
        return clerk.select_one("SELECT custom_plans, generic_plans FROM pg_prepared_statements "
                                "WHERE statement LIKE :text",
                                {{"text", "%AS " + alias}});
    };
    // The prepared statement is run only while it has not yet read many rows; one that reads few keeps it.
    EXPECT_EQ(plans_of("many"), SqlRow({1, 0}));
    const std::optional<SqlRow> few = plans_of("few");
    ASSERT_TRUE(few);
    // Which kind of plan to take for the few rows is the server's choice, so the sum alone is
    // checked: each of the eight runs went through the prepared statement.
    EXPECT_EQ((*few)[0].integer() + (*few)[1].integer(), 8);
}

} // namespace
} // namespace riri
